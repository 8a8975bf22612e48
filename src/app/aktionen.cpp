// The teacher's desk: the diagram's context menu and its shortcuts, which work from
// anywhere in the window: copy, save as PNG, SVG or CSV, back to the start values, full
// screen, and the views.
#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>

#include "app/hilfe.h"
#include "app/speicherdialog.h"
#include "app/uphasenlauf.h"
#include "platform/anwendung.h"

void TFInter::aktionenEinrichten() {
    Kontextmenue = new QMenu(this);
    struct Eintrag {
        const char* text;  // with the shortcut as a German keyboard names it
        QKeySequence taste;
        void (TFInter::*tun)();  // or, where none, the switch it turns
        Schalter schalter = {};
        QKeySequence auch = {};  // the same on other keyboards
    } const eintraege[] = {
        {"Kopieren\tStrg+C", QKeySequence(Qt::CTRL | Qt::Key_C), &TFInter::kopieren},
        {"Bild speichern …\tStrg+S", QKeySequence(Qt::CTRL | Qt::Key_S), &TFInter::bildSpeichern},
        {"Startwerte\tStrg+R", QKeySequence(Qt::CTRL | Qt::Key_R), &TFInter::aufStartwerte},
        {"Vollbild\tF11", QKeySequence(Qt::Key_F11), &TFInter::vollbildUmschalten},
        {"Vergrößern\tStrg++", QKeySequence(Qt::CTRL | Qt::Key_Plus), &TFInter::zoomGroesser,
         {}, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        {"Verkleinern\tStrg+-", QKeySequence(Qt::CTRL | Qt::Key_Minus), &TFInter::zoomKleiner},
        {"Originalgröße\tStrg+0", QKeySequence(Qt::CTRL | Qt::Key_0), &TFInter::zoomOriginal},
        {"Zeiger drehen\tStrg+T", QKeySequence(Qt::CTRL | Qt::Key_T), &TFInter::drehenUmschalten},
        {"Resonanzkurve\tStrg+K", QKeySequence(Qt::CTRL | Qt::Key_K), &TFInter::resonanzUmschalten},
        {"Leistung\tStrg+L", QKeySequence(Qt::CTRL | Qt::Key_L), &TFInter::leistungUmschalten},
        {"Effektivwerte\tStrg+E", QKeySequence(Qt::CTRL | Qt::Key_E), nullptr, Schalter::effektiv},
        {"Achsen beschriften", QKeySequence(), nullptr, Schalter::achsen},
        {"Frequenzachse logarithmisch", QKeySequence(), nullptr, Schalter::fLog},
        {"Ausschnitt um f0", QKeySequence(), nullptr, Schalter::umF0},
        {"Parallelschaltung", QKeySequence(), &TFInter::parallelUmschalten},
        {"Lektion öffnen …\tStrg+O", QKeySequence(Qt::CTRL | Qt::Key_O),
         &TFInter::lektionOeffnenDialog},
        {"Als Lektion speichern …\tStrg+Umschalt+S", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         &TFInter::lektionSpeichernDialog},
        {"Hilfe\tF1", QKeySequence(Qt::Key_F1), &TFInter::hilfeZeigen},
    };
    for (const Eintrag& e : eintraege) {
        auto* a = new QAction(QString::fromUtf8(e.text), this);
        a->setShortcuts(e.auch.isEmpty() ? QList{e.taste} : QList{e.taste, e.auch});
        const Ereignis ereignis = [this, tun = e.tun, schalter = e.schalter](QObject*) {
            if (tun)
                (this->*tun)();
            else
                sitzung.umschalten(schalter);
        };
        connect(a, &QAction::triggered, this, [this, ereignis] {
            if (!wirdZerstoert()) ausloesen(ereignis, this);  // an error shows in the box
        });
        addAction(a);  // the shortcut works wherever the focus is
        Kontextmenue->addAction(a);
        // The views and the switches show whether they are on.
        if (e.tun == &TFInter::drehenUmschalten) drehenAktion = a;
        if (e.tun == &TFInter::resonanzUmschalten) resonanzAktion = a;
        if (e.tun == &TFInter::leistungUmschalten) leistungAktion = a;
        if (e.tun == &TFInter::parallelUmschalten) parallelAktion = a;
        if (e.tun == &TFInter::zoomGroesser) groesserAktion = a;
        if (e.tun == &TFInter::zoomKleiner) kleinerAktion = a;
        if (!e.tun) {
            schalterAktionen[std::size_t(e.schalter)] = a;
            a->setCheckable(true);
        }
    }
    for (QAction* a : {drehenAktion, resonanzAktion, leistungAktion, parallelAktion})
        a->setCheckable(true);
    zoomAktionenStellen();
    lektionsmenues();
    setAcceptDrops(true);
    // Ctrl+C in a number field that cannot be typed into copies the diagram, not the number.
    // A spin box hands the key to its field itself, so the filter sits on the box.
    for (auto* feld : findChildren<QAbstractSpinBox*>())
        if (feld->isReadOnly() || feld->findChild<QLineEdit*>()->isReadOnly())
            feld->installEventFilter(this);
    PaintBox1->setToolTip(QStringLiteral(
        "Zeigerdiagramm – die rechte Maustaste bietet Kopieren, Bild speichern, Startwerte, "
        "Vollbild, Vergrößern, drehende Zeiger, die Resonanzkurve, die Leistung, "
        "Effektivwerte, beschriftete Achsen und die Hilfe (F1)."));
    PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PaintBox1, &QWidget::customContextMenuRequested, this,
            [this](QPoint p) { Kontextmenue->popup(PaintBox1->mapToGlobal(p)); });
    // The menu key, or Shift+F10 where a keyboard has none.
    for (const QKeySequence& taste :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* menuetaste = new QShortcut(taste, this);
        connect(menuetaste, &QShortcut::activated, this, [this] {
            Kontextmenue->popup(PaintBox1->mapToGlobal(PaintBox1->rect().center()));
        });
    }
}

bool TFInter::eventFilter(QObject* o, QEvent* e) {
    // Not taken by the field: the window's shortcut fires.
    if (e->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy))
        return true;
    return Form::eventFilter(o, e);
}

Zeichenauftrag TFInter::auftrag() const { return sitzung.auftrag(groesse(P12->size())); }

void TFInter::hilfeZeigen() {
    if (!hilfe) hilfe = new Hilfefenster(this);
    hilfe->zeigen();
}

void TFInter::drehenUmschalten() { sitzung.drehenUmschalten(); }
void TFInter::parallelUmschalten() { sitzung.setParallel(!sitzung.parallel); }
// The resonance curve and the power view take the same place: one goes off for the other.
void TFInter::resonanzUmschalten() { sitzung.ansichtUmschalten(Ansichtsart::resonanz); }
void TFInter::leistungUmschalten() { sitzung.ansichtUmschalten(Ansichtsart::leistung); }

// The picture as the screen shows it, in device pixels, and the table as text.
void TFInter::kopieren() {
    auto* daten = new QMimeData;
    daten->setImageData(bild());
    daten->setText(alsTabelle(auftrag()));
    QGuiApplication::clipboard()->setMimeData(daten);
}

// The picture of the moment the key was pressed: the phasors may turn on meanwhile.
void TFInter::bildSpeichern() {
    const QImage gedrueckt = bild();
    const Zeichenauftrag jetzt = auftrag();
    Speicherdialog dialog(this, jetzt);
    if (dialog.exec() != QDialog::Accepted) return;
    QString fehler;
    if (!bildSpeichernUnter(dialog.datei(), dialog.format(), gedrueckt, jetzt, fehler))
        Anwendung::fehlerbox(QCoreApplication::applicationName(), fehler);
}

bool TFInter::bildSpeichernUnter(const QString& datei, QString& fehler) {
    const auto format = formatVon(datei);
    if (!format) {
        fehler = QStringLiteral("„%1“: gespeichert wird als %2.")
                     .arg(datei, QString::fromStdString(endungenText()));
        return false;
    }
    return bildSpeichernUnter(datei, *format, bild(), auftrag(), fehler);
}

bool TFInter::bildSpeichernUnter(const QString& datei, Bildformat format, const QImage& bild,
                                 const Zeichenauftrag& a, QString& fehler) {
    return schreiben(QFile::encodeName(datei), alsFormat(format, a, bild), fehler);
}

// As the program starts: the sweep stops, the lesson's values, boxes and radio button
// come back with the sweep's controls, its connection and view, and the diagram is
// drawn once.
void TFInter::aufStartwerte() { sitzung.aufStartwerte(); }

// Full screen and back to the state before, laid out like a maximised window.
// Full screen and the zoom are no change of the circuit: the size changes they bring
// (the window manager's within a moment of the key) only redraw, and a sweep goes on.
// Every other new size of the drawing area reloads the variant, as maximising does.
void TFInter::P12Groesse(QObject* Sender) {
    constexpr qint64 vollbildWechselMs = 1500;
    if (groessenuhr.isValid() && groessenuhr.elapsed() < vollbildWechselMs)
        Darstellung(Sender);
    else
        Neuwert(Sender);
}

// Back to exactly the state and zoom before, every time: full screen is entered without
// the maximised mark, so that leaving it asks the window manager to maximise again. Full
// screen shows the window at the largest zoom step whose layout fits the screen.
void TFInter::vollbildUmschalten() {
    groessenuhr.start();
    if (isFullScreen()) {
        // The step first: the window manager restores the size against the least size
        // of the step it is restored to.
        zoomen(gewaehlt);
        setWindowState(vorVollbild);
    } else {
        vorVollbild = windowState();
        setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowFullScreen);
        zoomen(vollbildStufe());
    }
    show();
}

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
#include "app/katalog.h"
#include "app/speicherdialog.h"
#include "app/uphasenlauf.h"
#include "platform/anwendung.h"
#include "sitzung/aktionen.h"

namespace {
QKeySequence tastenfolge(const Taste& t) {
    if (!t.name) return {};
    QString text = QString::fromUtf8(t.name);
    if (t.umschalt) text.prepend(QStringLiteral("Shift+"));
    if (t.strg) text.prepend(QStringLiteral("Ctrl+"));
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}
}  // namespace

// The menu and the shortcuts from the table of actions; the views and switches show
// whether they are on.
void TFInter::aktionenEinrichten() {
    Kontextmenue = new QMenu(this);
    for (const Aktionseintrag& e : aktionen) {
        const Auftritt& hier = e.desktop;
        if (!hier.zeigt) continue;
        QString text = QString::fromStdString(anzeigetext(e, Gesicht::desktop));
        if (hier.taste.name) text += u'\t' + QString::fromStdString(tastentext(hier.taste));
        auto* a = new QAction(text, this);
        QList<QKeySequence> tasten;
        for (const Taste& t : {hier.taste, hier.auch})
            if (t.name) tasten << tastenfolge(t);
        a->setShortcuts(tasten);
        a->setCheckable(e.an != nullptr);
        const Ereignis ereignis = [this, was = e.aktion](QObject*) {
            if (!ausfuehren(was, sitzung)) selbstAusfuehren(was);
        };
        connect(a, &QAction::triggered, this, [this, ereignis] {
            if (!wirdZerstoert()) ausloesen(ereignis, this);  // an error shows in the box
        });
        addAction(a);  // the shortcut works wherever the focus is
        Kontextmenue->addAction(a);
        menueAktionen[std::size_t(e.aktion)] = a;
    }
    zoomAktionenStellen();
    lektionsmenues();
    setAcceptDrops(true);
    // Ctrl+C in a number field that cannot be typed into copies the diagram, not the number.
    // A spin box hands the key to its field itself, so the filter sits on the box.
    for (auto* feld : findChildren<QAbstractSpinBox*>())
        if (feld->isReadOnly() || feld->findChild<QLineEdit*>()->isReadOnly())
            feld->installEventFilter(this);
    PaintBox1->setToolTip(qtext(Text::tipDiagramm));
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

// What the model cannot do: the window's own, by the action.
void TFInter::selbstAusfuehren(Aktion a) {
    switch (a) {
        case Aktion::kopieren: return kopieren();
        case Aktion::bildSpeichern: return bildSpeichern();
        case Aktion::vollbild: return vollbildUmschalten();
        case Aktion::vergroessern: return zoomGroesser();
        case Aktion::verkleinern: return zoomKleiner();
        case Aktion::originalgroesse: return zoomOriginal();
        case Aktion::lektionOeffnen: return lektionOeffnenDialog();
        case Aktion::lektionSpeichern: return lektionSpeichernDialog();
        case Aktion::hilfe: return hilfeZeigen();
        default: return;  // the model's, or the page's own
    }
}

void TFInter::hilfeZeigen() {
    if (!hilfe) hilfe = new Hilfefenster(this);
    hilfe->zeigen();
}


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
        fehler = qsatz(Text::gespeichertWirdAls, datei, QString::fromStdString(endungenText()));
        return false;
    }
    return bildSpeichernUnter(datei, *format, bild(), auftrag(), fehler);
}

bool TFInter::bildSpeichernUnter(const QString& datei, Bildformat format, const QImage& bild,
                                 const Zeichenauftrag& a, QString& fehler) {
    return schreiben(QFile::encodeName(datei), alsFormat(format, a, bild), fehler);
}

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

// The window's life: built, configured by FormCreate, shown, and torn down.
#include "app/uphasenlauf.h"

#include "app/katalog.h"
#include "script/eingebautes_skript.h"

TFInter* FInter = nullptr;

QStringList TFInter::eingebauteZeilen() {
    QStringList zeilen;
    for (std::string_view z : eingebautesSkript)
        zeilen.append(QString::fromUtf8(z.data(), qsizetype(z.size())));
    return zeilen;
}

TFInter::TFInter(const QStringList& skriptzeilen, Uhr& uhr)
    : Form(qtext(Text::programm), QSize(1001, 701), uhr),
      sitzung([&uhr] { return uhr.jetzt(); }),
      bildtakt(uhr, [this] {
          if (!wirdZerstoert()) bildSchlag();
      }) {
    aufbauen();
    for (const QString& z : skriptzeilen) ListBox1->Items.Add(z);
    binden();
    aktionenEinrichten();
    erzeugt();
}

TFInter::~TFInter() { zerstoeren(); }

// No handler runs once the window's teardown has begun.
template <class Handler>
Ereignis TFInter::handler(Handler h) {
    return [this, h](QObject* sender) {
        if (!wirdZerstoert()) (this->*h)(sender);
    };
}

void TFInter::binden() {
    OnCreate = handler(&TFInter::FormCreate);
    OnShow = handler(&TFInter::FormShow);
    OnDestroy = [this](QObject* sender) { FormDestroy(sender); };
    P12->OnResize = handler(&TFInter::P12Groesse);
    OnBild = [this](QObject*) {
        if (!wirdZerstoert()) anzeigen();
    };
    PaintBox1->OnPaint = [this](QObject*) {
        if (wirdZerstoert()) return;
        bild();
        schirmStand = stand;
    };
    PaintBox1->OnLesen = [this](QObject*) {
        if (!wirdZerstoert()) bild();
    };
    PaintBox1->zeichneIn = [this](QImage& ziel) { return !wirdZerstoert() && zeichnenIn(ziel); };
    // The measuring cursor: set by a click or a drag in the curves, moved a column by the
    // arrow keys, taken away by Esc.
    PaintBox1->OnZeigen = [this](QPointF p) {
        const Zeichenauftrag a = auftrag();
        const double wert =
            cursorBei(a, p.x() * a.zeichnung().breite / std::max(1, a.flaeche.breite));
        if (wert < 0) return;
        sitzung.cursorSetzen(wert);
        PaintBox1->setFocus(Qt::MouseFocusReason);  // for the arrow keys
    };
    PaintBox1->OnTaste = [this](int taste) {
        if (sitzung.cursor < 0) return false;
        if (taste == Qt::Key_Escape)
            sitzung.cursorSetzen(-1);
        else if (taste == Qt::Key_Left || taste == Qt::Key_Right)
            sitzung.cursorSetzen(cursorVerschoben(auftrag(), taste == Qt::Key_Right ? 1 : -1));
        else
            return false;
        return true;
    };
    for (const Parameterfeld& f : parameterfelder) {
        f.regler->OnChange = handler(&TFInter::TB1C);
        f.spin->OnClick = handler(&TFInter::S13C);
    }
    // A click on the resistor's box redraws at once, like the other two components'.
    for (CheckBox* cb : {CB1, CB2, CB3, CB4, CB5, CB6}) cb->OnClick = handler(&TFInter::kastenC);
    for (RadioButton* r : {r1, R2, R3, R4, R5, R6, r7}) r->OnClick = handler(&TFInter::r1Click);
    Reihe->OnClick = Parallel->OnClick = handler(&TFInter::schaltartC);
    D2->OnClick = handler(&TFInter::S2C);
    Rx1->OnChange = handler(&TFInter::Rx1C);
    rx2->OnChange = handler(&TFInter::Rx2C);
    Timer1->OnTimer = handler(&TFInter::Timer1Timer);
}

void TFInter::FormCreate(QObject* Sender) {
    puffer = std::make_unique<QImage>(0, 0, QImage::Format_RGB32);
    PaintBox1->zeige(puffer.get());
    sperre = true;
    std::vector<std::string> zeilen;
    for (const QString& z : ListBox1->Items.alle()) zeilen.push_back(z.toStdString());
    std::vector<Variante> aufgaben = variantenVon(zeilen);
    sitzung.lektionNehmen(std::move(zeilen), std::move(aufgaben));
    aufgabenZeigen();
    sitzung.geaendert = [this](Aenderung a) {
        if (!wirdZerstoert()) modellGeaendert(a);
    };
    sitzung.schritt = 1;
    sitzung.variante = ersteVariante;
    Neuwert(Sender);
    Darstellung(Sender);
    sperre = false;
}

// Qt paints every widget through an off-screen buffer already, so P17 repaints its
// labels and track bars without flicker from the first show on.
void TFInter::FormShow(QObject* Sender) {
    Darstellung(Sender);
    sperre = false;
}

void TFInter::FormDestroy(QObject*) {
    delete i2;
    i2 = nullptr;
    sitzung.geaendert = nullptr;
    PaintBox1->zeige(nullptr);
    puffer.reset();
}

// The window as the lesson reader's target, and the loader's entry points: the title
// list and Neuwert.
#include "app/uphasenlauf.h"

namespace {
QString alsText(std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); }

// Runs at the end of a scope, however it is left.
template <class Tun>
struct AmEnde {
    Tun tun;
    ~AmEnde() { tun(); }
};
template <class Tun>
AmEnde(Tun) -> AmEnde<Tun>;
}  // namespace

// The lesson's control names mapped to the window's controls; every call is the one
// assignment it names.
class TFInter::Ziel : public Lektionsziel {
  public:
    explicit Ziel(TFInter& fenster) : f(fenster) {}

    void setMin(Teil t, std::int32_t w) override { regler(t)->setMin(w); }
    void setMax(Teil t, std::int32_t w) override { regler(t)->setMax(w); }
    void setFrequency(Teil t, std::int32_t w) override { regler(t)->setFrequency(w); }
    void setPosition(Teil t, std::int32_t w) override { regler(t)->setPosition(w); }
    void setWert(Teil t, std::int32_t w) override {
        const Parameter p = f.parameter(regler(t));
        *p.wert = w;
        p.wertLabel->setCaption(QString::number(w));
    }
    void setCaption(Teil t, std::string_view text) override {
        QWidget* w = steuerelement(t);
        if (auto* l = dynamic_cast<Label*>(w)) return l->setCaption(alsText(text));
        if (auto* c = dynamic_cast<CheckBox*>(w)) return c->setCaption(alsText(text));
        if (auto* r = dynamic_cast<RadioButton*>(w)) r->setCaption(alsText(text));
    }
    void setVisible(Teil t, bool an) override { gruppe(t)->setVisible(an); }
    void setHeight(Teil t, std::int64_t h) override { gruppe(t)->setHeight(h); }
    void setChecked(Teil t, bool an) override {
        QWidget* w = steuerelement(t);
        if (auto* c = dynamic_cast<CheckBox*>(w)) return c->setChecked(an);
        if (auto* r = dynamic_cast<RadioButton*>(w)) r->setChecked(an);
    }
    void setHelpContext(std::int32_t n) override { f.HelpContext = n; }
    void beschreibungLeeren() override { f.M2->Clear(); }
    void beschreibungZeile(std::string_view z) override { f.M2->Add(alsText(z)); }
    void beschaeftigt() override { f.sperre = true; }

  private:
    QWidget* steuerelement(Teil t) const {
        QWidget* const alle[] = {f.TB1, f.TB2, f.TB3, f.TB4, f.L2,  f.L3,  f.L9,  f.L11, f.L7,
                                 f.L8,  f.L10, f.L12, f.L15, f.L18, f.CB1, f.CB2, f.CB3, f.CB4,
                                 f.CB5, f.CB6, f.r1,  f.R2,  f.R3,  f.R4,  f.R5,  f.R6,  f.P23,
                                 f.P24, f.P21, f.P20, f.P28, f.P13, f.P19};
        return alle[int(t)];
    }
    TrackBar* regler(Teil t) const { return static_cast<TrackBar*>(steuerelement(t)); }
    Panel* gruppe(Teil t) const { return static_cast<Panel*>(steuerelement(t)); }
    TFInter& f;
};

void TFInter::listeerstellen() {
    titelliste->Clear();
    for (const std::string& t : skript->titel()) titelliste->Add(QString::fromStdString(t));
    titelnr = 0;
}

// Whatever way the load ends, the picture is redrawn and the controls are released;
// an error passes on to the caller after that.
void TFInter::Neuwert(QObject* Sender) {
    sperre = true;
    const AmEnde epilog{[&] {
        Darstellung(Sender);
        sperre = false;
    }};
    simlauf = false;
    Timer1->setInterval(0);
    bildtaktStellen();
    D2->setCaption(QStringLiteral("Simulation"));
    P14->setCaption((*titelliste)[titelnr]);
    Ziel ziel(*this);
    skript->laden(std::to_string(variante), ziel);
}

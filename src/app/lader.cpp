// The loader's entry point in the window: Neuwert applies the variant to the model, and
// the controls follow it.
#include "app/uphasenlauf.h"

namespace {
// Runs at the end of a scope, however it is left.
template <class Tun>
struct AmEnde {
    Tun tun;
    ~AmEnde() { tun(); }
};
template <class Tun>
AmEnde(Tun) -> AmEnde<Tun>;
}  // namespace

// Whatever way the load ends, the picture is redrawn and the controls are released;
// an error passes on to the caller after that.
template <class Tun>
void TFInter::ladend(QObject* Sender, Tun tun) {
    sperre = true;
    const AmEnde epilog{[&] {
        Darstellung(Sender);
        sperre = false;
    }};
    tun();
}

void TFInter::Neuwert(QObject* Sender) {
    ladend(Sender, [this] { sitzung.laden(); });
}

void TFInter::varianteWaehlen(std::size_t index) {
    if (index >= sitzung.aufgaben().size()) return;
    if (aufgabeMenue && int(index) < aufgabeMenue->actions().size())
        aufgabeMenue->actions().at(int(index))->setChecked(true);
    ladend(this, [&] { sitzung.aufgabeWaehlen(index); });
}

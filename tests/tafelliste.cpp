// Test support: the panel's controls the window shows for the first task of a lesson file,
// one a line by the window's names for them; the page's tests hold the page's panel to it.
// A control counts as shown where some of it lies within its group and within the panel,
// and a label only with a text; a checked box or radio button says " an" after its name.
// Usage: tafelliste LEKTION
#include <QTest>
#include <cstdio>
#include <utility>

#include "app/uphasenlauf.h"
#include "platform/anwendung.h"

namespace {
bool zuSehen(const QWidget* w, const QWidget* tafel) {
    const auto* label = qobject_cast<const QLabel*>(w);
    if (label && label->text().isEmpty()) return false;
    if (!w->isVisibleTo(tafel)) return false;
    const QRect inTafel(w->mapTo(tafel, QPoint(0, 0)), w->size());
    return w->geometry().intersects(w->parentWidget()->rect()) && inTafel.intersects(tafel->rect());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: tafelliste LEKTION\n");
        return 2;
    }
    Anwendung anwendung(argc, argv);
    TFInter f;
    f.show();
    if (!QTest::qWaitForWindowExposed(&f)) return 1;
    QString fehler;
    if (!f.lektionOeffnen(QString::fromLocal8Bit(argv[1]), fehler)) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    QCoreApplication::processEvents();
    const std::pair<const char*, QWidget*> steuerelemente[] = {
        {"TB1", f.TB1},   {"L2", f.L2},     {"L7", f.L7},   {"s13", f.s13}, {"TB2", f.TB2},
        {"L3", f.L3},     {"L8", f.L8},     {"s15", f.s15}, {"TB3", f.TB3}, {"L9", f.L9},
        {"L10", f.L10},   {"Rx3", f.Rx3},   {"TB4", f.TB4}, {"L11", f.L11}, {"L12", f.L12},
        {"Rx4", f.Rx4},   {"L14", f.L14},   {"L15", f.L15}, {"L17", f.L17}, {"L18", f.L18},
        {"tb8x", f.tb8x}, {"tb8y", f.tb8y}, {"Rx1", f.Rx1}, {"rx2", f.rx2}, {"L6", f.L6},
        {"D2", f.D2},     {"r1", f.r1},     {"R2", f.R2},   {"R3", f.R3},   {"R4", f.R4},
        {"R5", f.R5},     {"R6", f.R6},     {"r7", f.r7},   {"CB1", f.CB1}, {"CB2", f.CB2},
        {"CB3", f.CB3},   {"CB4", f.CB4},   {"CB5", f.CB5}, {"CB6", f.CB6}};
    for (const auto& [name, w] : steuerelemente) {
        if (!zuSehen(w, f.P17)) continue;
        const auto* knopf = qobject_cast<const QAbstractButton*>(w);
        std::printf("%s%s\n", name, knopf && knopf->isChecked() ? " an" : "");
    }
    return 0;
}

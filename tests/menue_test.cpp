// Every entry of the diagram's menu, by its key and by the entry itself, does what it says:
// seen on the model and the window, each on a fresh window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/hilfe.h"
#include "fenster_hilfe.h"

namespace {
// The title of the dialog that opens meanwhile, which is closed unanswered; "" for none.
QString dialogWaehrend(const std::function<void()>& tun) {
    // A modal dialog run from inside tun() holds up the call until it closes, so the closing has
    // to come from a timer that fires in the dialog's own event loop.
    QString titel;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // The title is read before reject(), which ends the dialog's loop and lets tun()
            // return. If no modal dialog comes up, titel stays empty and the comparison in
            // dialog() fails.
            titel = d->windowTitle();
            d->reject();
        }
    });
    wache.start(0);
    tun();
    return titel;
}

// One row of the table: tut prepares the window, calls the function it is handed exactly once and
// judges the result, so the same check serves the entry and the key. A default-built taste holds
// Qt::Key_unknown and marks an entry without a key.
struct Fall {
    Aktion aktion;
    QKeyCombination taste;
    // Done on the window, by key or by the entry; true where it did what the entry says.
    std::function<bool(TFInter&, const std::function<void()>&)> tut;
};

// Turned on from the start values: the model's own field shows it.
Fall schalter(Aktion a, QKeyCombination taste, bool (*an)(const Sitzung&)) {
    // a and an are captured by value because the lambda lives on in the static list. The state
    // before counts too: a switch that was already on fails, and the menu's check mark must agree
    // with the model.
    return {a, taste, [a, an](TFInter& f, const std::function<void()>& tun) {
                const bool vorher = an(f.sitzung);
                tun();
                return !vorher && an(f.sitzung) && f.aktion(a)->isChecked();
            }};
}

Fall dialog(Aktion a, QKeyCombination taste, const char* titel) {
    return {a, taste, [titel](TFInter&, const std::function<void()>& tun) {
                return dialogWaehrend(tun) == QString::fromUtf8(titel);
            }};
}

// von is set first so that the step has somewhere to go: Ctrl+Minus from 150 must land on 125,
// Ctrl+0 from 150 on 100. The result is taken before the zoom goes back to 100.
Fall zoom(Aktion a, QKeyCombination taste, int von, int auf) {
    return {a, taste, [von, auf](TFInter& f, const std::function<void()>& tun) {
                f.zoomen(von);
                tun();
                const bool gut = f.zoom == auf;
                f.zoomen(100);
                return gut;
            }};
}

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> liste = {
        {Aktion::kopieren, Qt::CTRL | Qt::Key_C,
         [](TFInter&, const std::function<void()>& tun) {
             // Emptied first, or the picture and text left by the run through the entry would let
             // the run by key pass without copying.
             QGuiApplication::clipboard()->clear();
             tun();
             return !QGuiApplication::clipboard()->image().isNull() &&
                    QGuiApplication::clipboard()->text().startsWith("Scheitelwerte\n");
         }},
        dialog(Aktion::bildSpeichern, Qt::CTRL | Qt::Key_S, "Bild speichern"),
        {Aktion::startwerte, Qt::CTRL | Qt::Key_R,
         [](TFInter& f, const std::function<void()>& tun) {
             // R and the circuit are moved off their start values, so that a reset that does
             // nothing is noticed.
             f.sitzung.setzen(Sitzung::R, 500);
             f.sitzung.setParallel(true);
             tun();
             return f.sitzung.wertR == 100 && !f.sitzung.parallel;
         }},
        {Aktion::vollbild, QKeyCombination(Qt::Key_F11),
         [](TFInter& f, const std::function<void()>& tun) {
             tun();
             // The window state may change only after events are handled, so it is polled instead
             // of read once.
             return QTest::qWaitFor([&] { return f.isFullScreen(); });
         }},
        zoom(Aktion::vergroessern, Qt::CTRL | Qt::Key_Plus, 100, 125),
        zoom(Aktion::verkleinern, Qt::CTRL | Qt::Key_Minus, 150, 125),
        zoom(Aktion::originalgroesse, Qt::CTRL | Qt::Key_0, 150, 100),
        schalter(Aktion::drehen, Qt::CTRL | Qt::Key_T, [](const Sitzung& s) { return s.drehen; }),
        schalter(Aktion::resonanz, Qt::CTRL | Qt::Key_K,
                 [](const Sitzung& s) { return s.ansicht == Ansichtsart::resonanz; }),
        schalter(Aktion::leistung, Qt::CTRL | Qt::Key_L,
                 [](const Sitzung& s) { return s.ansicht == Ansichtsart::leistung; }),
        schalter(Aktion::effektiv, Qt::CTRL | Qt::Key_E,
                 [](const Sitzung& s) { return s.schalter[0]; }),
        schalter(Aktion::achsen, {}, [](const Sitzung& s) { return s.schalter[1]; }),
        schalter(Aktion::fLog, {}, [](const Sitzung& s) { return s.schalter[2]; }),
        schalter(Aktion::umF0, {}, [](const Sitzung& s) { return s.schalter[3]; }),
        schalter(Aktion::parallel, {}, [](const Sitzung& s) { return s.parallel; }),
        dialog(Aktion::lektionOeffnen, Qt::CTRL | Qt::Key_O, "Lektion öffnen"),
        dialog(Aktion::lektionSpeichern, Qt::CTRL | Qt::SHIFT | Qt::Key_S, "Als Lektion speichern"),
        {Aktion::hilfe, QKeyCombination(Qt::Key_F1),
         [](TFInter& f, const std::function<void()>& tun) {
             tun();
             // The pointer is tested first: a help window that was never made is a failure, not a
             // crash.
             return f.hilfe && f.hilfe->isVisible();
         }},
    };
    return liste;
}

TEST(Menue, JederEintragPerTasteUndPerMenue) {
    // Collects what the table covers; the loop at the end fails for a shown menu entry without a
    // row, so a new entry needs its Fall in faelle().
    std::vector<Aktion> geprueft;
    for (const Fall& fall : faelle()) {
        SCOPED_TRACE(eintrag(fall.aktion).name);
        geprueft.push_back(fall.aktion);
        {
            // The inner block destroys this window before the key's turn, which starts from
            // untouched values. The local eintrag hides the function of that name only in here.
            auto f = neuesFenster();
            QAction* eintrag = f->aktion(fall.aktion);
            ASSERT_NE(eintrag, nullptr);
            ASSERT_TRUE(f->Kontextmenue->actions().contains(eintrag));
            EXPECT_TRUE(fall.tut(*f, [&] { eintrag->trigger(); })) << "by the entry";
        }
        if (fall.taste.key() == Qt::Key_unknown) continue;
        auto f = neuesFenster();
        f->activateWindow();
        // Shortcuts reach only the active window, so the key must wait for the activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
        // The key is sent to a track bar that has the focus, so it must get past that control to
        // the window's action.
        f->TB1->setFocus();
        EXPECT_TRUE(fall.tut(*f, [&] {
            QTest::keyClick(f->TB1, fall.taste.key(), fall.taste.keyboardModifiers());
        })) << "by the key";
    }
    // Every entry the menu has is among them.
    for (const Aktionseintrag& e : aktionen)
        if (e.desktop.zeigt)
            EXPECT_NE(std::find(geprueft.begin(), geprueft.end(), e.aktion), geprueft.end())
                << e.name;
}
}  // namespace

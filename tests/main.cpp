// One application object for all widget tests, offscreen, with the error box recorded
// instead of shown so that nothing modal blocks a test.
#include <gtest/gtest.h>

#include <QTemporaryFile>
#include <QTest>
#include <private/qfont_p.h>
#include <private/qhighdpiscaling_p.h>

#include "fenster_hilfe.h"
#include "platform/anwendung.h"

std::vector<std::pair<QString, QString>>& fehlerboxen() {
    static std::vector<std::pair<QString, QString>> boxen;
    return boxen;
}

std::unique_ptr<TFInter> neuesFenster(const QStringList& zeilen, bool zeigen, Uhr& uhr) {
    auto f = std::make_unique<TFInter>(zeilen, uhr);
    if (zeigen) {
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    return f;
}

namespace {
// Qt keeps the font engines of the process in one cache, each engine with the hinting
// chosen when it was made: full while no screen was ever scaled, none from the first zoom
// on. A test that drew at 1,5 unscaled (as the export does) would leave hinted engines at
// the sizes a zoomed window then takes, and its texts come out narrower than alone. Each
// test starts with an empty cache, as a program starts; once a test zoomed, Qt makes no
// engine hinted again, so the ones made before are kept for the start pictures.
class SchriftenJeTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        if (!QHighDpiScaling::isActive()) QFontCache::instance()->clear();
    }
};
}  // namespace

#ifndef PHASEN_DPR
#define PHASEN_DPR "1"  // device pixels per logical pixel of the test screen
#endif

int main(int argc, char** argv) {
    // Offscreen, on a screen of 1920 × 1080, so that a maximised window grows.
    QTemporaryFile bildschirm;
    bildschirm.open();
    bildschirm.write(R"({"screens": [{"name": "Bildschirm", "x": 0, "y": 0, "width": 1920,
                         "height": 1080, "logicalDpi": 96, "dpr": )" PHASEN_DPR "}]}");
    bildschirm.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + bildschirm.fileName().toUtf8());
    Anwendung anwendung(argc, argv);
    anwendung.setTitle(QStringLiteral("Phasenlauf"));
    Anwendung::fehlerbox = [](const QString& titel, const QString& text) {
        fehlerboxen().emplace_back(titel, text);
    };
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SchriftenJeTest);
    return RUN_ALL_TESTS();
}

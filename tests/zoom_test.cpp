// The presentation zoom on the window: its texts that much larger in device pixels, the
// circuit untouched, full screen at the step that fits, the step kept for the next start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "fenster_hilfe.h"
#include "platform/farben.h"
#include "sitzung/vergroesserung.h"

namespace {
// The box around whatever differs from the ground in a part of an image.
QRect tinte(const QImage& b, QRect teil, QColor grund) {
    QRect box;
    for (int y = teil.top(); y <= teil.bottom(); ++y)
        for (int x = teil.left(); x <= teil.right(); ++x)
            if (QColor(b.pixel(x, y)) != grund) box |= QRect(x, y, 1, 1);
    return box;
}

QRect geraetepixel(QRect logisch, qreal s) {
    return QRect(QPoint(int(logisch.left() * s), int(logisch.top() * s)),
                 QSize(int(logisch.width() * s), int(logisch.height() * s)));
}

// The factor is the screen's: every test leaves it at 100 %.
struct Fenster {
    std::unique_ptr<TFInter> f = neuesFenster();
    ~Fenster() { f->vergroessern(1); }  // not remembered
};

struct Messung {
    QRect tabelle, beschriftung;  // the table's first row, R's caption in the panel
};

Messung messen(TFInter& f) {
    const qreal s = f.devicePixelRatioF();
    const QRect zeile = tinte(f.bild(), geraetepixel({0, 0, 300, 28}, s), Qt::white);
    const QImage fenster = f.grab().toImage();
    const QRect caption(f.L2->mapTo(&f, QPoint()), f.L2->size());
    return {zeile, tinte(fenster, geraetepixel(caption, s), hellgrau)};
}

void erwarteVergroessert(QRect gross, QRect klein, double s, const char* was) {
    SCOPED_TRACE(was);
    ASSERT_FALSE(klein.isEmpty());
    EXPECT_NEAR(gross.width(), s * klein.width(), std::max(2.0, 0.03 * s * klein.width()));
    EXPECT_NEAR(gross.height(), s * klein.height(), 2);
}

TEST(Zoom, TexteUmDieStufeGroesserUndDerKreisBleibt) {
    Fenster z;
    TFInter& f = *z.f;
    f.sitzung.setzen(0, 500);
    const Messung m100 = messen(f);
    for (const int stufe : {150, 200}) {
        SCOPED_TRACE(stufe);
        f.zoomen(stufe);
        const double s = stufe / 100.0;
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.devicePixelRatioF() == s; }));
        // Too large for the work area of 1920 × 1080 with a frame: maximised.
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.isMaximized(); }));
        EXPECT_EQ(f.bild().devicePixelRatio(), s);
        const Messung m = messen(f);
        erwarteVergroessert(m.tabelle, m100.tabelle, s, "table");
        erwarteVergroessert(m.beschriftung, m100.beschriftung, s, "caption");
        EXPECT_EQ(f.sitzung.wertR, 500);  // a new size for the eyes: the variant stays
        EXPECT_EQ(f.P17->width(), 175);
    }
    f.zoomen(100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.size() == QSize(1001, 701); }));
    EXPECT_FALSE(f.isMaximized());
    EXPECT_EQ(f.bild().size(), QSize(826, 672));
}

TEST(Zoom, TastenUndGrenzen) {
    Fenster z;
    TFInter& f = *z.f;
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(f.zoom, 125);
    for (int i = 0; i < 8; ++i) QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(f.zoom, 250);
    EXPECT_FALSE(f.aktion(Aktion::vergroessern)->isEnabled());
    QTest::keyClick(&f, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(f.zoom, 225);
    QTest::keyClick(&f, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(f.zoom, 100);
    EXPECT_FALSE(f.aktion(Aktion::verkleinern)->isEnabled());
}

// 1001 × 701 at 150 % is 1502 × 1052, at 175 % 1227 pixels high: 150 % fits 1920 × 1080.
TEST(Zoom, VollbildNimmtDieGroessteStufeDiePasst) {
    Fenster z;
    TFInter& f = *z.f;
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("einstellungen"));
    f.einstellungenLaden(datei);
    f.zoomWaehlen(125);
    f.vollbildUmschalten();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.isFullScreen(); }));
    EXPECT_EQ(f.zoom, 150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.size() == QSize(1280, 720); }));
    EXPECT_EQ(f.P12->size(), QSize(1280 - 175, 720 - 29));
    EXPECT_EQ(f.bild().size(), QSize(1658, 1037));  // 1105 × 691 at 1,5, drawn at its size
    f.vollbildUmschalten();
    EXPECT_EQ(f.zoom, 125);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isFullScreen(); }));
    // Full screen's step was never the chosen one: the file keeps 125 %.
    QFile gespeichert(datei);
    ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
    EXPECT_EQ(gespeichert.readAll().toStdString(), vergroesserung::einstellungen(125));
}

TEST(Zoom, StufeBleibtFuerDenNaechstenStart) {
    QTemporaryDir ordner;
    const QString datei = ordner.path() + QStringLiteral("/phasenlauf/einstellungen");
    {
        Fenster z;
        z.f->einstellungenLaden(datei);  // none yet: 100 %
        EXPECT_EQ(z.f->zoom, 100);
        z.f->zoomGroesser();
        z.f->zoomGroesser();
        z.f->zoomGroesser();
    }
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), vergroesserung::einstellungen(175));
    Fenster z;
    z.f->einstellungenLaden(datei);
    EXPECT_EQ(z.f->zoom, 175);
}

TEST(Zoom, BeschaedigteEinstellungenWerdenUebergangen) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("einstellungen"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Vergrößerung = 400 %\n");
    f.close();
    Fenster z;
    testing::internal::CaptureStderr();
    z.f->einstellungenLaden(datei);
    const std::string fehler = testing::internal::GetCapturedStderr();
    EXPECT_EQ(z.f->zoom, 100);
    EXPECT_NE(fehler.find("übergangen: Zeile 1: die Vergrößerung ist eine der Stufen"),
              std::string::npos)
        << fehler;
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Vergrößerung = 400 %\n"));  // left as it was
}

// The settings in the user's folder, as the program finds them at its start.
struct Einstellungsordner {
    QTemporaryDir ordner;
    QByteArray vorher = qgetenv("XDG_CONFIG_HOME");
    Einstellungsordner() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ordner.path()));
        QDir(ordner.path()).mkdir(QStringLiteral("phasenlauf"));
    }
    ~Einstellungsordner() { qputenv("XDG_CONFIG_HOME", vorher); }
    QByteArray pfad(const char* name) const { return QFile::encodeName(ordner.path()) + name; }
};

// Offers a settings text through a pipe to whoever opens it to read, so that a reader
// that opens it gets the text instead of waiting for ever; one that does not open it is
// freed from the writer when the test is done.
struct PipeMitText {
    QByteArray pfad;
    std::thread schreiber;
    explicit PipeMitText(const QByteArray& p) : pfad(p) {
        EXPECT_EQ(::mkfifo(pfad.constData(), 0600), 0);
        schreiber = std::thread([this] {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipe, nullptr);  // a reader gone is EPIPE, not the end
            const int fd = ::open(pfad.constData(), O_WRONLY);
            const std::string text = vergroesserung::einstellungen(150);
            if (fd >= 0) (void)!::write(fd, text.data(), text.size()), ::close(fd);
        });
    }
    ~PipeMitText() {
        const int frei = ::open(pfad.constData(), O_RDONLY | O_NONBLOCK);
        schreiber.join();
        if (frei >= 0) ::close(frei);
    }
};

// Allocations beyond `mehr` bytes more than now fail while it lasts: a reader that reads
// on without end fails quickly instead of filling the machine's memory.
struct Speichergrenze {
    rlimit alt{};
    explicit Speichergrenze(rlim_t mehr) {
        getrlimit(RLIMIT_DATA, &alt);
        std::ifstream status("/proc/self/status");
        rlim_t daten = 0;
        for (std::string zeile; std::getline(status, zeile);)
            if (zeile.rfind("VmData:", 0) == 0) daten = rlim_t(std::stoull(zeile.substr(7))) * 1024;
        rlimit neu = alt;
        neu.rlim_cur = std::min(alt.rlim_cur, daten + mehr);
        setrlimit(RLIMIT_DATA, &neu);
    }
    ~Speichergrenze() { setrlimit(RLIMIT_DATA, &alt); }
};

// The start reads only an ordinary file of a few KiB as its settings: a pipe, a device, a
// folder, or a link to any of them, is passed over at once with a note, as is a file too
// large to be ours; what the pipe offers and the device yields is never read.
TEST(Zoom, EinstellungenNurAusEinerGewoehnlichenDatei) {
    struct Fall {
        const char* name;
        std::function<void(const Einstellungsordner&, std::unique_ptr<PipeMitText>&)> anlegen;
        int zoom;
        const char* hinweis;  // on stderr; "": none of ours
    } const faelle[] = {
        {"eine Pipe",
         [](const Einstellungsordner& e, std::unique_ptr<PipeMitText>& p) {
             p = std::make_unique<PipeMitText>(e.pfad("/phasenlauf/einstellungen"));
         },
         100, "übergangen: das ist keine gewöhnliche Datei, sondern eine Pipe."},
        {"eine Verknüpfung auf eine Pipe",
         [](const Einstellungsordner& e, std::unique_ptr<PipeMitText>& p) {
             p = std::make_unique<PipeMitText>(e.pfad("/pipe"));
             ASSERT_EQ(::symlink("../pipe", e.pfad("/phasenlauf/einstellungen")), 0);
         },
         100, "übergangen: das ist keine gewöhnliche Datei, sondern eine Pipe."},
        {"eine Verknüpfung auf /dev/zero",
         [](const Einstellungsordner& e, std::unique_ptr<PipeMitText>&) {
             ASSERT_EQ(::symlink("/dev/zero", e.pfad("/phasenlauf/einstellungen")), 0);
         },
         100, "übergangen: das ist keine gewöhnliche Datei, sondern ein Gerät."},
        {"ein Ordner",
         [](const Einstellungsordner& e, std::unique_ptr<PipeMitText>&) {
             ASSERT_EQ(::mkdir(e.pfad("/phasenlauf/einstellungen"), 0700), 0);
         },
         100, "übergangen: das ist ein Ordner."},
        {"größer als 4 KiB",
         [](const Einstellungsordner& e, std::unique_ptr<PipeMitText>&) {
             std::ofstream d(e.pfad("/phasenlauf/einstellungen").constData());
             d << std::string(4096, '#') << '\n' << vergroesserung::einstellungen(150);
         },
         100, "übergangen: die Datei ist größer als 4 KiB."},
        {"„phasenlauf“ ist eine Datei",
         [](const Einstellungsordner& e, std::unique_ptr<PipeMitText>&) {
             ASSERT_EQ(::rmdir(e.pfad("/phasenlauf")), 0);
             std::ofstream(e.pfad("/phasenlauf").constData()) << "x";
         },
         100, "übergangen: ein Teil des Pfades ist kein Ordner."},
        {"eine Verknüpfung auf eine gewöhnliche Datei",
         [](const Einstellungsordner& e, std::unique_ptr<PipeMitText>&) {
             std::ofstream(e.pfad("/meine").constData()) << vergroesserung::einstellungen(150);
             ASSERT_EQ(::symlink("../meine", e.pfad("/phasenlauf/einstellungen")), 0);
         },
         150, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Einstellungsordner e;
        std::unique_ptr<PipeMitText> pipe;
        f.anlegen(e, pipe);
        Fenster z;
        testing::internal::CaptureStderr();
        {
            const Speichergrenze grenze(64 << 20);
            EXPECT_NO_THROW(z.f->einstellungenLaden(TFInter::einstellungsdateiDesNutzers()));
        }
        const std::string hinweis = testing::internal::GetCapturedStderr();
        EXPECT_EQ(z.f->zoom, f.zoom);
        if (*f.hinweis)
            EXPECT_NE(hinweis.find(f.hinweis), std::string::npos) << hinweis;
        else
            EXPECT_EQ(hinweis.find("phasenlauf: "), std::string::npos) << hinweis;
    }
}

// A step that cannot be kept says why on stderr, and what stands there stays.
TEST(Zoom, NichtGespeichertSagtWarum) {
    struct Fall {
        const char* name;
        std::function<void(const Einstellungsordner&)> anlegen;
        const char* grund;
    } const faelle[] = {
        {"„phasenlauf“ ist eine Datei",
         [](const Einstellungsordner& e) {
             ASSERT_EQ(::rmdir(e.pfad("/phasenlauf")), 0);
             std::ofstream(e.pfad("/phasenlauf").constData()) << "x";
         },
         "phasenlauf“ ist kein Ordner."},
        {"die Einstellungen sind ein Ordner",
         [](const Einstellungsordner& e) {
             ASSERT_EQ(::mkdir(e.pfad("/phasenlauf/einstellungen"), 0700), 0);
         },
         "Das ist ein Ordner."},
        {"die Einstellungen sind eine Pipe",
         [](const Einstellungsordner& e) {
             ASSERT_EQ(::mkfifo(e.pfad("/phasenlauf/einstellungen"), 0600), 0);
         },
         "Das ist keine gewöhnliche Datei"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Einstellungsordner e;
        f.anlegen(e);
        Fenster z;
        testing::internal::CaptureStderr();
        z.f->einstellungenLaden(TFInter::einstellungsdateiDesNutzers());
        (void)testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        z.f->zoomWaehlen(125);
        const std::string hinweis = testing::internal::GetCapturedStderr();
        EXPECT_EQ(z.f->zoom, 125);  // shown all the same
        EXPECT_NE(hinweis.find(std::string("Einstellungen nicht gespeichert: ")), std::string::npos)
            << hinweis;
        EXPECT_NE(hinweis.find(f.grund), std::string::npos) << hinweis;
    }
}
}  // namespace

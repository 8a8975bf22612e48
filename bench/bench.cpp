// Speed of what the sweep costs, at 100 % and at 200 % (device pixels per pixel):
//   redraw      – a change and the frame that shows it: the diagram drawn straight into
//                 the window's image, as the paint event does; with the time curves, or
//                 with the power view
//   floor       – only filling and copying an image of the same device pixels
//   tick chain  – one sweep step: step, change handler, the request for a frame
//   sweep       – the timer at 1 ms on the real event loop, frames painted meanwhile:
//                 ticks per second, heap allocations inside the ticks and per frame
// Heap allocations per call and the resident memory are reported as counters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QScreen>
#include <QTemporaryFile>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>

#include "app/uphasenlauf.h"
#include "platform/anwendung.h"

namespace {
std::atomic<long> zuteilungen{0};

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long gesamt = 0, resident = 0;
    statm >> gesamt >> resident;
    return resident * 4;  // pages of 4 KiB
}

// A window on the screen of that ratio: the offscreen platform has one of each.
TFInter& fenster(int verhaeltnis) {
    static TFInter* fenster[3] = {};
    TFInter*& f = fenster[verhaeltnis];
    if (!f) {
        f = new TFInter;
        QScreen* s = QGuiApplication::screens().at(verhaeltnis - 1);
        f->setScreen(s);
        f->move(s->geometry().topLeft());
        f->show();
        QApplication::processEvents();
        if (f->PaintBox1->devicePixelRatioF() != verhaeltnis) std::abort();
    }
    return *f;
}

void groesse(TFInter& f, int w, int h) {
    if (f.P12->size() != QSize(w, h)) f.P12->resize(w, h);
}

void kopiere(const QImage& von, QImage& nach) {
    QPainter p(&nach);
    p.drawImage(0, 0, von);
}

void BM_Neuzeichnen(benchmark::State& state) {
    TFInter& f = fenster(int(state.range(2)));
    groesse(f, int(state.range(0)), int(state.range(1)));
    if ((f.sitzung.ansicht == Ansichtsart::leistung) != bool(state.range(3))) f.sitzung.ansichtUmschalten(Ansichtsart::leistung);
    QImage bildschirm(f.bild().size(), QImage::Format_RGB32);
    bildschirm.setDevicePixelRatio(f.bild().devicePixelRatio());
    const long vorher = zuteilungen;
    for (auto _ : state) {
        f.Darstellung(nullptr);
        if (!f.zeichnenIn(bildschirm)) std::abort();
    }
    state.counters["allocs/redraw"] = double(zuteilungen - vorher) / double(state.iterations());
}

// For a reader between two frames (export, clipboard, screen reader): drawn off screen.
void BM_Lesen(benchmark::State& state) {
    TFInter& f = fenster(1);
    groesse(f, 826, 672);
    const long vorher = zuteilungen;
    for (auto _ : state) {
        f.Darstellung(nullptr);
        benchmark::DoNotOptimize(f.bild().constBits());
    }
    state.counters["allocs/read"] = double(zuteilungen - vorher) / double(state.iterations());
}

void BM_Boden(benchmark::State& state) {
    const int r = int(state.range(2));
    QImage puffer(int(state.range(0)) * r, int(state.range(1)) * r, QImage::Format_RGB32);
    puffer.setDevicePixelRatio(r);
    QImage bildschirm(puffer.size(), QImage::Format_RGB32);
    bildschirm.setDevicePixelRatio(r);
    for (auto _ : state) {
        puffer.fill(0xFFFFFFFF);
        kopiere(puffer, bildschirm);
    }
}

void BM_Tick(benchmark::State& state) {
    TFInter& f = fenster(1);
    groesse(f, 826, 672);
    f.r1->setChecked(true);
    const long vorher = zuteilungen;
    for (auto _ : state) f.Timer1Timer(f.Timer1);
    state.counters["allocs/tick"] = double(zuteilungen - vorher) / double(state.iterations());
}

// The real event loop with the timer at 1 ms: ticks per second, allocations inside the
// ticks and in the frames painted meanwhile, and the memory before and after a long run
// (about 100 000 ticks unless PHASEN_BENCH_TICKS says otherwise). Arguments: whether the
// phasors turn meanwhile, and the screen's ratio.
void BM_Simulation(benchmark::State& state) {
    TFInter& f = fenster(int(state.range(1)));
    groesse(f, 826, 672);
    f.r1->setChecked(true);
    if (state.range(0) != f.sitzung.drehen) f.sitzung.drehenUmschalten();
    const int ziel = qEnvironmentVariableIntValue("PHASEN_BENCH_TICKS") > 0
                         ? qEnvironmentVariableIntValue("PHASEN_BENCH_TICKS")
                         : 100000;
    int neu = 0, bilder = 0;
    long inTicks = 0;
    const Ereignis tick = f.Timer1->OnTimer;
    f.Timer1->OnTimer = [&neu, &inTicks, tick](QObject* o) {
        ++neu;
        const long vorher = zuteilungen;
        tick(o);
        inTicks += zuteilungen - vorher;
    };
    f.nachZeichnung = [&bilder] { ++bilder; };
    struct Lauf {
        double tickeProSekunde, bilderProSekunde;
        long zuteilungen, inTicks;
        int ticks, bilder;
    };
    auto lauf = [&](int ticks) {
        const int start = neu, bilderStart = bilder;
        const long alle = zuteilungen, tickStart = inTicks;
        QElapsedTimer uhr;
        uhr.start();
        f.S2C(f.D2);
        while (neu - start < ticks) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        f.S2C(f.D2);
        const double s = uhr.nsecsElapsed() / 1e9;
        return Lauf{(neu - start) / s,          (bilder - bilderStart) / s,
                    zuteilungen - alle,         inTicks - tickStart,
                    neu - start,                bilder - bilderStart};
    };
    lauf(2000);  // every value label and glyph has been shown once
    const long rssStart = residentKiB();
    Lauf l{};
    for (auto _ : state) l = lauf(ziel);
    state.counters["ticks/s"] = l.tickeProSekunde;
    state.counters["frames/s"] = l.bilderProSekunde;
    state.counters["allocs/tick"] = double(l.inTicks) / l.ticks;
    state.counters["allocs/frame"] = double(l.zuteilungen - l.inTicks) / std::max(1, l.bilder);
    state.counters["rss_start_KiB"] = double(rssStart);
    state.counters["rss_end_KiB"] = double(residentKiB());
    f.Timer1->OnTimer = tick;
    f.nachZeichnung = nullptr;
    if (f.sitzung.drehen) f.sitzung.drehenUmschalten();
}
}  // namespace

void* operator new(std::size_t n) {
    ++zuteilungen;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK(BM_Neuzeichnen)
    ->ArgNames({"w", "h", "ratio", "power"})
    ->ArgsProduct({{826}, {672}, {1, 2}, {0, 1}})
    ->ArgsProduct({{1920}, {1080}, {1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Boden)
    ->ArgNames({"w", "h", "ratio"})
    ->ArgsProduct({{826}, {672}, {1, 2}})
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 2})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lesen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Simulation)
    ->ArgNames({"turning", "ratio"})
    ->ArgsProduct({{0, 1}, {1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Offscreen, on two screens side by side: one at 100 %, one at 200 %, whatever
    // platform the environment names (the cases need both ratios).
    QTemporaryFile bildschirme;
    bildschirme.open();
    bildschirme.write(R"({"screens": [
        {"name": "100", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "dpr": 1},
        {"name": "200", "x": 1920, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96,
         "dpr": 2}]})");
    bildschirme.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + bildschirme.fileName().toUtf8());
    Anwendung anwendung(argc, argv);
    anwendung.setTitle(QStringLiteral("Phasenlauf"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// Speed of the hot path: every sweep tick redraws the whole diagram.
//   redraw      – Darstellung into puffer plus the copy a paint event makes
//   floor       – only filling and copying a frame of the same size
//   tick chain  – one sweep step: step, change handler, label, redraw
//   sweep       – the timer at 1 ms on the real event loop: ticks per second
// Heap allocations per call and the resident memory are reported as counters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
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

TFInter& fenster() {
    static TFInter* f = [] {
        auto* neu = new TFInter;
        neu->show();
        QApplication::processEvents();
        return neu;
    }();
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
    TFInter& f = fenster();
    groesse(f, int(state.range(0)), int(state.range(1)));
    QImage bildschirm(f.P12->size(), QImage::Format_RGB32);
    f.Darstellung(nullptr);
    long imNeuzeichnen = 0;
    for (auto _ : state) {
        const long vorher = zuteilungen;
        f.Darstellung(nullptr);
        imNeuzeichnen += zuteilungen - vorher;
        kopiere(*f.puffer, bildschirm);  // as the paint event does
    }
    state.counters["allocs/redraw"] = double(imNeuzeichnen) / double(state.iterations());
}

void BM_Boden(benchmark::State& state) {
    QImage puffer(int(state.range(0)), int(state.range(1)), QImage::Format_RGB32);
    QImage bildschirm(puffer.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        puffer.fill(0xFFFFFFFF);
        kopiere(puffer, bildschirm);
    }
}

void BM_Tick(benchmark::State& state) {
    TFInter& f = fenster();
    groesse(f, 826, 672);
    f.r1->setChecked(true);
    const long vorher = zuteilungen;
    for (auto _ : state) f.Timer1Timer(f.Timer1);
    state.counters["allocs/tick"] = double(zuteilungen - vorher) / double(state.iterations());
}

// The real event loop with the timer at 1 ms: ticks per second, and the memory before
// and after a long run (about 100 000 ticks unless PHASEN_BENCH_TICKS says otherwise).
// With the argument 1 the phasors turn meanwhile: their frame timer must not slow the sweep.
void BM_Simulation(benchmark::State& state) {
    TFInter& f = fenster();
    groesse(f, 826, 672);
    f.r1->setChecked(true);
    if (state.range(0) != f.drehen) f.drehenUmschalten();
    const int ziel = qEnvironmentVariableIntValue("PHASEN_BENCH_TICKS") > 0
                         ? qEnvironmentVariableIntValue("PHASEN_BENCH_TICKS")
                         : 100000;
    int neu = 0;
    const Ereignis tick = f.Timer1->OnTimer;
    f.Timer1->OnTimer = [&neu, tick](QObject* o) {
        ++neu;
        tick(o);
    };
    auto lauf = [&f, &neu](int ticks) {  // returns ticks per second
        const int start = neu;
        QElapsedTimer uhr;
        uhr.start();
        f.S2C(f.D2);
        while (neu - start < ticks) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        f.S2C(f.D2);
        return (neu - start) / (uhr.nsecsElapsed() / 1e9);
    };
    lauf(2000);  // every value label and glyph has been shown once
    const long rssStart = residentKiB();
    double tickeProSekunde = 0;
    for (auto _ : state) tickeProSekunde = lauf(ziel);
    state.counters["ticks/s"] = tickeProSekunde;
    state.counters["rss_start_KiB"] = double(rssStart);
    state.counters["rss_end_KiB"] = double(residentKiB());
    f.Timer1->OnTimer = tick;
    if (f.drehen) f.drehenUmschalten();
}
}  // namespace

void* operator new(std::size_t n) {
    ++zuteilungen;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK(BM_Neuzeichnen)->Args({826, 672})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Boden)->Args({826, 672})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Simulation)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Anwendung anwendung(argc, argv);
    anwendung.setTitle(QStringLiteral("Phasenlauf"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

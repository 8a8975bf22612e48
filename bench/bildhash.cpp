// One checksum over thousands of the program's outputs: the picture (PNG pixels at
// 100 % and 200 %), the SVG, the CSV and the table text of every state in a grid of
// both connections, all seven component choices, every view and corners of R, C, L, f,
// at three sizes. A change to the code that must not change what the program shows
// prints the same number before and after:
//   build/bench/bildhash
#include <QApplication>
#include <QCryptographicHash>
#include <cstdio>

#include "app/ausgabe.h"
#include "app/bilder.h"
#include "platform/bildleinwand.h"

namespace {
// The window's way at ratio 2: the diagram drawn in device pixels, the circuit picture
// scaled once.
QImage alsBild2(Zeichenauftrag a) {
    static const QImage schaltbild2 = [] {
        QImage b = schaltbild().scaled(schaltbild().size() * 2, Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
        b.setDevicePixelRatio(2);
        return b;
    }();
    QImage bild(qGroesse(a.zeichnung()) * 2, QImage::Format_RGB32);
    bild.setDevicePixelRatio(2);
    BildLeinwand c;
    c.ziel(bild);
    a.skala = 2;
    a.schaltbild = bildVon(schaltbild2);
    zeichneDiagramm(c, a);
    return bild;
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCryptographicHash summe(QCryptographicHash::Sha256);
    long bilder = 0;
    auto nimm = [&](const QImage& b) {
        for (int y = 0; y < b.height(); ++y)
            summe.addData(QByteArrayView(reinterpret_cast<const char*>(b.constScanLine(y)),
                                         qsizetype(b.width()) * 4));
        ++bilder;
    };
    const int Rs[] = {0, 5, 100, 1000}, Cs[] = {1, 50, 1000}, Ls[] = {1, 60, 1000},
              fs[] = {0, 1, 50, 92, 1000};
    const QSize groessen[] = {{826, 672}, {1400, 900}, {500, 400}};
    for (bool parallel : {false, true})
        for (int wahl = 1; wahl < 8; ++wahl)
            for (int ansicht = 0; ansicht < 4; ++ansicht)
                for (int R : Rs)
                    for (int C : Cs)
                        for (int L : Ls)
                            for (int f : fs) {
                                Zeichenauftrag a;
                                a.schaltung = {R, C, L, f, bool(wahl & 1), bool(wahl & 2),
                                               bool(wahl & 4), parallel};
                                a.ansichten.drehen = ansicht == 1;
                                a.ansichten.zeit = ansicht == 1 ? 1.3 : 0;
                                a.ansichten.art = ansicht == 2   ? Ansichtsart::resonanz
                                                  : ansicht == 3 ? Ansichtsart::leistung
                                                                 : Ansichtsart::zeit;
                                const bool eck = R == 100 && C == 50;
                                for (const QSize& g : groessen) {
                                    if (g != groessen[0] && !eck) continue;
                                    a.flaeche = groesse(g);
                                    nimm(alsBild(a));
                                    if (eck && g == groessen[0]) {
                                        nimm(alsBild2(a));
                                        summe.addData(alsSvg(a));
                                        summe.addData(alsCsv(a));
                                        summe.addData(alsTabelle(a).toUtf8());
                                    }
                                }
                            }
    std::printf("%ld Bilder, SHA-256 %s\n", bilder, summe.result().toHex().constData());
    return 0;
}

// Bakes what the web page needs of the desktop and cannot have in a browser: the letters of
// DejaVu Sans, the desktop's font where Verdana is not installed, as Qt gives them at each
// size the diagram asks for at 100 %, 150 % and 200 %, and the circuit picture as the window
// scales it for those ratios.
//   backen ORDNER            writes ORDNER/glyphen.bin and ORDNER/schaltbild.bin
//   backen --pruefen ORDNER  exit 1 where those differ from a fresh bake
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "app/bilder.h"
#include "diagram/diagramm.h"
#include "diagram/gebackene_glyphen.h"
#include "platform/bildleinwand.h"
#include "platform/schrift.h"

namespace {
constexpr double skalen[] = {1, 1.5, 2};

// The page's letters are DejaVu Sans as Debian's fonts-dejavu-core ships it (free: the
// Bitstream Vera licence), never whatever the baking machine has besides, a Verdana above
// all. Fontconfig keeps the system's rules, hinting and all, but refuses every font except
// these files (by pattern: a refused glob would refuse the folders they lie in).
constexpr const char* dejavu[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

bool nurDejaVu(const QTemporaryDir& ordner) {
    QByteArray erlaubt;
    for (const char* datei : dejavu) {
        if (!QFile::exists(QString::fromLatin1(datei))) {
            std::fprintf(stderr, "%s fehlt: bitte das Paket fonts-dejavu-core installieren\n", datei);
            return false;
        }
        erlaubt += QByteArray("<pattern><patelt name=\"file\"><string>") + datei +
                   "</string></patelt></pattern>";
    }
    QFile f(ordner.filePath(QStringLiteral("fonts.conf")));
    if (!ordner.isValid() || !f.open(QIODevice::WriteOnly)) return false;
    f.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
            "<fontconfig>\n  <include>/etc/fonts/fonts.conf</include>\n  <selectfont>\n"
            "    <acceptfont>" + erlaubt + "</acceptfont>\n"
            "    <rejectfont><pattern/></rejectfont>\n  </selectfont>\n</fontconfig>\n");
    f.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(f.fileName()));
    return true;
}

// Qt's glyphs, noting each size and letter the drawing asks for.
struct Mitschrift : QtGlyphen {
    std::map<std::pair<int, unsigned>, std::set<char32_t>> gefragt;  // (pixel, style)
    Zeile zeile(const Schrift& s) override {
        gefragt[{GebackeneGlyphen::pixelVon(s), s.Style}];
        return QtGlyphen::zeile(s);
    }
    void glyphe(const Schrift& s, char32_t code, Glyphe& g) override {
        gefragt[{GebackeneGlyphen::pixelVon(s), s.Style}].insert(code);
        QtGlyphen::glyphe(s, code, g);
    }
};

// Every view, switch and connection over a few states: the sizes and letters there are.
void alleBilder(Mitschrift& quelle) {
    std::vector<std::uint32_t> pixel;
    for (const double skala : skalen)
        for (int ansicht = 0; ansicht < 8; ++ansicht)
            for (int wahl = 0; wahl < 16; ++wahl)
                for (const Schaltung& s : {Schaltung{100, 50, 60, 50}, Schaltung{5, 10, 300, 92},
                                           Schaltung{5, 1, 1, 1000}}) {
                    Schaltung k = s;
                    k.widerstand = wahl & 1;
                    k.kondensator = wahl & 2;
                    k.spule = wahl & 4;
                    k.parallel = wahl & 8;
                    Ansichten a;
                    a.drehen = ansicht == 1;
                    a.zeit = 0.3;
                    a.art = ansicht == 2 || ansicht == 6 ? Ansichtsart::resonanz
                            : ansicht == 3               ? Ansichtsart::leistung
                                                         : Ansichtsart::zeit;
                    a.effektiv = ansicht == 4 || ansicht == 3;
                    a.achsen = ansicht == 5 || ansicht == 1;
                    a.fLog = ansicht == 6;
                    a.cursor = ansicht == 7 ? 3 : ansicht == 6 ? 90 : -1;
                    Zeichenauftrag auftrag(k, a, {entwurfsBreite, entwurfsHoehe}, skala);
                    const QImage schaltbild = schaltbildBei(skala);  // as the page has it
                    auftrag.schaltbild = bildVon(schaltbild);
                    const int w = int(entwurfsBreite * skala), h = int(entwurfsHoehe * skala);
                    pixel.resize(std::size_t(w) * h);
                    Pixelleinwand c(quelle);
                    c.ziel({w, h, w, pixel.data()});
                    zeichneDiagramm(c, auftrag);
                }
}

QByteArray glyphen() {
    Mitschrift quelle;
    alleBilder(quelle);
    std::vector<GebackeneGlyphen::Schnitt> schnitte;
    for (const auto& [schnitt, gefragt] : quelle.gefragt) {
        // The bold cut writes only the circuit's own letters; the others numbers, units
        // and names, which a lesson may spell with any letter.
        std::set<char32_t> codes = gefragt;
        if (!(schnitt.second & fett)) {
            for (char32_t c = 32; c < 127; ++c) codes.insert(c);
            for (char32_t c : std::u32string(U"äöüÄÖÜßµ°·≈√φΩ–…Û")) codes.insert(c);
        }
        GebackeneGlyphen::Schnitt t;
        t.pixel = schnitt.first;
        t.stil = schnitt.second;
        Schrift s;
        s.Size = t.pixel * 72.0 / 96.0;
        s.Style = t.stil;
        QtGlyphen qt;
        t.zeile = qt.zeile(s);
        for (char32_t c : codes) {
            Glyphenquelle::Glyphe g;
            qt.glyphe(s, c, g);
            t.glyphen.emplace_back(c, std::move(g));
        }
        schnitte.push_back(std::move(t));
    }
    const auto bytes = GebackeneGlyphen::backen(schnitte);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// "PLSB", the count, then each ratio: skala (double), width, height, the pixels 0xAARRGGBB.
QByteArray schaltbilder() {
    QByteArray aus("PLSB");
    auto zahl = [&](auto wert) { aus.append(reinterpret_cast<const char*>(&wert), sizeof wert); };
    zahl(std::uint32_t(std::size(skalen)));
    for (const double skala : skalen) {
        const QImage b = schaltbildBei(skala).convertToFormat(QImage::Format_RGB32);
        zahl(skala);
        zahl(std::int32_t(b.width()));
        zahl(std::int32_t(b.height()));
        for (int y = 0; y < b.height(); ++y)
            aus.append(reinterpret_cast<const char*>(b.constScanLine(y)), b.width() * 4);
    }
    return aus;
}
}  // namespace

int main(int argc, char** argv) {
    const QTemporaryDir ordnerFuerSchrift;
    if (!nurDejaVu(ordnerFuerSchrift)) return 1;
    QApplication app(argc, argv);
    const bool pruefen = argc == 3 && std::strcmp(argv[1], "--pruefen") == 0;
    if (argc != 2 && !pruefen) {
        std::fputs("Aufruf: backen [--pruefen] ORDNER\n", stderr);
        return 2;
    }
    // The program's font, as it chooses it, is the one the bake means: regular and bold.
    for (const bool dick : {false, true})
        if (schriftfamilie() != QLatin1String("DejaVu Sans") ||
            QFontInfo(schrift(12, dick)).family() != QLatin1String("DejaVu Sans")) {
            std::fprintf(stderr, "backen: Qt gibt %s statt DejaVu Sans\n",
                         qPrintable(QFontInfo(schrift(12, dick)).family()));
            return 1;
        }
    const QString ordner = QString::fromLocal8Bit(argv[argc - 1]);
    const std::pair<const char*, QByteArray> dateien[] = {{"glyphen.bin", glyphen()},
                                                          {"schaltbild.bin", schaltbilder()}};
    int ergebnis = 0;
    for (const auto& [name, daten] : dateien) {
        QFile f(ordner + '/' + name);
        if (pruefen) {
            if (!f.open(QIODevice::ReadOnly) || f.readAll() != daten) {
                std::fprintf(stderr, "%s ist nicht aktuell: neu backen mit backen %s\n", name,
                             argv[argc - 1]);
                ergebnis = 1;
            }
        } else if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size()) {
            std::fprintf(stderr, "%s lässt sich nicht schreiben\n", name);
            ergebnis = 1;
        }
    }
    return ergebnis;
}

#include "script/lektionsdatei.h"

#include <algorithm>

#include "diagram/texte.h"
#include "script/lektion.h"
#include "script/textzahl.h"

Lektionsfehler::Lektionsfehler(int zeile_, const std::string& was_)
    : Fehler(zeile_ > 0 ? satz(Text::lektionZeile, {std::to_string(zeile_), was_}) : was_),
      zeile(zeile_),
      was(was_) {}

namespace {
// The length of the UTF-8 sequence at t[i], 0 where it is not one (overlong forms,
// surrogates and values beyond U+10FFFF included).
std::size_t utf8Laenge(std::string_view t, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    std::size_t n = c >= 0xC2 && c <= 0xDF   ? 2
                    : c >= 0xE0 && c <= 0xEF ? 3
                    : c >= 0xF0 && c <= 0xF4 ? 4
                                             : 0;
    if (n == 0 || i + n > t.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    if (c == 0xE0 && b(i + 1) < 0xA0) return 0;  // overlong
    if (c == 0xED && b(i + 1) > 0x9F) return 0;  // surrogate
    if (c == 0xF0 && b(i + 1) < 0x90) return 0;  // overlong
    if (c == 0xF4 && b(i + 1) > 0x8F) return 0;  // beyond U+10FFFF
    return n;
}

std::vector<std::string> textzeilen(std::string_view t) {
    if (t.size() > groessteLektion)
        throw Lektionsfehler(0, std::string(text(Text::dateiZuGross)));
    if (t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);
    if (t.empty()) throw Lektionsfehler(0, std::string(text(Text::dateiLeer)));
    // UTF-32 first: its little-endian mark begins with UTF-16's.
    using namespace std::string_view_literals;
    const bool utf32 = t.substr(0, 4) == "\xFF\xFE\0\0"sv || t.substr(0, 4) == "\0\0\xFE\xFF"sv;
    if (utf32 || t.substr(0, 2) == "\xFF\xFE" || t.substr(0, 2) == "\xFE\xFF")
        throw Lektionsfehler(1, satz(Text::dateiKodierung, {utf32 ? "UTF-32" : "UTF-16"}));
    std::vector<std::string> zeilen(1);
    for (std::size_t i = 0; i < t.size();) {
        const int nummer = int(zeilen.size());
        const char c = t[i];
        if (c == '\n' || (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n')) {
            i += c == '\n' ? 1 : 2;
            if (i < t.size()) zeilen.emplace_back();
            continue;
        }
        if (c == '\r')
            throw Lektionsfehler(nummer, std::string(text(Text::zeileEndetMitCr)));
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            throw Lektionsfehler(nummer, std::string(text(Text::dateiSteuerzeichen)));
        const std::size_t n = utf8Laenge(t, i);
        if (n == 0)
            throw Lektionsfehler(nummer, std::string(text(Text::zeileKeinUtf8)));
        zeilen.back().append(t.substr(i, n));
        i += n;
    }
    return zeilen;
}

// "[" and a number as the program writes it: a variant's section line.
bool istAbschnitt(const std::string& z, std::int32_t& nummer) {
    if (z.size() < 2 || z[0] != '[' ||
        !std::all_of(z.begin() + 1, z.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    nummer = textzahl(std::string_view(z).substr(1));
    return "[" + std::to_string(nummer) == z;
}

// A text on one line of the file.
std::string einzeilig(std::string t) {
    std::replace(t.begin(), t.end(), '\n', ' ');
    std::replace(t.begin(), t.end(), '\r', ' ');
    return t;
}

// A title or a description line: a "[" first would end its block, a blank before it keeps
// it a line of its own.
std::string alsZeile(std::string t) {
    t = einzeilig(std::move(t));
    if (!t.empty() && t.front() == '[') t.insert(t.begin(), ' ');
    return t;
}

// A caption is read as the line stands, whatever it begins with; only one that looks like
// a section line ("[" and digits) would be taken for one by the file's check, and gets
// the blank.
std::string alsBeschriftung(std::string t) {
    t = einzeilig(std::move(t));
    if (t.size() > 1 && t.front() == '[' &&
        t.find_first_not_of("0123456789", 1) == std::string::npos)
        t.insert(t.begin(), ' ');
    return t;
}
}  // namespace

std::vector<Variante> variantenVon(const std::vector<std::string>& zeilen) {
    Lektionsleser leser(zeilen);
    const std::vector<std::string> titel = leser.titel();
    std::vector<Variante> v;
    std::int32_t nummer = 0;
    for (std::size_t i = std::size_t(leser.position) - 1, t = 0;
         i < zeilen.size() && t < titel.size(); ++i)
        if (istAbschnitt(zeilen[i], nummer)) v.push_back({titel[t++], nummer});
    return v;
}

std::string alsText(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& z : zeilen) text += z + '\n';
    return text;
}

std::string lektionsmeldung(std::string_view dateiname, const Lektionsfehler& e) {
    std::string m = e.zeile > 0 ? satz(Text::lektionMeldungZeile,
                                       {dateiname, std::to_string(e.zeile), e.was})
                                : satz(Text::lektionMeldung, {dateiname, e.was});
    // A reason that asks ends the sentence itself.
    if (e.was.empty() || e.was.back() != '?') m += '.';
    return m;
}

Lektion lektionLesen(std::string_view bytes) {
    Lektion l{textzeilen(bytes), {}};
    const std::vector<std::string>& z = l.zeilen;
    if (z[0] != "[")
        throw Lektionsfehler(1, satz(Text::lektionAnfang, {zitat(z[0])}));
    // The titles up to the first "[" line, then every section line in order.
    std::size_t i = 1;
    std::vector<std::pair<std::string, int>> titel;  // and their lines
    for (; i < z.size() && (z[i].empty() || z[i][0] != '['); ++i)
        titel.push_back({z[i], int(i) + 1});
    if (titel.empty()) throw Lektionsfehler(2, std::string(text(Text::titelErwartet)));
    if (titel.size() > meisteAufgaben)
        throw Lektionsfehler(titel[meisteAufgaben].second,
                             satz(Text::zuVieleAufgaben, {std::to_string(meisteAufgaben)}));
    std::vector<std::pair<std::int32_t, int>> abschnitte;
    for (std::int32_t nummer = 0; i < z.size(); ++i)
        if (istAbschnitt(z[i], nummer)) {
            for (const auto& [n, zeile] : abschnitte)
                if (n == nummer)
                    throw Lektionsfehler(int(i) + 1,
                                         satz(Text::abschnittDoppelt,
                                              {std::to_string(n), std::to_string(zeile)}));
            abschnitte.push_back({nummer, int(i) + 1});
        }
    if (abschnitte.size() < titel.size()) {
        // Missing where the last section's description ends: at the "[" line that ends it
        // without being a section line, or at the end of the file.
        std::size_t ende = abschnitte.empty() ? i : std::size_t(abschnitte.back().second);
        for (int klammern = 0; ende < z.size(); ++ende)
            if (!z[ende].empty() && z[ende][0] == '[' && ++klammern == 2) break;
        const std::size_t k = abschnitte.size();
        throw Lektionsfehler(int(std::min(ende + 1, z.size())),
                             satz(Text::abschnittFehlt,
                                  {zitat(titel[k].first), std::to_string(titel[k].second),
                                   std::to_string(k + 1)}));
    }
    if (abschnitte.size() > titel.size())
        throw Lektionsfehler(abschnitte[titel.size()].second,
                             satz(Text::titelFehlt,
                                  {std::to_string(abschnitte[titel.size()].first)}));
    for (std::size_t k = 0; k < titel.size(); ++k)
        l.varianten.push_back({titel[k].first.empty() ? " " : titel[k].first, abschnitte[k].first});

    Lektionsleser leser(z);
    leser.streng = true;
    LeeresLektionsziel ziel;  // only checked
    for (const Variante& v : l.varianten) {
        try {
            leser.laden(std::to_string(v.nummer), ziel);
        } catch (const Fehler& f) {
            if (std::size_t(leser.position) >= z.size())
                throw Lektionsfehler(
                    int(z.size()),
                    satz(leser.inBeschreibung ? Text::endeVorRautenzeile : Text::endeInTags,
                         {std::to_string(v.nummer)}));
            throw Lektionsfehler(leser.position, f.what());
        }
    }
    return l;
}

std::string lektionSchreiben(const Lektionsstand& s) {
    std::string t;
    auto zeile = [&t](const std::string& z) { t += alsZeile(z) + '\n'; };
    auto beschriftung = [&t](const std::string& z) { t += alsBeschriftung(z) + '\n'; };
    auto zahl = [&t](std::int64_t n) { t += std::to_string(n) + '\n'; };
    t += "[\n";
    zeile(s.titel.empty() ? " " : s.titel);
    t += "[1\n";
    std::string flaggen(flaggenLaenge, '0');
    for (std::size_t g = 0; g < gruppenAnzahl; ++g)
        flaggen[flaggenStellen[g] - 1] = s.gruppen[g] ? '1' : '0';
    t += flaggen + '\n';
    auto tagzeile = [&t](const char* name) { (t += name) += '\n'; };
    for (std::size_t r = 0; r < parameterAnzahl; ++r) {
        tagzeile(parameterliste[r].tags.regler);
        if (parameterliste[r].tags.zeilen) zahl(s.frequenzZeilen);
        const Lektionsstand::Regler& g = s.regler[r];
        zahl(g.max), zahl(g.min), zahl(g.takt), zahl(g.position);
        beschriftung(g.beschriftung);
    }
    tagzeile(tag::kasten[0]);
    beschriftung(s.kaesten[0]);
    zahl(s.kastenHoehe);
    for (std::size_t k = 1; k < 6; ++k)
        if (k < 3 || !s.kaesten[k].empty()) {
            tagzeile(tag::kasten[k]);
            beschriftung(s.kaesten[k]);
        }
    // Capacitor and coil are in unless taken out; the spare boxes only when checked.
    for (std::size_t k = 0; k < 6; ++k)
        if (const char* name = s.angekreuzt[k] ? tag::an[k] : k < 3 ? tag::aus[k] : nullptr)
            tagzeile(name);
    tagzeile(tag::knoepfe);
    zahl(s.knopfHoehe);
    for (std::size_t k = 0; k < 5; ++k) beschriftung(s.knoepfe[k]);
    if (!s.knoepfe[5].empty()) {
        tagzeile(tag::knopf6);
        beschriftung(s.knoepfe[5]);
    }
    // No choice is no tag: the sweep of the reopened lesson moves nothing either.
    if (s.gewaehlt >= 0 && std::size_t(s.gewaehlt) < parameterAnzahl)
        tagzeile(parameterliste[s.gewaehlt].tags.wahl);
    for (std::size_t i = 0; i < 2; ++i)
        if (const std::string& text = i ? s.frequenzText2 : s.frequenzText1; !text.empty()) {
            tagzeile(tag::frequenzText[i]);
            beschriftung(text);
        }
    if (s.parallel) tagzeile(tag::parallel);
    if (const char* name = ansicht(s.ansicht).tag) tagzeile(name);  // the time curves have none
    if (s.drehen) tagzeile(tag::drehen);
    for (std::size_t i = 0; i < schalterAnzahl; ++i)
        if (s.schalter[i]) tagzeile(tag::schalter[i]);
    tagzeile(tag::hilfe);
    zahl(s.hilfe);
    t += "[\n";
    for (const std::string& z : s.beschreibung) zeile(z == " " ? "" : z);
    t += "[#]\n";
    return t;
}

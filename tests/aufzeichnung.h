// A drawing surface that records what is drawn on it, with the state it was drawn in.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "diagram/leinwand.h"

struct Aufzeichnung : Leinwand {
    struct Strich {
        Punkt von, nach;
        Farbe farbe;
    };
    struct Text {
        int x, y;
        std::string text;
        Farbe farbe;
        double groesse;
        bool klar;  // drawn without background
    };
    struct Vieleck {
        std::vector<Punkt> punkte;
        Farbe fuellung, rand;
    };
    std::vector<Strich> striche;
    std::vector<Text> texte;
    std::vector<Vieleck> vielecke;
    std::vector<std::vector<int>> ellipsen, rechtecke;
    std::vector<Punkt> bilder;

    void LineTo(int x, int y) override {
        striche.push_back({pos, {x, y}, Pen.Color});
        pos = {x, y};
    }
    void Rectangle(int x1, int y1, int x2, int y2) override {
        rechtecke.push_back({x1, y1, x2, y2});
    }
    void Ellipse(int x1, int y1, int x2, int y2) override { ellipsen.push_back({x1, y1, x2, y2}); }
    void Polygon(const Punkt* p, int n) override {
        vielecke.push_back({std::vector<Punkt>(p, p + n), Brush.Color, Pen.Color});
    }
    void TextOut(int x, int y, std::string_view t) override {
        texte.push_back(
            {x, y, std::string(t), Font.Color, Font.Size, Brush.Style == Pinselstil::klar});
    }
    void Draw(int x, int y, const Bild&) override { bilder.push_back({x, y}); }
    // About the advance of Verdana's digits at 9 points, for every character.
    int TextWidth(std::string_view t) override { return 7 * int(t.size()); }

    // Arrow tips by colour: the middle point of each head, filled or only outlined.
    std::map<Farbe, std::vector<Punkt>> spitzen() const {
        std::map<Farbe, std::vector<Punkt>> s;
        for (const auto& v : vielecke) s[v.rand].push_back(v.punkte[1]);
        return s;
    }
    // The y of each curve of a colour at column x: the end point of the stroke ending there.
    std::vector<int> kurvenBei(Farbe farbe, int x) const {
        std::vector<int> ys;
        for (const auto& s : striche)
            if (s.farbe == farbe && s.nach.x == x && s.von.x == x - 1) ys.push_back(s.nach.y);
        return ys;
    }
    const Text* text(const std::string& t) const {
        for (const auto& x : texte)
            if (x.text == t) return &x;
        return nullptr;
    }
};

// The drawing surface the diagram draws on: a pen, a brush, a font and a current
// position that persist between operations, and the few figures the diagram needs.
// The screen's surface paints into an image; tests record the calls.
#pragma once
#include <cstdint>
#include <string_view>

#include "diagram/geometrie.h"

using Farbe = std::uint32_t;  // 0xRRGGBB
constexpr Farbe clBlack = 0x000000, clWhite = 0xFFFFFF, clBlue = 0x0000FF, clRed = 0xFF0000,
                clGreen = 0x008000, clFuchsia = 0xFF00FF, clGray = 0x808080;

enum class Stiftstil { solid };  // the only style the diagram draws with
enum class Pinselstil { solid, klar };
enum Schriftstil : unsigned { fett = 1, kursiv = 2, unterstrichen = 4, durchgestrichen = 8 };

struct Stift {
    Farbe Color = clBlack;
    int Width = 1;
    Stiftstil Style = Stiftstil::solid;
};

struct Pinsel {
    Farbe Color = clWhite;
    Pinselstil Style = Pinselstil::solid;
    void setColor(Farbe f) {  // a colour makes the brush solid
        Color = f;
        Style = Pinselstil::solid;
    }
};

struct Schrift {
    const char* Name = "Verdana";  // a literal: the surface compares and keeps it
    double Size = 10;              // points, at 96 pixels per inch
    Farbe Color = clBlack;
    unsigned Style = 0;  // Schriftstil bits
};

// A read-only view of a 32-bit picture, pixels 0xAARRGGBB row by row.
struct Bild {
    int breite = 0, hoehe = 0;
    int zeilenlaenge = 0;  // pixels from one row to the next
    const std::uint32_t* pixel = nullptr;
};

class Leinwand {
  public:
    virtual ~Leinwand() = default;

    Stift Pen;
    Pinsel Brush;
    Schrift Font;

    void MoveTo(int x, int y) {
        pos = {x, y};
        genau = {double(x), double(y)};
    }
    // Line from the current position to (x, y); (x, y) itself is not drawn.
    virtual void LineTo(int x, int y) = 0;
    // The same between pixels, for curves: a surface of whole pixels rounds the point
    // (halves to even), a vector surface keeps it.
    void MoveToF(double x, double y) {
        pos = {rundeGesaettigt(x), rundeGesaettigt(y)};
        genau = {x, y};
    }
    virtual void LineToF(double x, double y) { LineTo(rundeGesaettigt(x), rundeGesaettigt(y)); }
    // A dashed line along a row or a column, from (x1, y1) towards (x2, y2): a dash of
    // `strich` pixels every `schritt` pixels, the last one cut at (x2, y2).
    virtual void Strichlinie(int x1, int y1, int x2, int y2, int strich, int schritt);
    // Whether the surface keeps shapes rather than pixels: the diagram then draws its
    // circuit picture as lines and text.
    virtual bool vektoriell() const { return false; }
    // Outline with the pen, inside with the brush; right and bottom edge lie outside.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Filled with the brush, outlined with the pen.
    virtual void Polygon(const Punkt* punkte, int anzahl) = 0;
    // Top-left of the text at (x, y); text UTF-8; no background while the brush is clear.
    // With a solid brush the text's box is filled first: TextWidth wide, a line high.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // How wide a text is in the current font.
    virtual int TextWidth(std::string_view text) = 0;
    // Paints, in the brush's colour, every pixel up to `rand` pixels left, right, above or
    // below a pixel the text would cover at (x, y): what is drawn there keeps clear of the
    // letters drawn next. A surface of shapes has no pixels to clear.
    virtual void Freistellen(int, int, std::string_view, int) {}
    // Opaque copy of a picture with its top-left corner at (x, y).
    virtual void Draw(int x, int y, const Bild& bild) = 0;

  protected:
    Punkt pos;
    struct {
        double x = 0, y = 0;
    } genau;  // the current position between pixels, where MoveToF set it
};

// A surface that draws nothing: where only the layout or the table's rows are wanted.
struct LeereLeinwand : Leinwand {
    void LineTo(int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Polygon(const Punkt*, int) override {}
    void TextOut(int, int, std::string_view) override {}
    int TextWidth(std::string_view) override { return 0; }
    void Draw(int, int, const Bild&) override {}
};

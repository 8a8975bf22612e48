// The window as built and configured: geometry, the right-hand stack, keyboard order,
// fonts, colours and the two pictures.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>

#include "app/bilder.h"
#include "fenster_hilfe.h"

namespace {
// The panels must tile the window without gap or overlap: 27 + 672 + 2 = 701 in height and 826 +
// 175 = 1001 in width. If one size changes, its neighbours' numbers change with it.
TEST(Layout, GeometrieBeiEntwurfsgroesse) {
    auto f = neuesFenster();
    EXPECT_EQ(f->size(), QSize(1001, 701));
    EXPECT_EQ(f->P14->geometry(), QRect(0, 0, 1001, 27));
    EXPECT_EQ(f->P12->geometry(), QRect(0, 27, 826, 672));
    EXPECT_EQ(f->P17->geometry(), QRect(826, 27, 175, 672));
    EXPECT_EQ(f->P11->geometry(), QRect(0, 699, 1001, 2));
    EXPECT_EQ(f->PaintBox1->geometry(), f->P12->rect());
    // x = 1001 is the first column past a window whose last column is 1000, so S14 has a place but
    // cannot be seen.
    EXPECT_EQ(f->S14->geometry(), QRect(1001, 2, 24, 24));
    EXPECT_TRUE(f->ListBox1->isHidden());
    EXPECT_TRUE(f->i2->isHidden());
    EXPECT_EQ(f->i2->size(), QSize(105, 105));
    // geometry() counts from the parent widget, so these numbers start at 0 again. Below P16 the
    // widths 7 + 160 + 8 fill the panel's 175, and the row ends at 24 + 193 = 217.
    EXPECT_EQ(f->P16->geometry(), QRect(0, 0, 175, 24));
    EXPECT_EQ(f->P10->geometry(), QRect(0, 24, 7, 193));
    EXPECT_EQ(f->P30rechts->geometry(), QRect(167, 24, 8, 193));
    EXPECT_EQ(f->M2->geometry(), QRect(7, 24, 160, 193));
    // The connection under the boxes took its room from the description alone.
    EXPECT_EQ(f->Schaltart->geometry(), QRect(0, 413, 175, 42));
    EXPECT_EQ(f->Reihe->geometry(), QRect(16, 2, 153, 17));
    EXPECT_EQ(f->Parallel->geometry(), QRect(16, 21, 153, 17));
    EXPECT_EQ(f->TB1->geometry(), QRect(12, 16, 128, 30));
    // s13 begins where TB1 ends, at 12 + 128 = 140.
    EXPECT_EQ(f->s13->geometry(), QRect(140, 18, 20, 20));
    EXPECT_EQ(f->D2->geometry(), QRect(34, 50, 105, 25));
}

// The tops of the right-hand panels in the order they stand, with -1 for a hidden one, whose old y
// would say nothing about the stack. isHidden() asks for the widget's own flag, so the answer does
// not depend on the window being on the screen.
std::vector<int> stapel(TFInter& f) {
    std::vector<int> oben;
    for (Panel* p : {f.P22, f.P23, f.P24, f.P21, f.P20, f.P28, f.P13, f.P19, f.Schaltart, f.P30})
        oben.push_back(p->isHidden() ? -1 : p->y());
    return oben;
}

TEST(Layout, RechterStapel) {
    auto f = neuesFenster();
    // A panel begins where the shown one before it ends. P24 reaches from 56 to 104, so hiding it
    // lifts the later ones by 48. P13 takes 354 - 280 = 74, so hiding it too brings P30 from 407
    // to 333.
    EXPECT_EQ(stapel(*f), (std::vector<int>{0, 8, 56, 104, 152, 200, 280, 354, 413, 455}));
    // P30 is the last and takes what is left of the 672 pixels, here 217.
    EXPECT_EQ(f->P30->height(), 672 - 455);
    f->P24->setVisible(false);
    EXPECT_EQ(stapel(*f), (std::vector<int>{0, 8, -1, 56, 104, 152, 232, 306, 365, 407}));
    f->P13->setVisible(false);
    EXPECT_EQ(stapel(*f), (std::vector<int>{0, 8, -1, 56, 104, 152, -1, 232, 291, 333}));
    // Shown again, both must go back to their old places in the stack, not to its end.
    f->P24->setVisible(true);
    f->P13->setVisible(true);
    EXPECT_EQ(stapel(*f), (std::vector<int>{0, 8, 56, 104, 152, 200, 280, 354, 413, 455}));
    // P20 was 48 high. It stays at 152 itself, and the panels below it move down by the 48 it
    // gains.
    f->P20->setHeight(96);
    EXPECT_EQ(stapel(*f), (std::vector<int>{0, 8, 56, 104, 152, 248, 328, 402, 461, 503}));
}

TEST(Layout, MaximiertUndWiederhergestellt) {
    auto f = neuesFenster();
    f->showMaximized();
    // The window system resizes in its own time, so the event loop runs until the new width
    // arrives. If it does not, the ASSERT ends the test, since the numbers below would describe
    // the window before it was maximised.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->width() > 1001; }));
    EXPECT_EQ(f->P17->width(), 175);
    EXPECT_EQ(f->P17->x(), f->width() - 175);
    EXPECT_EQ(f->P11->height(), 2);
    EXPECT_EQ(f->P11->y(), f->height() - 2);
    EXPECT_EQ(f->P14->width(), f->width());
    // P12 takes the room the fixed parts leave: 175 for P17 in width, 27 for P14 and 2 for P11 in
    // height, hence the 29.
    EXPECT_EQ(f->P12->size(), QSize(f->width() - 175, f->height() - 29));
    // The picture has to follow its panel's size, growing here and shrinking again below.
    EXPECT_EQ(f->bild().size(), f->P12->size());
    EXPECT_FALSE(f->S14->isVisibleTo(f.get()));  // outside the design frame: no dead button
    f->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->size() == QSize(1001, 701); }));
    f->resize(1200, 900);  // as a drag on the frame would: the window keeps its size
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->size() == QSize(1001, 701); }));
    EXPECT_EQ(f->P12->size(), QSize(826, 672));
    EXPECT_EQ(f->bild().size(), QSize(826, 672));
}

// The control with the focus, in a form that can be compared with the window's members. If the
// focus is on a part directly inside a SpinEdit, such as its line edit, the SpinEdit is returned
// instead. Other widgets come back unchanged, and so does null when nothing has the focus.
QWidget* fokusInhaber() {
    QWidget* w = QApplication::focusWidget();
    while (w && !dynamic_cast<SpinEdit*>(w) && w->parentWidget() &&
           dynamic_cast<SpinEdit*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

TEST(Layout, TabReihenfolge) {
    auto f = neuesFenster();
    // QApplication::focusWidget() is null while no window of the application is active, and the
    // key presses below are sent to it.
    f->activateWindow();
    f->TB1->setFocus();
    std::vector<QWidget*> besucht{fokusInhaber()};
    // 13 presses give 14 entries with the starting one. The last must be TB1 again, which shows
    // that the round closes. r1 stands for its group: R2 to R4 are visible too, but Tab does not
    // stop at them.
    for (int i = 0; i < 13; ++i) {
        // The key goes to the widget that really has the focus, not to the one fokusInhaber()
        // reports in its place.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        besucht.push_back(fokusInhaber());
    }
    // CB4 to CB6 lie below the panel's edge: Tab passes them by, reaches the connection's
    // checked button, the diagram (for a screen reader, its table) and comes round again.
    const std::vector<QWidget*> erwartet{f->TB1, f->TB2,   f->TB3,       f->TB4, f->Rx1,
                                         f->rx2, f->D2,    f->r1,        f->CB1, f->CB2,
                                         f->CB3, f->Reihe, f->PaintBox1, f->TB1};
    EXPECT_EQ(besucht, erwartet);
}

// Whoever works with the keyboard sees the focus from the start, before the first Tab.
TEST(Layout, FokusrahmenVonAnfangAn) {
    auto f = neuesFenster();
    f->activateWindow();
    f->TB1->setFocus();
    // Without the focus here, both pictures would show the same unfocused control and the
    // comparison would prove nothing.
    ASSERT_TRUE(f->TB1->hasFocus());
    const QImage mitFokus = f->TB1->grab().toImage();
    f->TB1->clearFocus();
    EXPECT_NE(f->TB1->grab().toImage(), mitFokus);
}

// Down and Up walk the radio buttons the learner can see, and stop at the last one.
TEST(Layout, PfeiltastenUeberspringenVerdeckteKnoepfe) {
    auto f = neuesFenster();
    f->activateWindow();
    // The walk depends on this starting state: three radio buttons are hidden and four can be
    // reached.
    for (RadioButton* r : {f->R5, f->R6, f->r7}) EXPECT_TRUE(r->isHidden());
    for (CheckBox* c : {f->CB4, f->CB5, f->CB6}) EXPECT_TRUE(c->isHidden());
    for (RadioButton* r : {f->r1, f->R2, f->R3, f->R4}) EXPECT_FALSE(r->isHidden());
    f->r1->setFocus();
    std::vector<QWidget*> besucht{fokusInhaber()};
    // Three presses lead from r1 to R4. The other two try to go further, where a walk that ignored
    // visibility would come to a hidden button.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        besucht.push_back(fokusInhaber());
    }
    EXPECT_NE(besucht.back(), f->R5);
    for (QWidget* w : besucht) EXPECT_TRUE(w == f->r1 || w == f->R2 || w == f->R3 || w == f->R4);
    // Only the first four stops are fixed one by one. The check above holds the two extra ones to
    // the visible buttons.
    EXPECT_EQ((std::vector<QWidget*>(besucht.begin(), besucht.begin() + 4)),
              (std::vector<QWidget*>{f->r1, f->R2, f->R3, f->R4}));
    // In an exclusive group of Qt buttons an arrow key also checks the button it reaches, so a
    // hidden choice could be switched on unseen.
    EXPECT_FALSE(f->R5->isChecked());
}

TEST(Layout, Schriften) {
    auto f = neuesFenster();
    const QString familie = f->font().family();
    // Either family passes, as Verdana is not installed on every system. Sizes are asked for in
    // pixels, because a size in points would depend on the screen's resolution.
    EXPECT_TRUE(familie == "Verdana" || familie == "DejaVu Sans") << familie.toStdString();
    EXPECT_EQ(f->font().pixelSize(), 12);
    EXPECT_EQ(f->P5->font().pixelSize(), 11);
    EXPECT_EQ(f->P14->font().pixelSize(), 16);
    EXPECT_TRUE(f->P14->font().bold() && f->P14->font().italic());
    EXPECT_EQ(f->P14->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(f->L2->font().pixelSize(), 12);
    EXPECT_EQ(f->L6->font().pixelSize(), 11);
    EXPECT_EQ(f->M2->font().pixelSize(), 11);
    EXPECT_EQ(f->P17->palette().color(QPalette::Window), QColor(240, 240, 240));
    // One label captions two fields, Rx1 and rx2, which a screen reader hears under separate
    // names.
    EXPECT_EQ(f->L6->Caption(), "Verzögerung    Schrittweite");
    EXPECT_EQ(f->P16->Caption(), "Beschreibung");
}

TEST(Bilder, Schaltbild) {
    const QImage b = schaltbild();
    // QImage gives no usable value for a pixel outside it, so a wrong size must end the test
    // before the table is read.
    ASSERT_EQ(b.size(), QSize(108, 72));
    // QRgb is 0xAARRGGBB, so the leading FF also demands that the pixel is opaque. The table pairs
    // points on a line with points just beside it, which makes a small shift show. Resistor and U
    // are read in neighbouring columns, 83 and 84 or 13 and 14, because odd and even columns
    // differ in colour there.
    const QRgb w = 0xFFFFFFFF, s = 0xFF000000, blau = 0xFF0000FF;
    struct Fall {
        const char* was;
        int x, y;
        QRgb farbe;
    } faelle[] = {
        {"linker Draht", 6, 20, s},
        {"Klemme oben", 6, 31, s},
        {"in der Klemme", 6, 33, w},
        {"Klemme links", 4, 33, s},
        {"Ecke der Klemme", 4, 31, w},
        {"Klemme unten", 8, 40, s},
        {"oberer Draht", 20, 16, s},
        {"Kondensatorluecke", 46, 16, w},
        {"Platte links", 39, 7, s},
        {"Platte rechts", 53, 24, s},
        {"Widerstandsrand", 82, 29, s},
        {"Widerstand ungerade", 83, 30, 0xFF668066},
        {"Widerstand gerade", 84, 30, 0xFF998099},
        {"rechter Draht", 88, 20, s},
        {"unterer Draht", 16, 66, s},
        {"Spulenluecke", 17, 66, w},
        {"Spulenende", 72, 66, s},
        {"Bogen oben", 25, 54, s},
        {"ueber dem Bogen", 25, 53, w},
        {"Fuesse beruehren sich", 34, 65, s},
        {"Fuesse beruehren sich", 35, 65, s},
        {"U ungerade", 13, 26, 0xFF000066},
        {"U gerade", 14, 26, 0xFF000099},
        {"C", 57, 2, blau},
        {"R", 97, 38, blau},
        {"L", 42, 62, blau},
        {"L unten", 48, 71, blau},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.was << " " << f.x << "," << f.y);
        EXPECT_EQ(b.pixel(f.x, f.y), f.farbe);
    }
}

TEST(Bilder, GlypheUndSymbol) {
    const QImage g = glyphe();
    ASSERT_EQ(g.size(), QSize(20, 20));
    EXPECT_EQ(qAlpha(g.pixel(0, 0)), 0);  // silver stays transparent
    EXPECT_EQ(g.pixel(9, 2), 0xFF000000);
    EXPECT_EQ(g.pixel(18, 10), 0xFF000000);
    EXPECT_EQ(g.pixel(15, 4), 0xFF0000FF);  // crest upper right
    EXPECT_EQ(g.pixel(3, 16), 0xFF0000FF);  // trough lower left
    // QIcon may hand out a smaller pixmap than the one asked for, hence the check of its size.
    const QImage symbol = programmsymbol().pixmap(64, 64).toImage();
    EXPECT_EQ(symbol.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(symbol.pixel(0, 0)), 0);
    const QRgb mitte = symbol.pixel(32, 20);
    EXPECT_GT(qRed(mitte), qBlue(mitte));  // orange and brown
}
}  // namespace

namespace {
// What a screen reader hears: every control named in German after its caption, and the
// diagram's value table as text that follows every redraw.
TEST(Bildschirmleser, NamenUndTabellentext) {
    auto f = neuesFenster();
    struct Fall {
        QWidget* w;
        const char* name;
    } faelle[] = {{f->TB1, "R (Ohm)"},
                  {f->TB2, "C (µF)"},
                  {f->TB3, "L (mH)"},
                  {f->TB4, "f (Hz)"},
                  {f->s13, "R (Ohm) höher oder niedriger"},
                  {f->Rx4, "f (Hz) höher oder niedriger"},
                  {f->Rx1, "Verzögerung"},
                  {f->rx2, "Schrittweite"},
                  {f->D2, "Simulation"},
                  {f->CB2, "Kondensator"},
                  {f->r1, "R ändern"},
                  {f->PaintBox1, "Zeigerdiagramm"}};
    for (const auto& fall : faelle) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(fall.w);
        ASSERT_NE(a, nullptr);
        // The names hold letters such as ö and µ, which take more than one byte in UTF-8, so they
        // are decoded before the comparison.
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(fall.name));
    }
    QAccessibleInterface* tb1 = QAccessible::queryAccessibleInterface(f->TB1);
    ASSERT_NE(tb1->valueInterface(), nullptr);
    EXPECT_EQ(tb1->valueInterface()->currentValue().toInt(), 100);

    QAccessibleInterface* bild = QAccessible::queryAccessibleInterface(f->PaintBox1);
    const QStringList zeilen = bild->text(QAccessible::Description).split('\n');
    // Ends the test before the lines are read by index if the table has another length.
    ASSERT_EQ(zeilen.size(), 15);
    EXPECT_EQ(zeilen[0], QStringLiteral("Scheitelwerte"));
    EXPECT_EQ(zeilen[1], QStringLiteral("Spannung Ug: 10 V"));
    // With R 100 Ω, C 50 µF, L 60 mH and f 50 Hz, XL - XC = 18,850 - 63,662 = -44,812 Ω, and
    // arctan(-44,812 / 100) = -24,138°.
    EXPECT_TRUE(zeilen.contains(QStringLiteral("Phasenwinkel: -24,138 °")));
    // The interface fetched before the change is asked again, so its description has to reflect
    // the present value of R and not the text read earlier.
    f->TB1->setPosition(200);
    EXPECT_TRUE(bild->text(QAccessible::Description)
                    .split('\n')
                    .contains(QStringLiteral("Widerstand R: 200 V/A")));
}
}  // namespace

namespace {
// The diagram is reached by Tab (a screen reader then reads its table) and shows the
// focus as a frame on the screen, not in its picture; the spin buttons are buttons.
TEST(Bildschirmleser, DiagrammPerTabUndKnopfrolle) {
    auto f = neuesFenster();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    EXPECT_EQ(QApplication::focusWidget(), f->TB1);  // the focus starts on a control
    auto bild = [&] {
        // QImage's == compares the pixel format too, so the grab is converted before it is held
        // against the window's own picture.
        return f->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(bild(), f->bild());
    // Reihe is the stop before the diagram in the Tab order, so a single press is enough.
    f->Reihe->setFocus();
    QTest::keyClick(f->Reihe, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), f->PaintBox1);
    const QImage mitRahmen = bild();
    EXPECT_NE(mitRahmen.pixel(1, 300), f->bild().pixel(1, 300));  // the frame on its edge
    // A point on the middle row, 672 / 2 = 336, and far from the edges: the frame must leave it
    // alone.
    EXPECT_EQ(mitRahmen.pixel(137, 336), f->bild().pixel(137, 336));
    // Taken while the diagram still has the focus. The grab after the focus has left must equal
    // it, so the frame may neither get into the picture nor stay on the screen.
    const QImage ohne = f->bild();
    QTest::keyClick(f->PaintBox1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f->TB1);
    EXPECT_EQ(bild(), ohne);
    for (QWidget* knopf : {static_cast<QWidget*>(f->s13), static_cast<QWidget*>(f->Rx4)})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(knopf)->role(), QAccessible::Button);
}
}  // namespace

namespace {
// WCAG's contrast ratio of two colours, 1 to 21.
double kontrast(QColor a, QColor b) {
    auto hell = [](QColor c) {
        auto kanal = [](double v) {
            // Undoes the sRGB curve, which is a straight line near black and a power above it.
            // Grey 128 is 0.502 and becomes about 0.216; against white that gives 1.05 / 0.266,
            // about 3.9, too little for the 4.5 asked for below.
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
    };
    // The 0.05 keeps black from causing a division by zero and sets the upper end: white on black
    // is 1.05 / 0.05 = 21. With the larger value on top, the order of the two colours does not
    // matter.
    const double x = hell(a) + 0.05, y = hell(b) + 0.05;
    return std::max(x, y) / std::min(x, y);
}

// The text in a part of the window against its ground: the ground the colour most of
// its pixels have, the text the pixel that stands out most from it.
double textkontrast(const QImage& b, QRect teil) {
    // The part must lie inside the picture and hold at least one pixel, since the most frequent
    // colour is taken from this map. QRect's bottom() and right() still belong to the rectangle,
    // hence the <= in the loops.
    std::map<QRgb, int> anzahl;
    for (int y = teil.top(); y <= teil.bottom(); ++y)
        for (int x = teil.left(); x <= teil.right(); ++x) ++anzahl[b.pixel(x, y)];
    const QColor grund = std::max_element(anzahl.begin(), anzahl.end(), [](auto& p, auto& q) {
                             return p.second < q.second;
                         })->first;
    // 1 is the ratio of a colour to itself, so a part in which no text shows gives 1. Blended
    // pixels at the edges of letters do not lower the result, because the largest ratio counts.
    double k = 1;
    for (const auto& [farbe, n] : anzahl) k = std::max(k, kontrast(QColor(farbe), grund));
    return k;
}

// A desktop's palette from its main colours, as a theme gives them.
QPalette palette(QColor fenster, QColor text, QColor feld, QColor knopf) {
    // The shades for edges are derived from the button's colour. Black stays black in all of them,
    // as lighter() and darker() scale the brightness.
    QPalette p(text, knopf, knopf.lighter(150), knopf.darker(150), knopf.darker(120), text, text,
               feld, fenster);
    // This constructor has no parameter of its own for the text on buttons.
    p.setColor(QPalette::ButtonText, text);
    return p;
}

// Whatever the desktop's colours, light, dark, of high contrast in light on black
// (HighContrastInverse), or Adwaita-Dark's style (Debian's adwaita-qt6) with its own, the
// panel's captions, values, boxes, number fields and description read against their
// ground (WCAG's 4.5:1 at the least), and the diagram is the same picture.
TEST(Farben, PanelLesbarInJedemFarbschema) {
    // Palette and style belong to the whole application, so they are noted here and put back for
    // the tests that follow. The style is kept by name because setStyle() deletes the style object
    // it replaces.
    const QPalette desktop = QApplication::palette();
    const QString stil = QApplication::style()->name();
    const QImage startbild = QImage(QStringLiteral(PHASEN_TESTDATEN "/startbild.png"))
                                 .convertToFormat(QImage::Format_RGB32);
    struct Fall {
        const char* name;
        QPalette farben;
        const char* stil = nullptr;  // nullptr: the desktop's
    } const faelle[] = {
        {"hell, wie der Desktop", desktop},
        {"dunkel", palette(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec),
                           QColor(0x2d, 0x2d, 0x2d), QColor(0x3a, 0x3a, 0x3a))},
        {"hoher Kontrast, hell auf schwarz", palette(Qt::black, Qt::white, Qt::black, Qt::black)},
        {"Adwaita-Dark", {}, "Adwaita-Dark"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        if (fall.stil) {
            // create() returns null for a style that is not installed. setStyle() then takes
            // ownership, so the test must not delete the object.
            QStyle* s = QStyleFactory::create(QString::fromLatin1(fall.stil));
            ASSERT_NE(s, nullptr) << "the style comes with adwaita-qt6 (scripts/setup.sh alles)";
            QApplication::setStyle(s);
            QApplication::setPalette(s->standardPalette());
        } else {
            QApplication::setPalette(fall.farben);
        }
        // Built only after style and palette are set, so that the window starts under the scheme
        // being tested.
        auto f = neuesFenster();
        // Gives the description something to read; an empty field of one colour would have a
        // contrast of 1.
        f->M2->Add(QStringLiteral("Text der Beschreibung"));
        const QImage b = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Turns a widget's own coordinates into the window's, as the grab shows the window as a
        // whole.
        auto ort = [&](QWidget* w, QRect r) {
            return QRect(w->mapTo(f.get(), r.topLeft()), r.size());
        };
        std::vector<std::pair<QString, QRect>> texte;
        // Hidden controls are left out here and below, since the grab would show something else in
        // their place.
        for (Label* l : {f->L2, f->L7, f->L3, f->L8, f->L9, f->L10, f->L11, f->L12, f->L6})
            if (l->isVisibleTo(f.get())) texte.emplace_back(l->text(), ort(l, l->rect()));
        for (QAbstractButton* k : std::initializer_list<QAbstractButton*>{
                 f->CB1, f->CB2, f->CB3, f->CB4, f->CB5, f->CB6, f->Reihe, f->Parallel, f->r1,
                 f->R2, f->R3, f->R4, f->R5, f->R6, f->r7}) {
            if (!k->isVisibleTo(f.get()) || k->text().isEmpty()) continue;
            QStyleOptionButton o;
            o.initFrom(k);
            o.text = k->text();
            const bool kasten = qobject_cast<QCheckBox*>(k);
            // Only the caption's part is measured. With the box or the circle included, its
            // outline could stand out enough to hide a caption that cannot be read.
            texte.emplace_back(k->text(), ort(k, k->style()->subElementRect(
                                                     kasten ? QStyle::SE_CheckBoxContents
                                                            : QStyle::SE_RadioButtonContents,
                                                     &o, k)));
        }
        for (SpinEdit* s : {f->Rx1, f->rx2})
            if (auto* zeile = s->findChild<QLineEdit*>())
                texte.emplace_back(s->text(), ort(zeile, zeile->rect()));
        texte.emplace_back("Beschreibung", ort(f->P16, f->P16->rect()));
        texte.emplace_back("der Text der Beschreibung",
                           ort(f->M2->viewport(), f->M2->viewport()->rect()));
        // Keeps the test from passing because nearly everything was skipped.
        EXPECT_GT(texte.size(), 15u);
        for (const auto& [text, teil] : texte)
            EXPECT_GE(textkontrast(b, teil), 4.5) << text.toStdString();
        EXPECT_EQ(f->bild().convertToFormat(QImage::Format_RGB32), startbild);
        if (fall.stil) QApplication::setStyle(stil);
    }
    QApplication::setPalette(desktop);
}
}  // namespace

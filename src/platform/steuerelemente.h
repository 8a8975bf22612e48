// The simple controls of the window, each with the few properties and events the
// program uses under the names it uses.
#pragma once
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

class QPainter;
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ereignis.h"
#include "platform/zeilenliste.h"

// A label sized to its text, drawn on its parent's colour. It can name controls for
// screen readers: each takes the caption, without a closing "=", plus its own addition.
class Label : public QLabel {
  public:
    Label(QWidget* eltern, QPoint ort);
    void setCaption(const QString& text);
    QString Caption() const { return caption; }
    void benennt(QWidget* steuerelement, const QString& zusatz = {});
    // At most this wide from now on: a longer caption ends in "…" and is whole in its
    // tooltip and in the names it gives, instead of running under what stands right of it.
    void begrenzen(int breite);

  protected:
    void changeEvent(QEvent* e) override;  // a new font shortens anew

  private:
    QString caption;
    int hoechstens = QWIDGETSIZE_MAX;
    std::vector<std::pair<QWidget*, QString>> benannte;
};

// OnClick on every change of the check mark, by a click or from code.
class CheckBox : public QCheckBox {
  public:
    CheckBox(QWidget* eltern, QRect ort);
    bool Checked() const { return isChecked(); }
    void setCaption(const QString& t) { setText(t); }
    Ereignis OnClick;
};

// The buttons of one parent exclude each other. OnClick only for the button that
// becomes checked, not for those unchecked thereby nor for a click on the checked one.
class RadioButton : public QRadioButton {
  public:
    RadioButton(QWidget* eltern, QRect ort);
    bool Checked() const { return isChecked(); }
    void setCaption(const QString& t) { setText(t); }
    Ereignis OnClick;
};

// Space, Return and Enter press it when it has the focus.
class Button : public QPushButton {
  public:
    Button(QWidget* eltern, QRect ort, const QString& caption);
    void setCaption(const QString& t) { setText(t); }
    QString Caption() const { return text(); }
    Ereignis OnClick;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// A number field changed only by its arrows and the Up and Down keys, by 1 within
// MinValue..MaxValue: no typing, no Page keys, no wheel, no menu. OnChange when the
// shown value changes.
class SpinEdit : public QDoubleSpinBox {
  public:
    SpinEdit(QWidget* eltern, QRect ort, int minimum, int maximum, int wert);
    double Value() const { return value(); }
    Ereignis OnChange;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    double gemeldet;  // the value OnChange last reported, or the first one
};

// Read-only, word-wrapped text without scroll bars, skipped by the Tab key. A line with a
// word wider than the memo, or a very long one, is shown as rows of our own breaking, one
// block each: Qt lays out a block whole, and a long word at a cost that grows with the
// square of its length, where rows cost only those shown.
class Memo : public QPlainTextEdit {
  public:
    Memo(QWidget* eltern, QRect ort);
    void Clear();
    void Add(const QString& zeile);
    const QStringList& Lines() const { return zeilen; }

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void zeigen(const QString& zeile);
    void neuZeigen();            // every line again, for a new width or font
    qreal zeilenbreite() const;  // what a row may take, a scroll bar beside it
    qreal gezeigtBei = -1;       // the width the rows were broken for
    QStringList zeilen;
    QHash<char16_t, qreal> breiten;  // of single letters in the font, as measured
};

// Hidden holder of text lines.
class ListBox : public QWidget {
  public:
    ListBox(QWidget* eltern, QRect ort);
    Zeilenliste Items;
};

// Hidden holder of a picture.
class Image : public QWidget {
  public:
    Image(QWidget* eltern, QRect ort, const QImage& bild);
    const QImage& Picture() const { return bild; }

  private:
    QImage bild;
};

// Shows a finished image; the program draws only into that image, or, where the
// window's own image allows, straight into that one: `zeichneIn` gets the part of it
// under the box, at the device's resolution, and returns false where it cannot draw
// there. That saves copying a whole frame each time the screen is painted.
// Screen readers get `vorlesetext` as its description, a buffer the drawing refills
// without allocating. OnPaint comes before the finished image is painted, OnLesen
// before the description is read, so that either can be brought up to date first.
class PaintBox : public QWidget {
  public:
    explicit PaintBox(QWidget* eltern);
    void zeige(const QImage* bild) { gezeigt = bild; }
    std::string vorlesetext;
    std::function<bool(QImage& ziel)> zeichneIn;
    Ereignis OnPaint, OnLesen;
    void vorgelesen();  // the text changed: tell a listening screen reader
    // A click, or a drag, with the left button at that place [logical px]; a key pressed
    // while the box has the focus (true: it was taken).
    std::function<void(QPointF)> OnZeigen;
    std::function<bool(int taste)> OnTaste;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

  private:
    bool direkt(QPainter& p, const QPaintEvent& e);
    const QImage* gezeigt = nullptr;
};

// A flat button with a glyph.
class SpeedButton : public QToolButton {
  public:
    SpeedButton(QWidget* eltern, QRect ort, const QImage& glyphe);
};

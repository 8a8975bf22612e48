#include "platform/steuerelemente.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include "platform/farben.h"

// A label without a caption is nothing to see or to read: hidden until it has one.
Label::Label(QWidget* eltern, QPoint ort) : QLabel(eltern) {
    setTextFormat(Qt::PlainText);
    move(ort);
    resize(0, 0);
    hide();
}

void Label::setCaption(const QString& text) {
    caption = text;
    const QString gekuerzt = fontMetrics().elidedText(text, Qt::ElideRight, hoechstens);
    setText(gekuerzt);
    setToolTip(gekuerzt == text ? QString() : text);
    adjustSize();
    setHidden(text.isEmpty());
    QString name = text.trimmed();
    if (name.endsWith(QLatin1Char('='))) name.chop(1);
    name = name.trimmed();
    for (const auto& [w, zusatz] : benannte) w->setAccessibleName(name + zusatz);
}

void Label::benennt(QWidget* steuerelement, const QString& zusatz) {
    benannte.emplace_back(steuerelement, zusatz);
    setCaption(caption);
}

void Label::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange && hoechstens < QWIDGETSIZE_MAX) setCaption(caption);
}

void Label::begrenzen(int breite) {
    hoechstens = breite;
    setCaption(caption);
}

CheckBox::CheckBox(QWidget* eltern, QRect ort) : QCheckBox(eltern) {
    setGeometry(ort);
    wieAufUnseremGrund(this);
    connect(this, &QCheckBox::toggled, this, [this] { ausloesen(OnClick, this); });
}

RadioButton::RadioButton(QWidget* eltern, QRect ort) : QRadioButton(eltern) {
    setGeometry(ort);
    wieAufUnseremGrund(this);
    connect(this, &QRadioButton::toggled, this, [this](bool an) {
        if (an) ausloesen(OnClick, this);
    });
}

Button::Button(QWidget* eltern, QRect ort, const QString& caption) : QPushButton(caption, eltern) {
    setGeometry(ort);
    connect(this, &QPushButton::clicked, this, [this] { ausloesen(OnClick, this); });
}

// Outside a dialog Qt leaves Return to the default button; here it presses this one.
void Button::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat())
        return click();
    QPushButton::keyPressEvent(e);
}

SpinEdit::SpinEdit(QWidget* eltern, QRect ort, int minimum, int maximum, int wert)
    : QDoubleSpinBox(eltern) {
    setGeometry(ort);
    setDecimals(0);
    setRange(minimum, maximum);
    setSingleStep(1);
    setValue(wert);
    setFrame(false);
    lineEdit()->setReadOnly(true);  // typing refused; arrows and Up/Down still step
    setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    setzeGrund(this, QPalette::Base, hellgrau);
    gemeldet = value();
    // Return makes the spin box announce its value again: pass on only a real change.
    connect(this, &QDoubleSpinBox::valueChanged, this, [this](double wert) {
        if (wert == gemeldet) return;
        gemeldet = wert;
        ausloesen(OnChange, this);
    });
}

void SpinEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown) return e->ignore();
    QDoubleSpinBox::keyPressEvent(e);
}

void SpinEdit::wheelEvent(QWheelEvent* e) { e->ignore(); }

Memo::Memo(QWidget* eltern, QRect ort) : QPlainTextEdit(eltern) {
    setGeometry(ort);
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);  // a long description can be read on
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setzeGrund(this, QPalette::Base, hellgrau);
    document()->setDocumentMargin(0);
}

void Memo::Clear() {
    zeilen.clear();
    clear();
}

void Memo::Add(const QString& zeile) {
    zeilen.append(zeile);
    zeigen(zeile);
}

// Rows of our own only where Qt's wrapping would cost: a word to break, or more rows
// than any screen shows. Any other line is Qt's, wrapped as it always was.
void Memo::zeigen(const QString& zeile) {
    constexpr qsizetype meisteZeilen = 200;
    const QFontMetricsF metrik(font());
    const auto messen = [&](QStringView z) {
        if (z.size() != 1) return metrik.horizontalAdvance(z.toString());
        const auto da = breiten.constFind(z.front().unicode());
        if (da != breiten.constEnd()) return *da;
        return *breiten.insert(z.front().unicode(), metrik.horizontalAdvance(z.front()));
    };
    gezeigtBei = zeilenbreite();
    const Umbruch u = zeileUmbrechen(zeile, gezeigtBei, messen);
    appendPlainText(u.imWort || u.zeilen.size() > meisteZeilen ? u.zeilen.join(QChar('\n'))
                                                               : zeile);
}

void Memo::neuZeigen() {
    clear();
    for (const QString& z : std::as_const(zeilen)) zeigen(z);
    moveCursor(QTextCursor::Start);
}

// The rows are broken narrower by the scroll bar that a long text brings, and by the
// cursor's pixel Qt keeps at a row's end.
qreal Memo::zeilenbreite() const {
    const int leiste =
        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    return std::max<qreal>(
        1, maximumViewportSize().width() - leiste - 2 * document()->documentMargin() - 1);
}

void Memo::resizeEvent(QResizeEvent* e) {
    QPlainTextEdit::resizeEvent(e);
    if (!zeilen.isEmpty() && zeilenbreite() != gezeigtBei) neuZeigen();
}

void Memo::changeEvent(QEvent* e) {
    QPlainTextEdit::changeEvent(e);
    if (e->type() != QEvent::FontChange && e->type() != QEvent::StyleChange) return;
    breiten.clear();  // the widths of the new font
    if (!zeilen.isEmpty()) neuZeigen();
}

ListBox::ListBox(QWidget* eltern, QRect ort) : QWidget(eltern) {
    setGeometry(ort);
    hide();
}

Image::Image(QWidget* eltern, QRect ort, const QImage& b) : QWidget(eltern), bild(b) {
    setGeometry(ort);
    hide();
}

namespace {
class ZugangZumBild : public QAccessibleWidget {
  public:
    explicit ZugangZumBild(PaintBox* p) : QAccessibleWidget(p, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Description) return QAccessibleWidget::text(t);
        auto* p = static_cast<PaintBox*>(widget());
        ausloesen(p->OnLesen, p);
        return QString::fromStdString(p->vorlesetext);
    }
};

QAccessibleInterface* zugangZumBild(const QString&, QObject* o) {
    auto* p = dynamic_cast<PaintBox*>(o);
    return p ? new ZugangZumBild(p) : nullptr;
}
}  // namespace

// Reached by Tab, so that a screen reader reads its table; the focus shows as a frame
// over the picture on the screen, never in the picture itself.
PaintBox::PaintBox(QWidget* eltern) : QWidget(eltern) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
    static const bool eingerichtet = (QAccessible::installFactory(zugangZumBild), true);
    (void)eingerichtet;
}

void PaintBox::vorgelesen() {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent e(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&e);
}

void PaintBox::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    if (!direkt(p, *e)) {
        ausloesen(OnPaint, this);
        if (gezeigt) p.drawImage(0, 0, *gezeigt);
    }
    if (!hasFocus()) return;
    p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

// Only for the whole box on a window image of 32-bit pixels that the box covers in
// whole device pixels; anything else (a part exposed, a grab into a pixmap, a
// fractional scale that puts the box between pixels) shows the finished image.
bool PaintBox::direkt(QPainter& p, const QPaintEvent& e) {
    if (!zeichneIn || e.region().rectCount() != 1 || e.rect() != rect()) return false;
    QPaintDevice* geraet = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    if (!geraet || geraet->devType() != QInternal::Image) return false;
    QImage& fenster = *static_cast<QImage*>(geraet);
    const bool format = fenster.format() == QImage::Format_RGB32 ||
                        fenster.format() == QImage::Format_ARGB32_Premultiplied;
    const qreal dpr = devicePixelRatioF();
    const QTransform t = p.deviceTransform();
    const QPointF ursprung = t.map(QPointF(0, 0));
    const QRect ort(ursprung.toPoint(), (QSizeF(size()) * dpr).toSize());
    if (!format || !fenster.isDetached() || t.type() > QTransform::TxScale || t.m11() != dpr ||
        t.m22() != dpr || QPointF(ort.topLeft()) != ursprung || !fenster.rect().contains(ort))
        return false;
    // Opaque pixels read the same in both formats.
    QImage teil(
        const_cast<uchar*>(fenster.constBits()) + ort.y() * fenster.bytesPerLine() + ort.x() * 4,
        ort.width(), ort.height(), fenster.bytesPerLine(), QImage::Format_RGB32);
    teil.setDevicePixelRatio(dpr);
    return zeichneIn(teil);
}

void PaintBox::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && OnZeigen) OnZeigen(e->position());
    QWidget::mousePressEvent(e);
}
void PaintBox::mouseMoveEvent(QMouseEvent* e) {
    if ((e->buttons() & Qt::LeftButton) && OnZeigen) OnZeigen(e->position());
}
void PaintBox::keyPressEvent(QKeyEvent* e) {
    if (!OnTaste || !OnTaste(e->key())) QWidget::keyPressEvent(e);
}

void PaintBox::focusInEvent(QFocusEvent*) { update(); }
void PaintBox::focusOutEvent(QFocusEvent*) { update(); }

SpeedButton::SpeedButton(QWidget* eltern, QRect ort, const QImage& glyphe) : QToolButton(eltern) {
    setGeometry(ort);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setIcon(QPixmap::fromImage(glyphe));
    setIconSize(glyphe.size());
}

#include "app/hilfe.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/katalog.h"
#include "platform/schrift.h"
#include "sitzung/aktionen.h"

namespace {
// The guides as their files say, but for the key lists: those come from the table of
// actions, so the help names the keys the window has.
class Hilfetext : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int typ, const QUrl& name) override {
        const QVariant inhalt = QTextBrowser::loadResource(typ, name);
        if (typ != QTextDocument::MarkdownResource) return inhalt;
        return QString::fromStdString(mitTastenlisten(inhalt.toByteArray().toStdString()));
    }
};

constexpr int bildbreite = 680;  // [logical px] of a picture in the help, in a window of 760

// A heading's anchor as web pages of Markdown name it: small letters, blanks as hyphens,
// punctuation dropped ("Am Projektor: Vergrößern" → "am-projektor-vergrößern").
QString anker(const QString& ueberschrift) {
    QString a;
    for (const QChar c : ueberschrift.toLower())
        if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            a += c;
        else if (c == u' ')
            a += u'-';
    return a;
}
}  // namespace

Hilfefenster::Hilfefenster(QWidget* eltern)
    : QWidget(eltern, Qt::Window),
      text(new Hilfetext(this)),
      suche(new QLineEdit(this)),
      suchstand(new QLabel(this)) {
    Q_INIT_RESOURCE(hilfe);  // the resource lives in a static library
    setWindowTitle(qtext(Text::hilfeTitel));
    setFont(schrift(14));
    resize(760, 640);
    text->setOpenLinks(true);
    text->setOpenExternalLinks(true);
    text->setAccessibleName(qtext(Text::hilfe));
    suche->setPlaceholderText(qtext(Text::suchenStrgF));
    suche->setAccessibleName(qtext(Text::suchen));
    suche->setClearButtonEnabled(true);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(suche, 1);
    leiste->addWidget(suchstand);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(leiste);
    spalte->addWidget(text, 1);

    connect(text, &QTextBrowser::sourceChanged, this, [this] { aufbereiten(); });
    connect(suche, &QLineEdit::returnPressed, this, [this] { suchen(suche->text()); });
    connect(suche, &QLineEdit::textChanged, this, [this] { suchstand->clear(); });
    auto* strgF = new QShortcut(QKeySequence::Find, this);
    connect(strgF, &QShortcut::activated, this, [this] {
        suche->setFocus();
        suche->selectAll();
    });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
}

QUrl Hilfefenster::quelle(const QString& teil) {
    return QUrl(QStringLiteral("qrc:/hilfe/") + teil);
}

void Hilfefenster::zeigen(const QString& teil) {
    if (text->source() != quelle(teil)) text->setSource(quelle(teil), QTextDocument::MarkdownResource);
    show();
    raise();
    activateWindow();
}

bool Hilfefenster::suchen(const QString& gesucht) {
    if (gesucht.isEmpty()) return false;
    bool gefunden = text->find(gesucht);
    if (!gefunden) {  // from the top once more
        text->moveCursor(QTextCursor::Start);
        gefunden = text->find(gesucht);
    }
    suchstand->setText(gefunden ? QString() : qtext(Text::nichtGefunden));
    return gefunden;
}

void Hilfefenster::aufbereiten() {
    for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next()) {
        // The screenshots, taken at 200 %, at the width of the window's text.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment teil = it.fragment();
            if (!teil.charFormat().isImageFormat()) continue;
            QTextImageFormat bild = teil.charFormat().toImageFormat();
            bild.setWidth(bildbreite);
            QTextCursor c(text->document());
            c.setPosition(teil.position());
            c.setPosition(teil.position() + teil.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(bild);
        }
        if (b.blockFormat().headingLevel() == 0) continue;
        QTextCursor c(b);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setAnchor(true);
        f.setAnchorNames({anker(b.text())});
        c.mergeCharFormat(f);
    }
}

// The help: F1 opens it, its text is the guides' Markdown beside the source, every link
// leads somewhere, and Ctrl+F finds.
#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextFragment>

#include <gtest/gtest.h>

#include "app/hilfe.h"
#include "sitzung/aktionen.h"
#include "fenster_hilfe.h"

namespace {
QString alsText(const QString& markdown) {
    QTextDocument d;
    d.setMarkdown(markdown);
    return d.toPlainText();
}

QString gelesen(const QString& datei) {
    QFile f(datei);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
    return QString::fromUtf8(f.readAll());
}

TEST(Hilfe, F1ZeigtDieAnleitungAusDenDocs) {
    auto f = neuesFenster();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QTest::keyClick(f.get(), Qt::Key_F1);
    ASSERT_NE(f->hilfe, nullptr);
    EXPECT_TRUE(f->hilfe->isVisible());
    const struct {
        const char* teil;
        QString quelle;
    } teile[] = {{"anleitung.md", QStringLiteral(PHASEN_QUELLE "/docs/anleitung.md")},
                 {"lektionen.md", QStringLiteral(PHASEN_QUELLE "/docs/lektionen.md")}};
    for (const auto& t : teile) {
        f->hilfe->zeigen(QString::fromUtf8(t.teil));
        EXPECT_EQ(f->hilfe->text->toPlainText(), alsText(gelesen(t.quelle))) << t.teil;
    }
    f->hilfe->zeigen(QStringLiteral("ueber.md"));
    const QString ueber = f->hilfe->text->toPlainText();
    EXPECT_TRUE(ueber.contains(QStringLiteral("Phasenlauf 1.0"))) << ueber.toStdString();
    EXPECT_TRUE(ueber.contains(QStringLiteral("Lizenz")));
}

// Each link of each part: to another part that exists, or to a heading of this one.
TEST(Hilfe, JederVerweisFuehrtZuEinemTeilOderAbschnitt) {
    auto f = neuesFenster();
    Hilfefenster h(f.get());
    int verweise = 0;
    for (const char* teil : {"anleitung.md", "lektionen.md", "ueber.md"}) {
        h.zeigen(QString::fromUtf8(teil));
        QStringList anker, ziele;
        for (QTextBlock b = h.text->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat z = it.fragment().charFormat();
                anker += z.anchorNames();
                if (!z.anchorHref().isEmpty()) ziele += z.anchorHref();
            }
        for (const QString& ziel : ziele) {
            SCOPED_TRACE(teil + (" → " + ziel.toStdString()));
            ++verweise;
            if (!QUrl(ziel).scheme().isEmpty())  // mail and the web open outside
                continue;
            if (ziel.startsWith(u'#'))
                EXPECT_TRUE(anker.contains(ziel.mid(1)));
            else
                EXPECT_TRUE(QFile::exists(Hilfefenster::quelle(ziel).toString().mid(3)));
        }
    }
    EXPECT_GE(verweise, 15);  // the table of contents and the parts' links among them
    // A click on a link to another part shows that part.
    h.zeigen();
    h.text->setSource(h.text->source().resolved(QUrl(QStringLiteral("lektionen.md"))));
    EXPECT_TRUE(h.text->toPlainText().startsWith(QStringLiteral("Eigene Lektionen")));
}

// The guides beside the source list the keys the table of actions has, each under its
// mark, so that they read right where no program shows them.
TEST(Hilfe, DieTastenlistenDerDocsSindDieDerTabelle) {
    for (const char* teil : {"anleitung.md", "seite.md"}) {
        SCOPED_TRACE(teil);
        const QString text = gelesen(QStringLiteral(PHASEN_QUELLE "/docs/") + teil);
        ASSERT_TRUE(text.contains(QStringLiteral("<!-- tasten:")));
        QStringList ohneMarken = text.split(u'\n');
        ohneMarken.removeIf([](const QString& z) { return z.startsWith(u"<!-- tasten:"); });
        EXPECT_EQ(QString::fromStdString(mitTastenlisten(text.toStdString())),
                  ohneMarken.join(u'\n'));
    }
}

TEST(Hilfe, StrgFSucht) {
    auto f = neuesFenster();
    Hilfefenster h(f.get());
    h.zeigen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.isActiveWindow(); }));
    QTest::keyClick(h.text, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(h.suche->hasFocus());
    QTest::keyClicks(h.suche, QStringLiteral("Messcursor"));
    QTest::keyClick(h.suche, Qt::Key_Return);
    EXPECT_EQ(h.text->textCursor().selectedText(), QStringLiteral("Messcursor"));
    const int erster = h.text->textCursor().position();
    QTest::keyClick(h.suche, Qt::Key_Return);  // the next place
    EXPECT_GT(h.text->textCursor().position(), erster);
    EXPECT_FALSE(h.suchen(QStringLiteral("Gleichstrommotor")));
    EXPECT_EQ(h.suchstand->text(), QStringLiteral("nicht gefunden"));
}
}  // namespace

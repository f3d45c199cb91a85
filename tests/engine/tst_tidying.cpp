// The tidying routines on their own: spaces against the pass-by-pass removal, a long pasted text, the
// capital letter on the first code point, and the final mark; then the whole tidying of one Next.
#include "engine/tidying.h"

#include <QTest>

#include <random>

namespace {

// The removal as it is described: drop the first blank of the first pair of blanks, again and again.
QString spacesByPasses(QString text)
{
    // Each round searches again from the start and shortens the text by one character, so the loop
    // ends; three blanks in a row take two rounds. That is slow on long texts, which is why the
    // test with 200,000 characters builds its expected text another way.
    for (;;) {
        const qsizetype p = text.indexOf(QStringLiteral("  "));
        if (p < 0)
            return text;
        text.remove(p, 1);
    }
}

// The routine changes its argument in place; taking the text by value leaves the caller's string
// as it was, for the comparison and the message.
QString spaced(QString text)
{
    spaces(text);
    return text;
}

} // namespace

// Tests each tidying step alone and then the steps together. The blanks are checked against a slow
// reference on random texts and against a long text built from its own answer; the capital and the
// final mark use tables for both the changed text and the returned warning. The last table runs
// the complete tidying, where the order of the steps shows in the result.
class TestTidying : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spacesMatchesThePassByPassRemoval()
    {
        // Blanks are frequent, so that runs of every length meet tabs, line breaks, no-break spaces and
        // letters, at the start and at the end of the text too.
        const QString alphabet = QStringLiteral(u"    a\t\n\u00A0ő");
        // The fixed seed makes the engine give the same numbers in each run, so a failing text can
        // be met again.
        std::mt19937 engine(7);
        // The upper bound is inclusive, hence the size less one. Four of the nine characters are
        // blanks, so a pick is a blank four times in nine.
        std::uniform_int_distribution<int> pick(0, static_cast<int>(alphabet.size()) - 1);
        std::uniform_int_distribution<int> length(0, 40);
        for (int n = 0; n < 5000; ++n) {
            QString text;
            // The length is drawn once, before the loop counts down; 0 is possible, so empty texts
            // are tried too.
            for (int i = length(engine); i > 0; --i)
                text.append(alphabet.at(pick(engine)));
            const QString expected = spacesByPasses(text);
            // QFAIL leaves the method, so the first mismatch ends the test and prints the input,
            // the result and the expected text.
            if (spaced(text) != expected)
                QFAIL(qPrintable(QStringLiteral("\"%1\" gave \"%2\", not \"%3\"").arg(text, spaced(text), expected)));
        }
    }

    void spacesClosesUpALongPastedText_data()
    {
        QTest::addColumn<int>("longestRun");
        QTest::newRow("runs of 1 to 12 blanks") << 12;
        // With runs of one blank there is nothing to close up, and the text must come back
        // unchanged.
        QTest::newRow("single blanks only") << 1;
    }
    void spacesClosesUpALongPastedText()
    {
        QFETCH(int, longestRun);
        // Built from its answer: words with one blank between them, each blank then widened to a run.
        const QString letters = QStringLiteral(u"abcdeéfghiíoóöőuúüű");
        std::mt19937 engine(11);
        std::uniform_int_distribution<int> letter(0, static_cast<int>(letters.size()) - 1);
        std::uniform_int_distribution<int> wordLength(1, 8);
        // The lower bound of 1 keeps a blank before each word, as expected has one there as well.
        std::uniform_int_distribution<int> run(1, longestRun);
        QString pasted;
        QString expected;
        while (pasted.size() < 200'000) {
            const int blanks = run(engine);
            pasted.append(QString(blanks, u' '));
            expected.append(u' ');
            QString word;
            for (int i = wordLength(engine); i > 0; --i)
                word.append(letters.at(letter(engine)));
            pasted.append(word);
            expected.append(word);
        }
        // The text starts and ends with a run, and expected keeps one blank at both ends: this
        // routine closes runs up but does not trim.
        pasted.append(QString(longestRun, u' '));
        expected.append(u' ');

        QString text = pasted;
        spaces(text);
        // The sizes are compared first, so a failure shows two numbers; the QVERIFY after it does
        // not print the long texts.
        QCOMPARE(text.size(), expected.size());
        QVERIFY(text == expected);
    }

    // A text of nothing but blanks is one single run, and it leaves one blank, not an empty
    // string.
    void spacesOnAllBlanks() { QCOMPARE(spaced(QString(200'000, u' ')), QStringLiteral(" ")); }

    void capitalRaisesTheFirstCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("raised");
        QTest::addColumn<bool>("warns");
        // Paired with the line below by position, so the two strings must keep the same length and
        // order.
        const QString lower = QStringLiteral(u"áéíóöőúüű");
        const QString upper = QStringLiteral(u"ÁÉÍÓÖŐÚÜŰ");
        for (int i = 0; i < lower.size(); ++i)
            QTest::addRow("%s", qPrintable(lower.mid(i, 1)))
                << lower.mid(i, 1) + QStringLiteral("k") << upper.mid(i, 1) + QStringLiteral("k") << true;
        QTest::newRow("plain letter, rest untouched")
            << QStringLiteral(u"ők angol fiúk") << QStringLiteral(u"Ők angol fiúk") << true;
        QTest::newRow("capital already") << QStringLiteral(u"Ők") << QStringLiteral(u"Ők") << false;
        QTest::newRow("digit") << QStringLiteral("1 fiú") << QStringLiteral("1 fiú") << false;
        QTest::newRow("mark") << QStringLiteral("-ok") << QStringLiteral("-ok") << false;
        QTest::newRow("tab") << QStringLiteral("\tok") << QStringLiteral("\tok") << false;
        // The capital of ß is the two letters SS in Unicode's full mapping; the letter is left
        // alone, and no warning is given for a text that did not change.
        QTest::newRow("sharp s has no single capital") << QStringLiteral(u"ßa") << QStringLiteral(u"ßa") << false;
        // This letter takes two UTF-16 units. It is raised only if the first code point is read
        // whole, as half of a surrogate pair has no capital.
        QTest::newRow("outside the basic plane")
            << QStringLiteral(u"\U00010428a") << QStringLiteral(u"\U00010400a") << true;
        QTest::newRow("empty") << QString() << QString() << false;
    }
    void capitalRaisesTheFirstCharacter()
    {
        QFETCH(QString, text);
        QFETCH(QString, raised);
        QFETCH(bool, warns);
        // The call changes text in place and returns whether it did, so it has to come before the
        // comparison of the text.
        QCOMPARE(capital(text), warns);
        QCOMPARE(text, raised);
    }

    void fullstopAtTheEnd_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tidied");
        QTest::addColumn<bool>("warns");
        QTest::newRow("blank before ?") << QStringLiteral("Abc ?") << QStringLiteral("Abc?") << false;
        QTest::newRow("blank and mark only") << QStringLiteral(" !") << QStringLiteral("!") << false;
        // Just one blank is taken out before the mark. In the full tidying that is enough, as runs
        // of blanks are closed up as well: "Abc   !" becomes "Abc!" there.
        QTest::newRow("only one blank goes") << QStringLiteral("Abc  .") << QStringLiteral("Abc .") << false;
        QTest::newRow("tab before the mark stays") << QStringLiteral("Abc\t.") << QStringLiteral("Abc\t.") << false;
        QTest::newRow("mark alone") << QStringLiteral("?") << QStringLiteral("?") << false;
        QTest::newRow("blank before a last letter stays")
            << QStringLiteral("Abc d") << QStringLiteral("Abc d.") << true;
        // The last character is a blank and not a mark, so a full stop is added after it. Trailing
        // blanks must therefore be gone before this step in the full tidying.
        QTest::newRow("trailing blank") << QStringLiteral("Abc ") << QStringLiteral("Abc .") << true;
        QTest::newRow("comma is no final mark") << QStringLiteral("Abc,") << QStringLiteral("Abc,.") << true;
        QTest::newRow("empty") << QString() << QStringLiteral(".") << true;
    }
    void fullstopAtTheEnd()
    {
        QFETCH(QString, text);
        QFETCH(QString, tidied);
        QFETCH(bool, warns);
        // True means that a full stop was added; removing a blank before a mark that is already
        // there gives no warning.
        QCOMPARE(fullstop(text), warns);
        QCOMPARE(text, tidied);
    }

    // One press of Next: the sentence that is judged, and which warnings are due.
    void tidyOnNext_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("judged");
        QTest::addColumn<bool>("capitalWarning");
        QTest::addColumn<bool>("fullStopWarning");
        // The outer blanks go, the runs close up, ő is raised and the blank before the full stop
        // is dropped. Only the capital is reported, since changes to blanks give no warning.
        QTest::newRow("blanks everywhere, lower case")
            << QStringLiteral(u"  ők  angol   fiúk .  ") << QStringLiteral(u"Ők angol fiúk.") << true << false;
        QTest::newRow("no full stop") << QStringLiteral(u"Ők angol fiúk") << QStringLiteral(u"Ők angol fiúk.") << false
                                      << true;
        QTest::newRow("right as typed") << QStringLiteral(u"Ők angol fiúk.") << QStringLiteral(u"Ők angol fiúk.")
                                        << false << false;
        QTest::newRow("blanks before the mark")
            << QStringLiteral("Abc   !") << QStringLiteral("Abc!") << false << false;
        QTest::newRow("question") << QStringLiteral("Abc ?") << QStringLiteral("Abc?") << false << false;
        QTest::newRow("mark then full stop") << QStringLiteral("Abc?.") << QStringLiteral("Abc?.") << false << false;
        QTest::newRow("comma") << QStringLiteral("Abc,") << QStringLiteral("Abc,.") << false << true;
        QTest::newRow("empty") << QString() << QStringLiteral(".") << false << true;
        // Nothing is left once the blanks are gone, so this ends like the empty row, with a lone
        // full stop that is judged as the sentence.
        QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral(".") << false << true;
        QTest::newRow("one letter") << QStringLiteral("a") << QStringLiteral("A.") << true << true;
        // The leading blanks have to go before the capital is set; otherwise the first character
        // would be a blank and nothing would be raised.
        QTest::newRow("accented letter after blanks")
            << QStringLiteral(u"  őt") << QStringLiteral(u"Őt.") << true << true;
        QTest::newRow("digit first") << QStringLiteral("1 fiú.") << QStringLiteral("1 fiú.") << false << false;
        QTest::newRow("tab first is no blank")
            << QStringLiteral("\tabc.") << QStringLiteral("\tabc.") << false << false;
        // The two pairs of blanks each shrink to one, but the line break between them keeps them
        // from counting as a single run.
        QTest::newRow("line breaks stay")
            << QStringLiteral("Ab  \r\n  c") << QStringLiteral("Ab \r\n c.") << false << true;
        QTest::newRow("paragraph separator stays")
            << QStringLiteral(u"Ab\u2029c.") << QStringLiteral(u"Ab\u2029c.") << false << false;
    }
    void tidyOnNext()
    {
        QFETCH(QString, typed);
        QFETCH(QString, judged);
        QFETCH(bool, capitalWarning);
        QFETCH(bool, fullStopWarning);
        const Tidied tidied = tidy(typed);
        QCOMPARE(tidied.text, judged);
        QCOMPARE(tidied.capitalWarning, capitalWarning);
        QCOMPARE(tidied.fullStopWarning, fullStopWarning);
    }
};

QTEST_GUILESS_MAIN(TestTidying)
#include "tst_tidying.moc"

// The end of a run and the line after Solution: the rules' short names the summary groups by, the
// summary grouped and cut after 20 items, exercise 4's sentences by their first words, and typed against
// right with the letters or words that differ.
#include "engine/runsummary.h"
#include "engine/typedline.h"
#include "hungarian/diagnosis.h"
#include "lesson06logic/answerkey.h"
#include "lesson06logic/wordbanks.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<WrongItem>)

namespace {

// The short name of the rule a typed answer to item of a word drill breaks.
QString ruleOfWord(int drill, int item, const QString& word, const QString& suffix)
{
    // The pointer is used at once, so drill and item must name an existing row.
    const WordPair* row = wordRow(drill, item);
    // Drill 0 keeps its solution in two parts, which are joined here; the other drills hold it
    // whole in answer.
    const QString solution = drill == 0 ? row->stem.toString() + row->suffix.toString() : row->answer.toString();
    // The typed answer goes in as two parts, the word and the suffix, because some rules look at
    // the word alone: "kort" for "kert" is a changed word whatever suffix follows.
    const std::optional<Diagnosis> d = diagnoseWord(wordItem(drill, item, solution), {word, suffix});
    // An empty result means that no rule was broken. The text in brackets matches no name in the
    // table, so an answer accepted by mistake fails the comparison with a readable message.
    return d ? ruleName(*d) : u"(accepted)"_s;
}

// A typical slip of a learner on noun item of 1/a: the word as shown with a suffix of the other harmony
// (every third item), "k" alone, or "ok" where the plural is just -k.
WrongItem slipOnNoun(int item)
{
    // The row supplies both the word to show and the right suffix, from which a wrong one is
    // derived. Item 0, asztal, falls to the every-third case and gets "ek", a harmony slip; item
    // 8, szék, gets "k" alone and lacks its linking vowel.
    const WordPair* row = wordRow(0, item);
    const QString suffix = row->suffix.toString();
    QString typed = u"k"_s;
    // This case must come before the one for every third item: where the plural is just -k, typing
    // "k" would be right and no slip at all.
    if (suffix == u"k"_s)
        typed = u"ok"_s;
    else if (item % 3 == 0)
        typed = suffix == u"ek"_s || suffix == u"ök"_s ? u"ok"_s : u"ek"_s;
    // The rule is not written down here but comes from the real diagnosis, so the lines expected
    // in cutAfterTwenty depend on the order of the nouns in the word bank and on which rule is
    // found first.
    return {row->shown.toString(), ruleOfWord(0, item, row->shown.toString(), typed)};
}

// Takes items 0 to count - 1 in the order of the drill, which is the order in which the summary
// then meets them. The drill must have at least count rows.
QList<WrongItem> slipsOnNouns(int count)
{
    QList<WrongItem> out;
    for (int item = 0; item < count; ++item)
        out.append(slipOnNoun(item));
    return out;
}

// The underlined parts of a typed line's text.
QStringList underlinedTexts(const TypedLine& t)
{
    // A span counts from the start of the whole line, "You typed: " included, and in UTF-16 units,
    // so mid() can use it unchanged; a surrogate pair is a span of length 2.
    QStringList out;
    for (const TextSpan& span : t.underlined)
        out.append(t.line.mid(span.index, span.length));
    return out;
}

} // namespace

// Covers the way from a wrong answer to the text a learner reads. A diagnosis is turned into a
// short rule name, the summary groups the wrong items by these names and cuts the list, and a
// separate routine compares a typed answer with the right ones. Most tests are tables whose rows
// QtTest feeds to the method named like the _data method; the real word drills supply the nouns,
// so a change in the word bank can change the expected texts.
class tst_runsummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The short names of feedback's rows, from real diagnoses of the word drills' answers.
    void shortNamesOfWordRows_data()
    {
        QTest::addColumn<int>("drill");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("W1 kert, nothing added") << 0 << 15 << u"kert"_s << u""_s << u"nothing typed"_s;
        // Both parts come from the row itself: the shown word, then the whole answer where only an
        // ending belongs.
        QTest::newRow("W1b fa + fák") << 1 << 0 << wordRow(1, 0)->shown.toString()
                                      << wordRow(1, 0)->answer.toString() << u"the word typed twice"_s;
        QTest::newRow("W3 szoba + k") << 0 << 30 << u"szoba"_s << u"k"_s << u"final a or e made long"_s;
        // The plural is kanalak, so "ok" has the wrong linking vowel too. The row fixes which rule
        // wins: the one about the long vowel in the word.
        QTest::newRow("W4 kanál + ok") << 0 << 22 << u"kanál"_s << u"ok"_s << u"long vowel made short"_s;
        QTest::newRow("W5 terem + ek") << 0 << 75 << u"terem"_s << u"ek"_s << u"vowel dropped"_s;
        QTest::newRow("W6 the word changed") << 0 << 15 << u"kort"_s << u"ek"_s << u"the word itself changed"_s;
        // Only the length of the vowel is off, and that is named before any rule about the choice
        // of vowel.
        QTest::newRow("W2 kert + ék") << 0 << 15 << u"kert"_s << u"ék"_s << u"vowel length"_s;
        QTest::newRow("W7 asztal + k") << 0 << 0 << u"asztal"_s << u"k"_s << u"linking vowel missing"_s;
        QTest::newRow("W8 taxi + ok") << 0 << 29 << u"taxi"_s << u"ok"_s << u"no linking vowel after a vowel"_s;
        QTest::newRow("W9 szék + ok") << 0 << 8 << u"szék"_s << u"ok"_s << u"vowel harmony"_s;
        // The suffix "ek" has a front vowel like the word, so harmony in the narrow sense holds;
        // what is wrong is that the vowel is not rounded.
        QTest::newRow("W10a gyümölcs + ek") << 0 << 25 << u"gyümölcs"_s << u"ek"_s << u"rounded vowel"_s;
        // Here "ok" agrees with the back vowel of ház, yet the plural is házak, so the fault is
        // the linking vowel and not harmony.
        QTest::newRow("W10 ház + ok") << 0 << 19 << u"ház"_s << u"ok"_s << u"linking vowel"_s;
        QTest::newRow("W11 3/a város + ből") << 2 << 2 << u"város"_s << u"ből"_s << u"vowel harmony"_s;
        // The vowel of "ből" suits hegy, unlike the row before, so the complaint is about which
        // suffix was chosen.
        QTest::newRow("W12 3/b hegy + ből") << 3 << 52 << u"hegy"_s << u"ből"_s << u"another suffix"_s;
        // An ending that fits none of the special cases must still get a name, since the summary
        // needs a group for it.
        QTest::newRow("W0 other") << 0 << 0 << u"asztal"_s << u"xy"_s << u"other"_s;
        // clang-format on
    }
    void shortNamesOfWordRows()
    {
        QFETCH(int, drill);
        QFETCH(int, item);
        QFETCH(QString, word);
        QFETCH(QString, suffix);
        QFETCH(QString, name);
        QCOMPARE(ruleOfWord(drill, item, word, suffix), name);
    }

    // The summary: each item once, with the rule of its first wrong answer; the groups in the order of
    // their first items, "other" last, whatever came when.
    void summaries_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("expected");
        // Both texts of a summary are held against one expected string: none of these lists is
        // long enough to be cut, so shown and whole have to be equal.
        auto row = [](const char* tag, const RunSummary& s, const QString& expected) {
            QTest::newRow(tag) << s.shown << s.whole << expected;
        };
        const QString harmony = u"vowel harmony"_s;
        const QString longer = u"final a or e made long"_s;
        // clang-format off
        row("the example", runSummary(33, {{u"ház"_s, {}}, {u"szék"_s, harmony}, {u"szoba"_s, longer},
                                          {u"kert"_s, harmony}, {u"lámpa"_s, longer}}),
            u"Run done: all 33 right. Wrong along the way: vowel harmony: szék, kert; final a or e made long: szoba, lámpa; other: ház."_s);
        // Later wrong answers are ignored even when they would say more: kert first comes without
        // a rule and stays under "other", although vowel harmony follows. The harmony group then
        // has no items and does not appear.
        row("an item once, by its first wrong answer", runSummary(33, {{u"szoba"_s, longer}, {u"kert"_s, {}},
                                                                       {u"szoba"_s, harmony}, {u"kert"_s, harmony}}),
            u"Run done: all 33 right. Wrong along the way: final a or e made long: szoba; other: kert."_s);
        // An item named "other" and one with an empty rule end up in the same group. It goes last
        // although szék, its first item, came before ház.
        row("other named so", runSummary(7, {{u"szék"_s, u"other"_s}, {u"ház"_s, harmony}, {u"kert"_s, {}}}),
            u"Run done: all 7 right. Wrong along the way: vowel harmony: ház; other: szék, kert."_s);
        row("no word ever wrong", runSummary(33, {}), u"Run done: all 33 right, none of them ever wrong."_s);
        // Gaps are grouped like words, but each group says "gap" or "gaps" according to its number
        // of items.
        row("the gaps' example", gapSummary(16, {{u"4"_s, harmony}, {u"9"_s, harmony}, {u"12"_s, {}}}),
            u"All 16 gaps done. Wrong along the way: vowel harmony: gaps 4, 9; other: gap 12."_s);
        // Gap 1 is listed twice but counted once, so the singular is due, and its first rule
        // stands.
        row("one gap", gapSummary(10, {{u"1"_s, u"a gap that takes nothing"_s}, {u"1"_s, {}}}),
            u"All 10 gaps done. Wrong along the way: a gap that takes nothing: gap 1."_s);
        row("no gap ever wrong", gapSummary(19, {}), u"All 19 gaps done, none of them ever wrong."_s);
        // clang-format on
    }
    void summaries()
    {
        QFETCH(QString, shown);
        QFETCH(QString, whole);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
        QCOMPARE(whole, expected);
    }

    // A run of 1/a with typical slips: up to 20 words the line names them all; beyond, the first 20 in
    // the order of the groups and "and 5 more", the whole list being kept for the tool tip.
    void cutAfterTwenty_data()
    {
        // This is the number of wrong items, while the 33 in the texts is passed in separately and
        // does not depend on it.
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("whole");
        // clang-format off
        QTest::newRow("15 wrong words") << 15
            << u"Run done: all 33 right. Wrong along the way: vowel harmony: asztal, kulcs, bútor, emelet, hegy; linking vowel missing: bolt, diák, nadrág, fogas, polc, szék, könyv, ing, szekrény, szendvics."_s
            << QString();
        // The groups are put in order before the cut: 8 words under harmony and 12 of the 15
        // without a linking vowel make 20. The 3 left of that group and the 2 with a shortened
        // vowel are the "5 more", so the last group is not named at all.
        QTest::newRow("25 wrong words") << 25
            << u"Run done: all 33 right. Wrong along the way: vowel harmony: asztal, kulcs, bútor, emelet, hegy, kert, erkély, fal; linking vowel missing: bolt, diák, nadrág, fogas, polc, szék, könyv, ing, szekrény, szendvics, kés, egyetem; and 5 more."_s
            << u"Run done: all 33 right. Wrong along the way: vowel harmony: asztal, kulcs, bútor, emelet, hegy, kert, erkély, fal; linking vowel missing: bolt, diák, nadrág, fogas, polc, szék, könyv, ing, szekrény, szendvics, kés, egyetem, ház, toll, ágy; long vowel made short: kanál, híd."_s;
        // The limit is inclusive: 7 and 12 nouns and one item without a rule make exactly 20, and
        // nothing is left out.
        QTest::newRow("20 wrong words, all named") << 20
            << u"Run done: all 33 right. Wrong along the way: vowel harmony: asztal, kulcs, bútor, emelet, hegy, kert, erkély; linking vowel missing: bolt, diák, nadrág, fogas, polc, szék, könyv, ing, szekrény, szendvics, kés, egyetem; other: fake."_s
            << QString();
        // clang-format on
    }
    void cutAfterTwenty()
    {
        QFETCH(int, wrong);
        QFETCH(QString, shown);
        QFETCH(QString, whole);
        // The row with 20 takes 19 nouns and adds a made-up item with no rule, so that the "other"
        // group fills the last place.
        QList<WrongItem> items = slipsOnNouns(wrong == 20 ? 19 : wrong);
        if (wrong == 20)
            items.append({u"fake"_s, {}});
        const RunSummary s = runSummary(33, items);
        QCOMPARE(s.shown, shown);
        // An empty column stands for a line that was not cut, where whole must equal shown.
        QCOMPARE(s.whole, whole.isEmpty() ? shown : whole);
    }

    // The cut comes inside a group of gaps as well, and counts what it leaves out.
    void cutInsideAGroupOfGaps()
    {
        QList<WrongItem> gaps;
        // Only the last gap has a rule. Its group still comes first, because "other" is put last
        // whatever the order of the items.
        for (int gap = 1; gap <= 23; ++gap)
            gaps.append({QString::number(gap), gap == 23 ? u"person"_s : QString()});
        const RunSummary s = gapSummary(23, gaps);
        // Gap 23 takes one of the 20 places, which leaves 19 for the others; 23 - 20 = 3 gaps,
        // namely 20, 21 and 22, are only counted.
        QCOMPARE(
            s.shown,
            u"All 23 gaps done. Wrong along the way: person: gap 23; other: gaps 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19; and 3 more."_s);
        QVERIFY(s.whole.endsWith(
            u"other: gaps 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22."_s));
    }

    // Exercise 4 names a sentence by its first two words and "…", in quotes; more words where two would
    // read alike, the whole sentence (no "…") where it has no more words.
    void sentenceNames_data()
    {
        QTest::addColumn<QStringList>("sentences");
        QTest::addColumn<QStringList>("names");
        // clang-format off
        QTest::newRow("two words") << QStringList{u"A szoba tiszta és világos."_s, u"Ki ez a lány?"_s}
                                   << QStringList{u"\"A szoba …\""_s, u"\"Ki ez …\""_s};
        // Only names that clash grow: the first and the third sentence both start with "Ez a" and
        // take a third word, while "Ez régi" is unique and keeps two.
        QTest::newRow("alike in two words") << QStringList{u"Ez a ház nem drága."_s, u"Ez régi épület."_s, u"Ez a lámpa új?"_s}
                                            << QStringList{u"\"Ez a ház …\""_s, u"\"Ez régi …\""_s, u"\"Ez a lámpa …\""_s};
        // The two read alike for three words, so both go on to the fourth. There the second
        // sentence is complete and keeps its full stop without dots, while the first goes on and
        // loses the comma after "nagy".
        QTest::newRow("one named whole, no comma before the dots")
            << QStringList{u"Az az asztal nagy, de ez kicsi."_s, u"Az az asztal nagy."_s}
            << QStringList{u"\"Az az asztal nagy …\""_s, u"\"Az az asztal nagy.\""_s};
        // Two words are the whole sentence here, so nothing is left for the dots to stand for.
        QTest::newRow("a sentence of two words") << QStringList{u"Ki ez?"_s} << QStringList{u"\"Ki ez?\""_s};
        QTest::newRow("none") << QStringList{} << QStringList{};
        // clang-format on
    }
    void sentenceNames()
    {
        QFETCH(QStringList, sentences);
        QFETCH(QStringList, names);
        // The :: picks the free function; without it the name would mean this test method, which
        // takes no arguments.
        QCOMPARE(::sentenceNames(sentences), names);
    }

    // Typed against right: what differs is underlined, and said for a screen reader.
    void typedAgainstRight_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("solutions");
        // Chooses the unit of comparison and of the spoken positions: words for sentences, letters
        // for single words. Both are counted from 1.
        QTest::addColumn<bool>("byWords");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("underlined");
        QTest::addColumn<QString>("spoken");
        // clang-format off
        QTest::newRow("a short vowel for a long one") << u"szobak"_s << QStringList{u"szobák"_s} << false
            << u"You typed: szobak."_s << QStringList{u"a"_s} << u"You typed: szobak. It differs at letter 5."_s;
        QTest::newRow("a wrong linking vowel") << u"házok"_s << QStringList{u"házak"_s} << false
            << u"You typed: házok."_s << QStringList{u"o"_s} << u"You typed: házok. It differs at letter 4."_s;
        // Either o could be the extra one; the later of the two equal letters is marked, hence
        // letter 8 and not 7.
        QTest::newRow("a letter too many") << u"asztalook"_s << QStringList{u"asztalok"_s} << false
            << u"You typed: asztalook."_s << QStringList{u"o"_s} << u"You typed: asztalook. It differs at letter 8."_s;
        QTest::newRow("two places") << u"kések"_s << QStringList{u"kasok"_s} << false
            << u"You typed: kések."_s << QStringList{u"é"_s, u"e"_s} << u"You typed: kések. It differs at letters 2 and 4."_s;
        // The typed text is a true beginning of the answer, so there is no wrong letter to
        // underline. Only the spoken text tells where something is missing, by the last letter
        // before it.
        QTest::newRow("cut short: nothing typed is wrong") << u"kulcso"_s << QStringList{u"kulcsok"_s} << false
            << u"You typed: kulcso."_s << QStringList{} << u"You typed: kulcso. It differs after letter 6."_s;
        // With no typed letter before the missing one, the place is given as "at letter 1" instead
        // of "after" a letter.
        QTest::newRow("the first letter missing") << u"sztal"_s << QStringList{u"asztal"_s} << false
            << u"You typed: sztal."_s << QStringList{} << u"You typed: sztal. It differs at letter 1."_s;
        // Both answers are one letter away and would mark the same place, so the line does not
        // depend on which is taken.
        QTest::newRow("the nearer of two answers") << u"fotelök"_s << QStringList{u"fotelok"_s, u"fotelek"_s} << false
            << u"You typed: fotelök."_s << QStringList{u"ö"_s} << u"You typed: fotelök. It differs at letter 6."_s;
        // Against fotelok two changes are needed, against fotelek only the extra k, so the second
        // answer is used for the marks.
        QTest::newRow("nearer is the second") << u"fotelekk"_s << QStringList{u"fotelok"_s, u"fotelek"_s} << false
            << u"You typed: fotelekk."_s << QStringList{u"k"_s} << u"You typed: fotelekk. It differs at letter 8."_s;
        // The accent and its e count as one letter, which makes the wrong o letter 5 and not 6.
        // The pair is still marked as different from the single character é, since the two are not
        // treated as equal.
        QTest::newRow("a letter with a combining accent is one") << u"sze\u0301kok"_s << QStringList{u"székek"_s} << false
            << u"You typed: sze\u0301kok."_s << QStringList{u"e\u0301"_s, u"o"_s}
            << u"You typed: sze\u0301kok. It differs at letters 3 and 5."_s;
        // The sign takes two UTF-16 units but is one letter: the span covers both, and the
        // position stays 4.
        QTest::newRow("a pair of surrogates is one") << u"ház\U0001F600ak"_s << QStringList{u"házak"_s} << false
            << u"You typed: ház\U0001F600ak."_s << QStringList{u"\U0001F600"_s}
            << u"You typed: ház\U0001F600ak. It differs at letter 4."_s;
        // The h at the end matches the h of ház, so letters 1 to 7 differ; five positions are
        // spoken and the other 2 counted.
        QTest::newRow("many letters") << u"qqqqqqqh"_s << QStringList{u"ház"_s} << false
            << u"You typed: qqqqqqqh."_s << QStringList{u"qqqqqqq"_s}
            << u"You typed: qqqqqqqh. It differs at letters 1, 2, 3, 4, 5 and 2 more."_s;
        // The line is plain text with nothing escaped, and all 8 characters are compared as typed:
        // 5 positions named and 3 counted.
        QTest::newRow("markup is text") << u"<b>&amp;"_s << QStringList{u"ház"_s} << false
            << u"You typed: <b>&amp;."_s << QStringList{u"<b>&amp;"_s}
            << u"You typed: <b>&amp;. It differs at letters 1, 2, 3, 4, 5 and 3 more."_s;
        // By words, the whole word is underlined together with its full stop, even when a single
        // letter in it is wrong.
        QTest::newRow("a sentence: the word that differs") << u"Ezek régi épülétek."_s << QStringList{u"Ezek régi épületek."_s}
            << true << u"You typed: Ezek régi épülétek."_s << QStringList{u"épülétek."_s}
            << u"You typed: Ezek régi épülétek. It differs at word 3."_s;
        QTest::newRow("a sentence: two words") << u"Ez régi épület."_s << QStringList{u"Ezek régi épületek."_s}
            << true << u"You typed: Ez régi épület."_s << QStringList{u"Ez"_s, u"épület."_s}
            << u"You typed: Ez régi épület. It differs at words 1 and 3."_s;
        // The missing word lies between two right ones, so nothing is underlined and the place is
        // named by the word before it.
        QTest::newRow("a sentence: a word missing") << u"Ezek épületek."_s << QStringList{u"Ezek régi épületek."_s}
            << true << u"You typed: Ezek épületek."_s << QStringList{}
            << u"You typed: Ezek épületek. It differs after word 1."_s;
        // A closing mark belongs to its word, so a wrong mark makes the last word differ.
        QTest::newRow("a sentence: the question mark missing") << u"Kik ezek a lányok."_s
            << QStringList{u"Kik ezek a lányok?"_s} << true << u"You typed: Kik ezek a lányok."_s
            << QStringList{u"lányok."_s} << u"You typed: Kik ezek a lányok. It differs at word 4."_s;
        // With no difference, the spoken text is just the line, with no sentence about a place
        // added.
        QTest::newRow("the answer itself") << u"házak"_s << QStringList{u"házak"_s} << false
            << u"You typed: házak."_s << QStringList{} << u"You typed: házak."_s;
        // clang-format on
    }
    void typedAgainstRight()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, solutions);
        QFETCH(bool, byWords);
        QFETCH(QString, line);
        QFETCH(QStringList, underlined);
        QFETCH(QString, spoken);
        const TypedLine t = typedLine(typed, solutions, byWords);
        QCOMPARE(t.line, line);
        QCOMPARE(underlinedTexts(t), underlined);
        QCOMPARE(t.spoken, spoken);
    }

    // A pasted text far longer than any answer still gets its line, quickly, with what differs inside it.
    void aVeryLongAnswer()
    {
        // The text has 200,003 characters against an answer of 5.
        const QString typed = QString(200'000, u'x') + u"ház"_s;
        const TypedLine t = typedLine(typed, {u"házak"_s}, false);
        QCOMPARE(t.line, u"You typed: "_s + typed + u"."_s);
        QVERIFY(!t.underlined.isEmpty());
        // "You typed: " takes 11 characters and the closing full stop one, so each span has to lie
        // between them, inside the typed text itself.
        for (const TextSpan& span : t.underlined)
            QVERIFY(span.index >= 11 && span.index + span.length <= t.line.size() - 1);
    }
};

// The guiless main sets up a QCoreApplication only, so the tests run without a display and must
// not create widgets.
QTEST_GUILESS_MAIN(tst_runsummary)
#include "tst_runsummary.moc"

// The Feedback line and the mark in the box, in every exercise window as a learner meets them: a wrong
// answer shows its line and its place once the wrong-answer box has been closed, both go when the box
// changes; the progress through a whole run and the summary at its end; an empty line before Start and
// after a change of variant; and what assistive technology reads (the offscreen platform has no
// accessibility bridge, so the change events themselves are not heard here).
#include "engine/runlines.h"
#include "engine/runsummary.h"
#include "hungarian/diagnosis.h"
#include "lesson06/ex06d1.h"
#include "lesson06/ex06d2.h"
#include "lesson06/ex06d4.h"
#include "lesson06/ex06d5.h"
#include "lesson06/ex06d6.h"
#include "lesson06/lesson06.h"
#include "lesson06logic/answerkey.h"
#include "lesson06logic/sentencebank.h"
#include "lesson06logic/wordrun.h"
#include "shell/navigation.h"
#include "support/learnerinput.h"
#include "support/testmodule.h"
#include "ui/entrybox.h"
#include "ui/feedbackline.h"
#include "ui/fonts.h"

#include <QAccessible>
#include <QComboBox>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Compared character for character with what the message recorder holds. In exercise 4 it also
// tells the wrong-answer box apart from the warnings shown before it.
const QString wrongAnswer = u"Sorry, it's wrong. Try again. Pay attention to the spelling too."_s;

// The lookup goes by object name, so it also works where a test holds the window only as a plain
// QWidget and has no typed Feedback member to reach for.
FeedbackLine* feedbackOf(QWidget* w)
{
    return child<FeedbackLine>(w, u"Feedback"_s);
}

// Returns null if navigation hands back nothing or a window of another class, so each caller
// checks the pointer with QVERIFY before using it. The result of activate() is not passed on.
ex06d1* openDrill(TestModule& t, int variant)
{
    auto* w = qobject_cast<ex06d1*>(t.m.navigation().openWordDrill(variant));
    if (w)
        activate(w);
    return w;
}

// Every box of the window that carries a mark, by name.
QStringList markedBoxes(QWidget* w)
{
    // Comparing this list with a list of one name proves two things at once: that box carries a
    // mark, and no other box of the window does. An empty list proves that no mark is left
    // anywhere.
    QStringList out;
    for (EntryBox* box : w->findChildren<EntryBox*>())
        if (!box->markedText().isEmpty())
            out << box->objectName();
    return out;
}

// Asks through QAccessible and not through the widget's own accessibleDescription(), so the tests
// see the text that an assistive client would be given. A widget without an interface gives an
// empty string, which then fails a comparison with an expected line.
QString description(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Description) : QString();
}

// Drives exercise 6 to a person as the learner chooses it.
void choosePerson(ex06d6* w, int person)
{
    // QComboBox emits activated() only when a user picks an entry, not when setCurrentIndex() is
    // called from code. The signal is therefore emitted by hand after the index is set; without it
    // a slot connected to activated() would not run.
    w->Karin->setCurrentIndex(person);
    Q_EMIT w->Karin->activated(person);
}

// The place of every named control of a window but the Feedback line, and whether it shows.
QMap<QString, QString> placesBesidesTheLine(QWidget* w)
{
    QMap<QString, QString> out;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || c->objectName() == u"Feedback"_s || c->objectName().startsWith(u"qt_"_s))
            continue;
        const QRect g = c->geometry();
        out.insert(c->objectName(), QStringLiteral("%1,%2 %3x%4%5")
                                        .arg(g.x())
                                        .arg(g.y())
                                        .arg(g.width())
                                        .arg(g.height())
                                        .arg(c->isVisibleTo(w) ? QString() : u" hidden"_s));
    }
    return out;
}

// The parts of a rich-text label that show underlined, and its text as it reads.
struct Rendered
{
    QString plain;
    QStringList underlined;
    bool otherFormatting = false; // some part is bold, italic, a link, or of another size or face
};

Rendered rendered(const QLabel* label)
{
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    if (label->textFormat() == Qt::RichText)
        doc.setHtml(label->text());
    else
        doc.setPlainText(label->text());
    Rendered r{doc.toPlainText(), {}, false};
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().fontUnderline())
                r.underlined.append(f.text());
            const QTextCharFormat format = f.charFormat();
            if (format.fontItalic() || format.isAnchor() || format.hasProperty(QTextFormat::FontWeight)
                || format.hasProperty(QTextFormat::FontPointSize) || format.hasProperty(QTextFormat::FontPixelSize)
                || format.hasProperty(QTextFormat::FontFamilies))
                r.otherFormatting = true;
        }
    }
    return r;
}

// A typical slip on the item of 1/a on show: "k" alone, or "ok" where the plural is just -k.
QString slipOn(const ex06d1* w)
{
    return w->run().solution == w->Text1->text() + u"k"_s ? u"ok"_s : u"k"_s;
}

// One row per row of the lesson, named by its window and number ("ex06d1 1/a").
void addLessonRows()
{
    QTest::addColumn<int>("row");
    const Lesson& lesson = lesson06();
    for (int r = 0; r < lesson.count(); ++r)
        QTest::addRow("%s %s", qPrintable(lesson.rows[r].window), qPrintable(lesson.rows[r].number)) << r;
}

} // namespace

class TestFeedback : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareApplication(); }
    // Qt Test calls this after each data row, also when a failed check has left the test function
    // early. The row's TestModule, a local of that function, is already destroyed by then.
    void cleanup() { closeAllWindows(); }

    // Every exercise window has the line, in the buttons' font, empty before the first Start, and no
    // control stands where it is.
    void emptyBeforeStart_data() { addLessonRows(); }
    void emptyBeforeStart()
    {
        QFETCH(int, row);
        TestModule t;
        QWidget* w = t.m.navigation().openExercise(row);
        QVERIFY(w && activate(w));
        FeedbackLine* line = feedbackOf(w);
        QVERIFY(line->isVisibleTo(w));
        QCOMPARE(line->text(), QString());
        QCOMPARE(line->accessibleDescription(), QString());
        QCOMPARE(line->font(), uiFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        // One line shows whole in it.
        QVERIFY(line->height() >= line->fontMetrics().height());
        for (QWidget* other : w->findChildren<QWidget*>()) {
            if (other == line || other->parentWidget() != line->parentWidget() || other->objectName().isEmpty())
                continue;
            const QRect shared = other->geometry().intersected(line->geometry());
            QVERIFY2(shared.width() <= 1 || shared.height() <= 1, qPrintable(other->objectName()));
        }
        QVERIFY(QRect(QPoint(0, 0), line->parentWidget()->size()).contains(line->geometry()));
    }

    // A wrong answer in the word drill: while the box is open the line still shows the progress; once it
    // is closed, the line of the diagnosis and its place marked in the box that holds it. A change to
    // that box takes both away and the progress comes back, with the item to repeat.
    void wordDrill_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("said");
        // clang-format off
        QTest::newRow("W3 szoba + k") << 0 << 30 << u"szoba"_s << u"k"_s
                                      << u"Before a suffix, the word's final a becomes long: á."_s << "Text1" << "a"
                                      << "the 5th letter is marked";
        QTest::newRow("W9 szék + ok") << 0 << 8 << u"szék"_s << u"ok"_s
                                      << u"Vowel harmony: this word takes a suffix with a front vowel."_s << "Text2"
                                      << "o" << "the 1st letter is marked";
        QTest::newRow("W7 asztal + k") << 0 << 0 << u"asztal"_s << u"k"_s << u"A linking vowel is missing before the k."_s
                                       << "Text2" << "k" << "the 1st letter is marked";
        QTest::newRow("W1 kert, nothing added") << 0 << 15 << u"kert"_s << u""_s
                                                << u"Type the suffix into the box after the word."_s << "Text1" << "t"
                                                << "the 4th letter is marked";
        QTest::newRow("W4 kanál + ok") << 0 << 22 << u"kanál"_s << u"ok"_s
                                       << u"Before the linking vowel of the plural, the long á of the last syllable becomes short."_s
                                       << "Text1" << u"á"_s << "the 4th letter is marked";
        QTest::newRow("W8 1/b jó + ak") << 1 << 16 << u"jó"_s << u"ak"_s
                                        << u"After this word's final vowel the plural is just -k."_s << "Text2" << "a"
                                        << "the 1st letter is marked";
        QTest::newRow("W11 3/a város + ből") << 2 << 2 << u"város"_s << u"ből"_s
                                           << u"Vowel harmony: this word takes -ból, with a back vowel."_s << "Text2"
                                           << u"ő"_s << "the 2nd letter is marked";
        QTest::newRow("W12 3/b hegy + ből") << 3 << 52 << u"hegy"_s << u"ből"_s
                                            << u"This exercise asks for -ról or -ről."_s << "Text2" << "b"
                                            << "the 1st letter is marked";
        QTest::newRow("W0b kulcs + o") << 0 << 3 << u"kulcs"_s << u"o"_s
                                       << u"Something is missing after the marked letter."_s << "Text2" << "o"
                                       << "the 1st letter is marked";
        QTest::newRow("W0b 3/a nappali + bó") << 2 << 5 << u"nappali"_s << u"bó"_s
                                          << u"Something is missing after the marked letter."_s << "Text2" << u"ó"_s
                                          << "the 2nd letter is marked";
        QTest::newRow("W1b szoba + szobák: the mark in the suffix box") << 0 << 30 << u"szoba"_s << u"szobák"_s
                                                                  << u"Type only the suffix here: the word is already in the box before it."_s
                                                                  << "Text2" << "s" << "the 1st letter is marked";
        QTest::newRow("W1b 3/a szálloda + szállodából") << 2 << 13 << u"szálloda"_s << u"szállodából"_s
                                                        << u"Type only the suffix here: the word is already in the box before it."_s
                                                        << "Text2" << "s" << "the 1st letter is marked";
        QTest::newRow("W2 kert + ék") << 0 << 15 << u"kert"_s << u"ék"_s
                                      << u"Only vowel length is wrong (a long vowel for a short one, or the reverse): look at the marked letter."_s
                                      << "Text2" << u"é"_s << "the 1st letter is marked";
        // clang-format on
    }
    void wordDrill()
    {
        QFETCH(int, variant);
        QFETCH(int, item);
        QFETCH(QString, word);
        QFETCH(QString, suffix);
        QFETCH(QString, line);
        QFETCH(QString, box);
        QFETCH(QString, marked);
        QFETCH(QString, said);
        TestModule t;
        ex06d1* w = openDrill(t, variant);
        QVERIFY(w);
        const IndexRange range = runRange(variant, 0);
        t.random.scriptIndices({item}, range.lower, range.upper);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        const QString start = QStringLiteral("0 of %1 done").arg(range.size());
        QCOMPARE(w->Feedback->line(), start);
        QCOMPARE(w->Text1->text(), wordRow(variant, item)->shown.toString());

        retype(w->Text1, word);
        retype(w->Text2, suffix);
        QString lineWhileBoxOpen;
        QStringList marksWhileBoxOpen{u"none yet"_s};
        t.messages.onShow = [&](const RecordingMessages::Shown&) {
            lineWhileBoxOpen = w->Feedback->line();
            marksWhileBoxOpen = markedBoxes(w);
        };
        const QString plainDescription = child<EntryBox>(w, box)->accessibleDescription();
        const QString focusDescription = description(w->Text2);
        enter(w->Text2);
        QCOMPARE(t.messages.events(), (QStringList{u"beep"_s, wrongAnswer}));
        QCOMPARE(lineWhileBoxOpen, start);
        QCOMPARE(marksWhileBoxOpen, QStringList());

        QCOMPARE(w->Feedback->line(), line);
        QCOMPARE(markedBoxes(w), QStringList{box});
        auto* markedBox = child<EntryBox>(w, box);
        QCOMPARE(markedBox->markedText(), marked);
        // The boxes hold what the learner typed; the undo history is the learner's own.
        QCOMPARE(w->Text1->text(), word);
        QCOMPARE(w->Text2->text(), suffix);
        // Assistive technology reads the line and the place.
        QCOMPARE(description(w->Feedback), line);
        // The box the focus comes back to after the wrong-answer box says the line first.
        const QString heard = markedBox == w->Text2 ? line + u' ' : QString();
        QCOMPARE(description(markedBox), heard + plainDescription + u"; "_s + said);
        if (markedBox != w->Text2)
            QCOMPARE(description(w->Text2), line + u' ' + focusDescription);

        // A key typed into the marked box: the mark and the line go, the item is to repeat.
        clickInto(markedBox);
        typeKeys(markedBox, u"x"_s);
        QCOMPARE(markedBoxes(w), QStringList());
        QCOMPARE(w->Feedback->line(), start + u" · 1 to repeat"_s);
        QCOMPARE(description(markedBox), plainDescription);
        QCOMPARE(description(w->Text2), focusDescription);
    }

    // Both boxes emptied: the line asks for the suffix and nothing is marked.
    void wordDrillBothBoxesEmptied()
    {
        TestModule t;
        ex06d1* w = openDrill(t, 0);
        QVERIFY(w);
        t.random.scriptIndices({30}, 0, 32);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        retype(w->Text1, QString());
        retype(w->Text2, QString());
        enter(w->Text2);
        QCOMPARE(t.messages.events(), (QStringList{u"beep"_s, wrongAnswer}));
        QCOMPARE(w->Feedback->line(), u"Type the suffix into the box after the word."_s);
        QCOMPARE(markedBoxes(w), QStringList());
    }

    // The other box of the word drill changing takes the mark away too; the next item takes it as well.
    void wordDrillOtherBoxAndNextItem()
    {
        TestModule t;
        ex06d1* w = openDrill(t, 0);
        QVERIFY(w);
        t.random.scriptIndices({30, 8}, 0, 32);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        typeKeys(w->Text2, u"k"_s);
        enter(w->Text2);
        QCOMPARE(markedBoxes(w), QStringList{u"Text1"_s});
        typeKeys(w->Text2, u"k"_s);
        QCOMPARE(markedBoxes(w), QStringList());
        QCOMPARE(w->Feedback->line(), u"0 of 33 done · 1 to repeat"_s);

        retype(w->Text2, u"x"_s);
        enter(w->Text2);
        QCOMPARE(markedBoxes(w), QStringList{u"Text1"_s});
        retype(w->Text1, u"szobá"_s);
        retype(w->Text2, u"k"_s);
        enter(w->Text2);
        // Right after a wrong answer: logged with "*", it stays in the run and comes again.
        QCOMPARE(w->Text3->text(), u"szobák*; "_s);
        QCOMPARE(markedBoxes(w), QStringList());
        QCOMPARE(w->Feedback->line(), u"0 of 33 done · 1 to repeat"_s);
    }

    // Exercise 4: the first wrong word is marked whole.
    void sentenceDrill_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("said");
        // clang-format off
        QTest::newRow("S1 a word missing") << 3 << u"Ezek régi."_s << u"The plural sentence has 3 words; yours has 2."_s
                                           << u"régi."_s << "the 2nd word is marked";
        QTest::newRow("S2 a vowel made long") << 3 << u"Ezek régi épülétek."_s << u"Word 3: only vowel length is wrong."_s
                                              << u"épülétek."_s << "the 3rd word is marked";
        QTest::newRow("S3 the first word left singular") << 3 << u"Ez régi épületek."_s
                                                         << u"Word 1 is still singular: it changes in the plural sentence too."_s << u"Ez"_s
                                                         << "the 1st word is marked";
        QTest::newRow("S3b a capital letter inside") << 0 << u"Ők Angol fiúk."_s
                                                     << u"Word 2 does not change: keep it as in the singular sentence."_s << u"Angol"_s
                                                     << "the 2nd word is marked";
        QTest::newRow("S0c the question mark missing, after the tidying") << 1 << u"kik ezek a lányok"_s
                                                                          << u"Word 4: look at the punctuation mark."_s
                                                                          << u"lányok."_s << "the 4th word is marked";
        QTest::newRow("S1e an empty box and Enter") << 4 << u""_s
                                                    << u"Type the whole sentence in the plural, then press Enter."_s
                                                    << u"."_s << "the 1st word is marked";
        QTest::newRow("S4 lányek") << 1 << u"Kik ezek a lányek?"_s
                                  << u"Word 4: vowel harmony: this word takes a suffix with a back vowel."_s
                                  << u"lányek?"_s << "the 4th word is marked";
        QTest::newRow("S4 fotelök") << 4 << u"Azok a fotelök kényelmesek."_s
                                    << u"Word 3: front or back is right, but the linking vowel is not ö here."_s
                                    << u"fotelök"_s << "the 3rd word is marked";
        QTest::newRow("S5 vagytok for vagyunk") << 5 << u"Mi magyar diákok vagytok."_s
                                                << u"Word 4: this is the \"ti\" form; the sentence needs the \"mi\" form."_s
                                                << u"vagytok."_s << "the 4th word is marked";
        QTest::newRow("S5 vagy for vagytok") << 6 << u"Ti német orvosok vagy."_s
                                             << u"Word 4: this is the \"te\" form; the sentence needs the \"ti\" form."_s
                                             << u"vagy."_s << "the 4th word is marked";
        QTest::newRow("S0b cut short") << 2 << u"Milyenek az új szállodá?"_s
                                       << u"Word 4: something is missing after the marked letter."_s << u"á"_s
                                       << "the 4th word is marked";
        // clang-format on
    }
    void sentenceDrill()
    {
        QFETCH(int, item);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        QFETCH(QString, marked);
        QFETCH(QString, said);
        TestModule t;
        auto* w = openActive<ex06d4>(t, u"ex06d4"_s);
        QVERIFY(w);
        t.random.scriptIndices({item}, 0, 6);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Feedback->line(), u"0 of 7 done"_s);
        QString lineWhileBoxOpen;
        t.messages.onShow = [&](const RecordingMessages::Shown& shown) {
            if (shown.text == wrongAnswer)
                lineWhileBoxOpen = w->Feedback->line();
        };
        w->Text2->setText(typed);
        enter(w->Text2);
        // The capital and full-stop warnings come first, as they always have; then the beep and msgWrong.
        QCOMPARE(t.messages.events().mid(t.messages.events().size() - 2), (QStringList{u"beep"_s, wrongAnswer}));
        QCOMPARE(lineWhileBoxOpen, u"0 of 7 done"_s);
        QCOMPARE(w->Feedback->line(), line);
        QCOMPARE(markedBoxes(w), QStringList{u"Text2"_s});
        QCOMPARE(w->Text2->markedText(), marked);
        QVERIFY2(description(w->Text2).endsWith(said), qPrintable(description(w->Text2)));

        typeKeys(w->Text2, u" "_s);
        QCOMPARE(markedBoxes(w), QStringList());
        QCOMPARE(w->Feedback->line(), u"0 of 7 done · 1 to repeat"_s);
    }

    // The gap-fill texts: the mark in the gap, or in exercise 2's word box before the last gap.
    void gapFill_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("word"); // exercise 2's Text2 before the last gap; empty: as Start wrote it
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("marked");
        // clang-format off
        const QString ex2 = u"ex06d2"_s;
        const QString ex5 = u"ex06d5"_s;
        const QString ex6 = u"ex06d6"_s;
        QTest::newRow("G1 exercise 2") << ex2 << 0 << 3 << u"ek"_s << u""_s
                                       << u"This gap takes nothing: leave it empty and press Enter."_s << "Text1(3)" << "e";
        QTest::newRow("G1b the noun typed again") << ex2 << 0 << 1 << u"diákok"_s << u""_s
                                                  << u"Type only the ending here: the word is already before the gap."_s
                                                  << "Text1(1)" << "d";
        QTest::newRow("G4 W9 Ez + ok") << ex2 << 0 << 0 << u"ok"_s << u""_s
                                       << u"Vowel harmony: this word takes a suffix with a front vowel."_s << "Text1(0)"
                                       << "o";
        QTest::newRow("G3b nem drága + k") << ex2 << 0 << 15 << u"k"_s << u""_s
                                           << u"Before a suffix, the word's final a becomes long: á."_s << "Text2" << "a";
        QTest::newRow("G1b the last gap: the mark in the gap typed into") << ex2 << 0 << 15 << u"drágák"_s << u""_s
                                                   << u"Type only the ending here: the word is already before the gap."_s
                                                   << "Text1(15)" << "d";
        QTest::newRow("G0b exercise 2, gap 2 cut short") << ex2 << 0 << 1 << u"o"_s << u""_s
                                                        << u"Something is missing after the marked letter."_s
                                                        << "Text1(1)" << "o";
        QTest::newRow("G0b exercise 5, gap 1 cut short") << ex5 << 0 << 0 << u"vagyo"_s << u""_s
                                                        << u"Something is missing after the marked letter."_s
                                                        << "Text1(0)" << "o";
        QTest::newRow("G6 vagy in an én row") << ex5 << 0 << 0 << u"vagy"_s << u""_s
                                              << u"This is the \"te\" form; this row needs the \"én\" form."_s
                                              << "Text1(0)" << "y";
        QTest::newRow("G0b exercise 6, mi, gap 5 cut short") << ex6 << 3 << 4 << u"dolgozun"_s << u""_s
                                                            << u"Something is missing after the marked letter."_s
                                                            << "Text1(4)" << "n";
        QTest::newRow("G4 W8 the last gap") << ex2 << 0 << 15 << u"ak"_s << u"nem drágá"_s
                                            << u"After this word's final vowel the plural is just -k."_s << "Text1(15)"
                                            << "a";
        QTest::newRow("G6 lakik left in an én row") << ex5 << 0 << 1 << u"lakik"_s << u""_s
                                                    << u"This is the \"ő\" form; this row needs the \"én\" form."_s
                                                    << "Text1(1)" << "i";
        QTest::newRow("G7 lakok") << ex5 << 0 << 1 << u"lakok"_s << u""_s
                                  << u"Here the én form of a verb in -ik ends in -m."_s << "Text1(1)" << "k";
        QTest::newRow("G8b Főz + el") << ex5 << 0 << 12 << u"el"_s << u""_s
                                      << u"Vowel harmony: after the rounded ő of this verb, the ending's vowel is rounded too."_s
                                      << "Text1(12)" << "e";
        QTest::newRow("G9 olvas + sz") << ex5 << 0 << 11 << u"sz"_s << u""_s
                                       << u"After a verb ending in s, sz or z, the te form ends in -ol, -el or -öl."_s
                                       << "Text1(11)" << "s";
        QTest::newRow("G5 the te form for mi") << ex6 << 3 << 2 << u"laksz"_s << u""_s
                                               << u"This is the \"te\" form; the text needs the \"mi\" form."_s
                                               << "Text1(2)" << "s";
        QTest::newRow("G1 ők: no form of to be") << ex6 << 5 << 0 << u"vannak"_s << u""_s
                                                 << u"This gap takes nothing: leave it empty and press Enter."_s
                                                 << "Text1(0)" << "v";
        QTest::newRow("G8b főztek for ti") << ex6 << 4 << 7 << u"főztek"_s << u""_s
                                           << u"Vowel harmony: after the rounded ő of this verb, the ending's vowel is rounded too."_s
                                           << "Text1(7)" << "e";
        // clang-format on
    }
    void gapFill()
    {
        QFETCH(QString, window);
        QFETCH(int, person);
        QFETCH(int, gap);
        QFETCH(QString, typed);
        QFETCH(QString, word);
        QFETCH(QString, line);
        QFETCH(QString, box);
        QFETCH(QString, marked);
        TestModule t;
        auto* w = openActive<GapFillWindow>(t, window);
        QVERIFY(w);
        if (auto* six = qobject_cast<ex06d6*>(w))
            choosePerson(six, person);
        QCOMPARE(w->Feedback->line(), QString());
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        const QString start = QStringLiteral("0 of %1 gaps done").arg(w->Text1.size());
        QCOMPARE(w->Feedback->line(), start);

        EntryBox* gapBox = w->Text1[gap];
        clickInto(gapBox);
        retype(gapBox, typed);
        if (!word.isEmpty())
            child<EntryBox>(w, u"Text2"_s)->setText(word);
        QString lineWhileBoxOpen;
        t.messages.onShow = [&](const RecordingMessages::Shown&) { lineWhileBoxOpen = w->Feedback->line(); };
        enter(gapBox);
        QCOMPARE(t.messages.events(), (QStringList{u"beep"_s, wrongAnswer}));
        QCOMPARE(lineWhileBoxOpen, start);
        QCOMPARE(w->Feedback->line(), line);
        QCOMPARE(markedBoxes(w), QStringList{box});
        auto* markedBox = child<EntryBox>(w, box);
        QCOMPARE(markedBox->markedText(), marked);
        QVERIFY2(description(markedBox).contains(u"letter is marked"_s), qPrintable(description(markedBox)));
        QCOMPARE(description(w->Feedback), line);

        // The box changed: mark and line go, the progress shows again.
        typeKeys(markedBox, u"x"_s);
        QCOMPARE(markedBoxes(w), QStringList());
        QCOMPARE(w->Feedback->line(), start);
    }

    // The same wrong answer refused a second time, unchanged: the line and the mark stay as they were,
    // and the gap the focus comes back to says the line first again, as after the first refusal.
    void gapFillRefusedAgain_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("typed");
        QTest::newRow("exercise 2") << u"ex06d2"_s << 3 << u"ek"_s;
        QTest::newRow("exercise 5") << u"ex06d5"_s << 0 << u"x"_s;
        QTest::newRow("exercise 6") << u"ex06d6"_s << 0 << u"x"_s;
    }
    void gapFillRefusedAgain()
    {
        QFETCH(QString, window);
        QFETCH(int, gap);
        QFETCH(QString, typed);
        TestModule t;
        auto* w = openActive<GapFillWindow>(t, window);
        QVERIFY(w);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        EntryBox* gapBox = w->Text1[gap];
        clickInto(gapBox);
        retype(gapBox, typed);
        enter(gapBox);
        const QString line = w->Feedback->line();
        const QString heard = description(gapBox);
        QVERIFY2(heard.startsWith(line + u' '), qPrintable(heard));
        QCOMPARE(markedBoxes(w), QStringList{gapBox->objectName()});

        enter(gapBox);
        QCOMPARE(t.messages.events(), (QStringList{u"beep"_s, wrongAnswer, u"beep"_s, wrongAnswer}));
        QCOMPARE(w->Feedback->line(), line);
        QCOMPARE(markedBoxes(w), QStringList{gapBox->objectName()});
        QCOMPARE(description(gapBox), heard);
    }

    // A whole run of the word drill: the progress after every answer, the summary after msgDone with
    // the words answered wrong in the order they came, each once; Restart counts from 0 again; a change
    // of variant and Plus empty the line, and Plus counts its own run.
    void wordDrillRun()
    {
        TestModule t;
        ex06d1* w = openDrill(t, 3);
        QVERIFY(w);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Feedback->line(), u"0 of 10 done"_s);

        QStringList wrongWords;
        QList<WrongItem> wrongItems;
        QString lineAtDone;
        t.messages.onShow = [&](const RecordingMessages::Shown& shown) {
            if (shown.text == t.m.msgDone)
                lineAtDone = w->Feedback->line();
        };
        int answers = 0;
        while (w->Command2->isEnabled() && answers < 200) {
            ++answers;
            // The first two words that come are answered wrong once each.
            const QString shown = w->Text1->text();
            if (wrongWords.size() < 2 && !wrongWords.contains(shown)) {
                wrongWords << shown;
                const std::optional<Diagnosis> d =
                    diagnoseWord(wordItem(3, w->run().item, w->run().solution), {shown, u"ban"_s});
                QVERIFY(d);
                wrongItems.append({shown, ruleName(*d)});
                retype(w->Text2, u"ban"_s);
                enter(w->Text2);
                QVERIFY(!w->Feedback->line().contains(u" done"_s));
                QVERIFY(!markedBoxes(w).isEmpty());
                continue;
            }
            retype(w->Text1, w->run().solution);
            retype(w->Text2, QString());
            enter(w->Text2);
            if (!w->Command2->isEnabled())
                break;
            // A right answer gets no line of its own: the progress, with the words still to repeat.
            const WordDrillState after = w->run();
            int comeAgain = 0;
            for (const QString& wrongWord : wrongWords)
                comeAgain += after.tables.places.contains(wrongWord) ? 1 : 0;
            QCOMPARE(w->Feedback->line(), progressLine(after.done, 10, comeAgain));
            QVERIFY(markedBoxes(w).isEmpty());
        }
        QCOMPARE(wrongWords.size(), 2);
        QCOMPARE(lineAtDone, u"10 of 10 done"_s);
        // Grouped by the rule of each word's wrong answer.
        QCOMPARE(w->Feedback->line(), runSummary(10, wrongItems).whole);
        QCOMPARE(w->Feedback->shownLine(), w->Feedback->line());
        QCOMPARE(description(w->Feedback), w->Feedback->line());

        // Restart: from 0, and a run with nothing wrong.
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Feedback->line(), u"0 of 10 done"_s);
        while (w->Command2->isEnabled()) {
            retype(w->Text1, w->run().solution);
            enter(w->Text1);
        }
        QCOMPARE(w->Feedback->line(), u"Run done: all 10 right, none of them ever wrong."_s);

        // Another variant: empty until its Start; Plus empty again, then its own run.
        QTest::mouseClick(w->navButtons[lesson06().rowOfVariant(2)], Qt::LeftButton);
        QCOMPARE(w->Feedback->line(), QString());
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Feedback->line(), u"0 of 15 done"_s);
        typeKeys(w->Text2, u"ban"_s);
        enter(w->Text2);
        QVERIFY(!markedBoxes(w).isEmpty());
        QTest::mouseClick(w->navButtons[lesson06().rowOfVariant(3)], Qt::LeftButton);
        QCOMPARE(w->Feedback->line(), QString());
        QCOMPARE(markedBoxes(w), QStringList());
        QTest::mouseClick(w->Command9, Qt::LeftButton);
        QCOMPARE(w->Feedback->line(), QString());
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Feedback->line(), u"0 of 19 done"_s);
    }

    // Exercise 4's summary names the singular sentences by their first two words, in quotes.
    void sentenceDrillRun()
    {
        TestModule t;
        auto* w = openActive<ex06d4>(t, u"ex06d4"_s);
        QVERIFY(w);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        const QString first = w->Label3->text();
        w->Text2->setText(u"Nem jó."_s);
        enter(w->Text2);
        QVERIFY(!w->Feedback->line().contains(u" done"_s));
        const Sentences plurals = pluralSentences();
        const Sentences singulars = singularSentences();
        while (w->Command2->isEnabled()) {
            const int item = int(std::find(singulars.begin(), singulars.end(), w->Label3->text()) - singulars.begin());
            QVERIFY(item < sentenceCount);
            w->Text2->setText(plurals[static_cast<std::size_t>(item)]);
            enter(w->Text2);
            if (w->Command2->isEnabled())
                QVERIFY2(w->Feedback->line().contains(u" of 7 done"_s), qPrintable(w->Feedback->line()));
        }
        // The sentence by its first two words, under the rule its answer broke.
        const QStringList firstWords = first.split(u' ');
        QCOMPARE(w->Feedback->line(), u"Run done: all 7 right. Wrong along the way: number of words: \""_s
                                          + firstWords[0] + u' ' + firstWords[1] + u" …\"."_s);
        QTest::mouseClick(w->Command9, Qt::LeftButton);
        QCOMPARE(w->Feedback->line(), QString());
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Feedback->line(), u"0 of 21 done"_s);
    }

    // Exercise 6 told by Karin: every gap in turn, one answered wrong first; the summary names it.
    // Choosing another person keeps the count; Restart counts from 0.
    void gapFillRun()
    {
        TestModule t;
        auto* w = openActive<ex06d6>(t, u"ex06d6"_s);
        QVERIFY(w);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Feedback->line(), u"0 of 10 gaps done"_s);
        typeKeys(w->Text1[0], u"van"_s);
        enter(w->Text1[0]);
        QCOMPARE(w->Feedback->line(), u"This gap takes nothing: leave it empty and press Enter."_s);
        retype(w->Text1[0], QString());
        QCOMPARE(w->Feedback->line(), u"0 of 10 gaps done"_s);
        QString lineAtDone;
        t.messages.onShow = [&](const RecordingMessages::Shown& shown) {
            if (shown.text == t.m.msgDone)
                lineAtDone = w->Feedback->line();
        };
        for (int gap = 0; gap < 10; ++gap) {
            enter(w->Text1[gap]);
            if (gap < 9)
                QCOMPARE(w->Feedback->line(), QStringLiteral("%1 of 10 gaps done").arg(gap + 1));
            if (gap == 4) {
                choosePerson(w, 3);
                QCOMPARE(w->Feedback->line(), u"5 of 10 gaps done"_s);
                choosePerson(w, 0);
            }
        }
        QCOMPARE(lineAtDone, u"9 of 10 gaps done"_s);
        QCOMPARE(w->Feedback->line(), u"All 10 gaps done. Wrong along the way: a gap that takes nothing: gap 1."_s);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Feedback->line(), u"0 of 10 gaps done"_s);
    }

    // Exercise 2's summary lists the gaps answered wrong by number, from 1, grouped by rule.
    void gapSummaryNamesTheGaps()
    {
        TestModule t;
        auto* w = openActive<ex06d2>(t, u"ex06d2"_s);
        QVERIFY(w);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        const QStringList right{u"ek"_s, u"ok"_s, u"ek"_s, u""_s,   u"k"_s,  u"ak"_s, u""_s,   u"ek"_s,
                                u"ak"_s, u"ok"_s, u""_s,   u"ak"_s, u"ek"_s, u""_s,   u"ök"_s, u"k"_s};
        for (int gap = 0; gap < 16; ++gap) {
            clickInto(w->Text1[gap]);
            if (gap == 8 || gap == 3) {
                typeKeys(w->Text1[gap], u"ok"_s);
                enter(w->Text1[gap]);
                QCOMPARE(markedBoxes(w), QStringList{w->Text1[gap]->objectName()});
                retype(w->Text1[gap], QString());
            }
            if (gap == 15)
                w->Text2->setText(u"nem drágá"_s);
            typeKeys(w->Text1[gap], right[gap]);
            enter(w->Text1[gap]);
        }
        QCOMPARE(w->Feedback->line(),
                 u"All 16 gaps done. Wrong along the way: a gap that takes nothing: gap 4; linking vowel: gap 9."_s);
    }

    // Every line of the wrong answers, with the longest fill of its braces, shows whole on the line of
    // every exercise window in the fonts the layouts are measured in: none is cut short.
    void everyLineShowsWhole_data()
    {
        QTest::addColumn<QString>("line");
        const QStringList lines{
            u"Type the suffix into the box after the word."_s,
            u"Type only the suffix here: the word is already in the box before it."_s,
            u"Before a suffix, the word's final a becomes long: á."_s,
            u"Before the linking vowel of the plural, the long ő of the last syllable becomes short."_s,
            u"Before the linking vowel of the plural, the ö of the last syllable drops out."_s,
            u"The word itself stays as it is here: only the suffix is added."_s,
            u"Only vowel length is wrong (a long vowel for a short one, or the reverse): look at the marked letter."_s,
            u"A linking vowel is missing before the k."_s,
            u"After this word's final vowel the plural is just -k."_s,
            u"Vowel harmony: this word takes a suffix with a front vowel."_s,
            u"Vowel harmony: after the rounded ő of this word, the linking vowel is rounded too."_s,
            u"Front or back is right, but the linking vowel is not ö here."_s,
            u"Vowel harmony: this word takes -ből, with a front vowel."_s,
            u"This exercise asks for -ból or -ből."_s,
            u"Your answer differs from the right one at the marked letter."_s,
            u"The plural sentence has 10 words; yours has 1000."_s,
            u"Word 1000: only vowel length is wrong."_s,
            u"Word 1000 is still singular: it changes in the plural sentence too."_s,
            u"Word 1000 does not change: keep it as in the singular sentence."_s,
            u"Word 1000 is not right yet."_s,
            u"Type the whole sentence in the plural, then press Enter."_s,
            u"Word 1000: before the linking vowel of the plural, the long á of the last syllable becomes short."_s,
            u"Word 1000: vowel harmony: after the rounded ö of this word, the linking vowel is rounded too."_s,
            u"Word 1000: this is the \"ti\" form; the sentence needs the \"ők\" form."_s,
            u"Word 1000: something is missing after the marked letter."_s,
            u"Word 1000: look at the punctuation mark."_s,
            u"Something is missing after the marked letter."_s,
            u"This gap takes nothing: leave it empty and press Enter."_s,
            u"Type only the ending here: the word is already before the gap."_s,
            u"This gap needs a verb form."_s,
            u"This is the \"ők\" form; the text needs the \"ők\" form."_s,
            u"This is the \"te\" form; this row needs the \"én\" form."_s,
            u"Here the én form of a verb in -ik ends in -m."_s,
            u"Vowel harmony: this verb takes an ending with a front vowel."_s,
            u"Vowel harmony: after the rounded ő of this verb, the ending's vowel is rounded too."_s,
            u"After a verb ending in s, sz or z, the te form ends in -ol, -el or -öl."_s,
            u"135 of 135 done · 135 to repeat"_s,
            u"19 of 19 gaps done"_s,
            u"Run done: all 135 right, none of them ever wrong."_s,
            u"All 19 gaps done, none of them ever wrong."_s,
        };
        for (const QString& line : lines)
            QTest::addRow("%s", qPrintable(line.left(40))) << line;
    }
    void everyLineShowsWhole()
    {
        QFETCH(QString, line);
        TestModule t;
        for (const QString& name : {u"ex06d2"_s, u"ex06d4"_s, u"ex06d5"_s, u"ex06d6"_s}) {
            QWidget* w = openActive(t, name);
            QVERIFY(w);
            FeedbackLine* feedback = feedbackOf(w);
            feedback->setLine(line);
            QCOMPARE(feedback->text(), line);
            QVERIFY2(feedback->sizeHint().width() <= feedback->width(), qPrintable(name));
            QVERIFY2(feedback->heightForWidth(feedback->width()) <= feedback->height(), qPrintable(name));
            w->close();
        }
    }

    // A summary of more than 20 items shows the first 20 and "and 1 more", on as many lines as that
    // needs; the whole summary is its tool tip and its description.
    void aLongSummaryIsCut()
    {
        TestModule t;
        QWidget* w = openActive(t, u"ex06d4"_s);
        QVERIFY(w);
        FeedbackLine* feedback = feedbackOf(w);
        const Sentences singulars = singularSentences();
        QList<WrongItem> wrong;
        for (const QString& name : sentenceNames(QStringList(singulars.begin(), singulars.end())))
            wrong.append({name, {}});
        QCOMPARE(wrong.size(), 21);
        const RunSummary summary = runSummary(21, wrong);
        feedback->setLine(summary.shown, summary.whole);
        QCOMPARE(feedback->line(), summary.whole);
        QCOMPARE(feedback->shownLine(), summary.shown);
        QCOMPARE(feedback->text(), summary.shown);
        QVERIFY(feedback->text().endsWith(u"; and 1 more."_s));
        QVERIFY(summary.whole.endsWith(u"\"Milyen színű …\", \"A fiú …\"."_s));
        QVERIFY(feedback->heightForWidth(feedback->width()) <= feedback->height());
        QVERIFY(feedback->height() >= 2 * feedback->fontMetrics().height());
        QVERIFY(QRect(QPoint(0, 0), feedback->parentWidget()->size()).contains(feedback->geometry()));
        QCOMPARE(feedback->toolTip(), summary.whole);
        QCOMPARE(description(feedback), summary.whole);
    }

    // A run of 1/a with 15 and with 25 wrong words: at its end the summary, grouped by rule, shows whole
    // on as many lines as it needs, or the first 20 words and "and 5 more", the whole of it in the tool
    // tip and the description. The window grows at the bottom, once: no control moves, the line keeps
    // its top, and the window keeps its place and width, also through Restart.
    void summaryOfAWordRun_data()
    {
        QTest::addColumn<int>("wrongWords");
        QTest::newRow("15 wrong words") << 15;
        QTest::newRow("25 wrong words") << 25;
    }
    void summaryOfAWordRun()
    {
        QFETCH(int, wrongWords);
        TestModule t;
        ex06d1* w = openDrill(t, 0);
        QVERIFY(w);
        const QMap<QString, QString> places = placesBesidesTheLine(w);
        const QRect window = w->geometry();
        const QRect line = w->Feedback->geometry();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QList<WrongItem> wrong;
        QStringList seen;
        for (int answers = 0; w->Command2->isEnabled() && answers < 400; ++answers) {
            const QString shown = w->Text1->text();
            if (wrong.size() < wrongWords && !seen.contains(shown)) {
                seen << shown;
                const QString slip = slipOn(w);
                const std::optional<Diagnosis> d =
                    diagnoseWord(wordItem(0, w->run().item, w->run().solution), {shown, slip});
                QVERIFY(d);
                wrong.append({shown, ruleName(*d)});
                retype(w->Text2, slip);
                enter(w->Text2);
                QVERIFY(!w->Feedback->line().contains(u" done"_s));
                // Nothing grows while the run goes.
                QCOMPARE(w->Feedback->geometry(), line);
            }
            retype(w->Text1, w->run().solution);
            retype(w->Text2, QString());
            enter(w->Text2);
        }
        QCOMPARE(wrong.size(), wrongWords);
        QVERIFY(!w->Command2->isEnabled());
        const RunSummary expected = runSummary(33, wrong);
        QCOMPARE(w->Feedback->shownLine(), expected.shown);
        QCOMPARE(w->Feedback->line(), expected.whole);
        QCOMPARE(w->Feedback->text(), expected.shown);
        QCOMPARE(w->Feedback->toolTip(), expected.whole);
        QCOMPARE(description(w->Feedback), expected.whole);
        if (wrongWords > summaryItemsShown) {
            QVERIFY(expected.shown.endsWith(u"; and 5 more."_s));
            for (const WrongItem& item : wrong)
                QVERIFY2(expected.whole.contains(item.name), qPrintable(item.name));
        } else {
            QCOMPARE(expected.shown, expected.whole);
        }
        // Read whole, on lines of its own.
        FeedbackLine* f = w->Feedback;
        QVERIFY(f->height() >= 2 * f->fontMetrics().height());
        QVERIFY(f->heightForWidth(f->width()) <= f->height());
        QCOMPARE(f->geometry().topLeft(), line.topLeft());
        QCOMPARE(f->width(), line.width());
        QVERIFY(QRect(QPoint(0, 0), f->parentWidget()->size()).contains(f->geometry()));
        QCOMPARE(placesBesidesTheLine(w), places);
        QCOMPARE(w->geometry().topLeft(), window.topLeft());
        QCOMPARE(w->width(), window.width());
        QCOMPARE(w->height(), window.height() + f->height() - line.height());

        // Restart: the progress on the grown line; the window keeps its size.
        const QSize grown = w->size();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(w->Feedback->line(), u"0 of 33 done"_s);
        QCOMPARE(w->size(), grown);
        QCOMPARE(placesBesidesTheLine(w), places);
    }

    // However many lines a text needs, no control of any window moves: the window grows at the bottom,
    // keeping its width, and the line covers nothing. A line in a free row goes to the bottom to grow.
    void noControlMovesWhenTheWindowGrows_data() { addLessonRows(); }
    void noControlMovesWhenTheWindowGrows()
    {
        QFETCH(int, row);
        TestModule t;
        QWidget* w = t.m.navigation().openExercise(row);
        QVERIFY(w && activate(w));
        FeedbackLine* line = feedbackOf(w);
        const QMap<QString, QString> places = placesBesidesTheLine(w);
        const QRect window = w->geometry();
        QStringList words;
        for (int i = 0; i < 90; ++i)
            words << u"szék"_s << u"szálloda"_s << u"épület"_s;
        line->setLine(u"Run done: all 135 right. Wrong along the way: vowel harmony: "_s + words.join(u", "_s)
                      + u"."_s);
        QVERIFY(line->height() >= 4 * line->fontMetrics().height());
        QVERIFY(line->heightForWidth(line->width()) <= line->height());
        QCOMPARE(placesBesidesTheLine(w), places);
        QCOMPARE(w->geometry().topLeft(), window.topLeft());
        QCOMPARE(w->width(), window.width());
        QVERIFY(w->height() > window.height());
        QVERIFY(QRect(QPoint(0, 0), line->parentWidget()->size()).contains(line->geometry()));
        for (QWidget* other : w->findChildren<QWidget*>()) {
            if (other == line || other->parentWidget() != line->parentWidget() || other->objectName().isEmpty()
                || !other->isVisibleTo(w))
                continue;
            const QRect shared = other->geometry().intersected(line->geometry());
            QVERIFY2(shared.width() <= 1 || shared.height() <= 1, qPrintable(other->objectName()));
        }
        // A shorter line later: nothing shrinks or moves.
        const QSize grown = w->size();
        line->setLine(u"0 of 33 done"_s);
        QCOMPARE(w->size(), grown);
        QCOMPARE(placesBesidesTheLine(w), places);
    }

    // After Solution, what the learner typed last for the item, with what differs from the solution
    // underlined; the description says where. A change to the box brings the progress back.
    void typedAgainstRightInTheWordDrill()
    {
        TestModule t;
        ex06d1* w = openDrill(t, 0);
        QVERIFY(w);
        t.random.scriptIndices({30, 8}, 0, 32);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        // No wrong answer yet: Solution leaves the line as it is.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(w->Feedback->line(), u"0 of 33 done"_s);
        QCOMPARE(w->Feedback->textFormat(), Qt::PlainText);

        typeKeys(w->Text2, u"k"_s);
        enter(w->Text2);
        QCOMPARE(markedBoxes(w), QStringList{u"Text1"_s});
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QVERIFY(t.messages.log.last().text.endsWith(u": szobák"_s));
        QCOMPARE(w->Feedback->shownLine(), u"You typed: szobak."_s);
        QCOMPARE(w->Feedback->line(), u"You typed: szobak. It differs at letter 5."_s);
        QCOMPARE(description(w->Feedback), u"You typed: szobak. It differs at letter 5."_s);
        const Rendered r = rendered(w->Feedback);
        QCOMPARE(r.plain, u"You typed: szobak."_s);
        QCOMPARE(r.underlined, QStringList{u"a"_s});
        QVERIFY(!r.otherFormatting);
        // The box keeps its mark until it changes; then the progress, with the word to repeat.
        QCOMPARE(markedBoxes(w), QStringList{u"Text1"_s});
        typeKeys(w->Text2, u"x"_s);
        QVERIFY2(w->Feedback->line().startsWith(u"0 of 33 done"_s), qPrintable(w->Feedback->line()));
        QCOMPARE(w->Feedback->textFormat(), Qt::PlainText);
        // Solution again shows the last wrong answer, not what the box holds now.
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QCOMPARE(w->Feedback->shownLine(), u"You typed: szobak."_s);

        // The next item has no wrong answer of its own.
        retype(w->Text1, u"szobá"_s);
        retype(w->Text2, u"k"_s);
        enter(w->Text2);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        QVERIFY2(w->Feedback->line().startsWith(u"0 of 33 done"_s), qPrintable(w->Feedback->line()));
    }

    // What the learner typed is text, never markup: it shows as typed, blanks and all.
    void typedAgainstRightIsEscaped_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("tags") << u"<b>k</b><i>x</i>"_s;
        QTest::newRow("an entity and a link") << u"&amp;<a href=\"x\">k</a>"_s;
        QTest::newRow("blanks inside") << u"k  <br>  k"_s;
        QTest::newRow("a style") << u"<span style=\"font-size:40pt\">k</span>"_s;
    }
    void typedAgainstRightIsEscaped()
    {
        QFETCH(QString, suffix);
        TestModule t;
        ex06d1* w = openDrill(t, 0);
        QVERIFY(w);
        t.random.scriptIndices({30}, 0, 32);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        w->Text2->setText(suffix);
        enter(w->Text2);
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        const QString typed = u"szoba"_s + suffix.trimmed();
        QCOMPARE(w->Feedback->shownLine(), u"You typed: "_s + typed + u"."_s);
        QCOMPARE(w->Feedback->textFormat(), Qt::RichText);
        const Rendered r = rendered(w->Feedback);
        QCOMPARE(r.plain, w->Feedback->shownLine());
        QVERIFY(!r.otherFormatting);
        QVERIFY(!r.underlined.isEmpty());
        QCOMPARE(r.underlined.join(QString()).size() <= typed.size(), true);
    }

    // Exercise 4 underlines the words that differ; a gap-fill text the letters of the gap, and in
    // exercise 2's last gap the word box before it too.
    void typedAgainstRightElsewhere()
    {
        TestModule t;
        {
            auto* w = openActive<ex06d4>(t, u"ex06d4"_s);
            QVERIFY(w);
            t.random.scriptIndices({3}, 0, 6);
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            w->Text2->setText(u"Ezek régi épülétek."_s);
            enter(w->Text2);
            QTest::mouseClick(w->Command4, Qt::LeftButton);
            QCOMPARE(w->Feedback->shownLine(), u"You typed: Ezek régi épülétek."_s);
            QCOMPARE(w->Feedback->line(), u"You typed: Ezek régi épülétek. It differs at word 3."_s);
            QCOMPARE(rendered(w->Feedback).underlined, QStringList{u"épülétek."_s});
            w->close();
        }
        {
            auto* w = openActive<ex06d2>(t, u"ex06d2"_s);
            QVERIFY(w);
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            clickInto(w->Text1[8]);
            typeKeys(w->Text1[8], u"ok"_s);
            enter(w->Text1[8]);
            QTest::mouseClick(w->Command4, Qt::LeftButton);
            QCOMPARE(w->Feedback->shownLine(), u"You typed: ok."_s);
            QCOMPARE(w->Feedback->line(), u"You typed: ok. It differs at letter 1."_s);
            QCOMPARE(rendered(w->Feedback).underlined, QStringList{u"o"_s});
            // The gap changed: the progress again.
            typeKeys(w->Text1[8], u"x"_s);
            QCOMPARE(w->Feedback->line(), u"0 of 16 gaps done"_s);

            clickInto(w->Text1[15]);
            typeKeys(w->Text1[15], u"k"_s);
            enter(w->Text1[15]);
            QTest::mouseClick(w->Command4, Qt::LeftButton);
            QCOMPARE(w->Feedback->shownLine(), u"You typed: nem drágak."_s);
            QCOMPARE(rendered(w->Feedback).underlined, QStringList{u"a"_s});
            QCOMPARE(w->Feedback->line(), u"You typed: nem drágak. It differs at letter 9."_s);
        }
    }

    // The screen readers' numbers.
    void ordinals_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("said");
        // The last digit decides the ending, except that 11, 12 and 13 take "th". The exception
        // goes by the last two digits, so 111 and 112 follow it as well, while 21 and 101 take
        // "st".
        for (auto [n, said] : std::initializer_list<std::pair<int, const char*>>{{1, "1st"},
                                                                                 {2, "2nd"},
                                                                                 {3, "3rd"},
                                                                                 {4, "4th"},
                                                                                 {10, "10th"},
                                                                                 {11, "11th"},
                                                                                 {12, "12th"},
                                                                                 {13, "13th"},
                                                                                 {21, "21st"},
                                                                                 {22, "22nd"},
                                                                                 {23, "23rd"},
                                                                                 {101, "101st"},
                                                                                 {111, "111th"},
                                                                                 {112, "112th"},
                                                                                 {1000, "1000th"}})
            QTest::addRow("%d", n) << n << QString::fromLatin1(said);
    }
    void ordinals()
    {
        QFETCH(int, n);
        QFETCH(QString, said);
        QCOMPARE(ordinal(n), said);
    }

    // A letter with a combining accent, or outside the basic plane, is one letter to the learner.
    void lettersCountAsTheLearnerSeesThem()
    {
        // The accent is a code unit of its own and the emoji takes two, so b has index 5 in the
        // string. The learner sees é, the emoji, a and b, which makes b the 4th letter.
        const QString text = u"e\u0301\U0001F600ab"_s; // é decomposed, an emoji, a, b
        FeedbackPlace place;
        place.index = text.indexOf(u'b');
        place.length = 1;
        QCOMPARE(markedPlaceWords(place, text), u"the 4th letter is marked"_s);
        // A length of 0 stands for no mark, and must give no words whatever the index says.
        place.length = 0;
        QCOMPARE(markedPlaceWords(place, text), QString());
    }
};

// Supplies main() with the application object that widgets need. The .moc file has to be included
// after the class because a class with Q_OBJECT defined in a .cpp file has no header from which
// its meta-object code could be built separately.
QTEST_MAIN(TestFeedback)
#include "tst_feedback.moc"

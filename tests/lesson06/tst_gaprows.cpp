// The rows of the gap-fill exercises against the grammar and against the windows' texts: a gap's kind
// follows its answer, a plural suffix agrees with the word before it, a verb's form or ending is its base
// form in the row's person, and the text right before each gap on screen is the row's.
#include "gapfilltest.h"
#include "lesson06/ex06d2.h"
#include "lesson06/ex06d5.h"
#include "lesson06/ex06d6.h"
#include "lesson06logic/gapbanks.h"
#include "support/hungarian.h"

#include <QLabel>

#include <algorithm>

using namespace hungarian;

namespace {

QString at(QStringView text)
{
    return text.toString();
}

// The last word of a text.
QString lastWord(QStringView text)
{
    const QString s = text.trimmed().toString();
    return s.mid(s.lastIndexOf(u' ') + 1);
}

// The forms of the irregular verbs of the lesson, which the regular rules do not make. "van" is left out
// in the third person of a sentence such as "Karin német lány".
QString irregular(QStringView base, QStringView person)
{
    struct Form
    {
        const char16_t* base;
        const char16_t* person;
        const char16_t* form;
    };
    static const Form forms[] = {
        {u"van", u"én", u"vagyok"},  {u"van", u"te", u"vagy"}, {u"van", u"ő", u""},       {u"van", u"mi", u"vagyunk"},
        {u"van", u"ti", u"vagytok"}, {u"van", u"ők", u""},     {u"jön", u"te", u"jössz"}, {u"megy", u"te", u"mész"},
    };
    for (const Form& f : forms)
        if (base == f.base && person == f.person)
            return QString::fromUtf16(f.form);
    return QStringLiteral("?");
}

bool isIrregular(QStringView base)
{
    return base == u"van" || base == u"jön" || base == u"megy";
}

QString formOf(QStringView base, QStringView person)
{
    return isIrregular(base) ? irregular(base, person) : conjugated(base, person);
}

// The person of exercise 6's selector entry.
QString personOf(int entry)
{
    return entry == 0 ? QStringLiteral(u"ő") : persons()[size_t(entry)].entry.toString();
}

// What stands right before each gap on screen, in reading order (row by row, left to right): the text
// of the piece or box before it.
QStringList textsBeforeGaps(QWidget* window, int gaps)
{
    struct Element
    {
        QWidget* widget;
        int gap; // -1 for a piece of text
    };
    QList<Element> elements;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.startsWith(QStringLiteral("Text1(")))
            elements.append({w, name.mid(6).chopped(1).toInt()});
        else if (name.startsWith(QStringLiteral("Label1(")) || name.startsWith(QStringLiteral("Text2")))
            elements.append({w, -1});
    }
    std::sort(elements.begin(), elements.end(), [](const Element& a, const Element& b) {
        const QRect ra = a.widget->geometry();
        const QRect rb = b.widget->geometry();
        // Same row: their middles are at the same height.
        if (std::abs(ra.center().y() - rb.center().y()) > ra.height() / 2)
            return ra.center().y() < rb.center().y();
        return ra.left() < rb.left();
    });
    QStringList out(gaps);
    QString previous;
    for (const Element& e : elements) {
        if (e.gap >= 0 && e.gap < gaps) {
            out[e.gap] = previous;
        } else if (auto* label = qobject_cast<QLabel*>(e.widget)) {
            previous = label->text();
        } else if (auto* box = qobject_cast<EntryBox*>(e.widget)) {
            previous = box->text();
        }
    }
    return out;
}

} // namespace

class TestGapRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareApplication(); }

    // Exercise 2: a gap takes nothing exactly when it follows an attributive adjective; every other gap
    // takes a plural suffix that agrees with the word before it: a linking vowel after a consonant, k
    // after a vowel.
    void pluralGapsFollowTheWordBefore()
    {
        for (const GapRow& row : pluralGaps()) {
            const QString word = lastWord(row.before);
            QCOMPARE(row.kind == GapKind::StaysEmpty, row.answer.isEmpty());
            if (row.kind == GapKind::StaysEmpty)
                continue;
            QCOMPARE(row.kind, GapKind::Suffix);
            QVERIFY2(agree(harmonyOfWord(word), harmonyOfSuffix(row.answer)), qPrintable(word + at(row.answer)));
            QVERIFY2(endsInVowel(word) == (row.answer == u"k"), qPrintable(word + at(row.answer)));
            QVERIFY2(row.base.isEmpty() && row.person.isEmpty() && !row.prefilled, qPrintable(word));
        }
    }

    // Exercise 5: an ending follows the verb's stem in the text, and stem and ending make the verb's form
    // in the row's person; a whole form is that form itself, and Start writes the base form into it
    // unless the base is "van", which the learner writes from nothing.
    void verbGapsAreTheBaseFormInTheirPerson()
    {
        for (const GapRow& row : verbGaps()) {
            const QString base = at(row.base);
            const QString person = at(row.person);
            QVERIFY2(person == u"én" || person == u"te", qPrintable(base));
            if (row.kind == GapKind::VerbEnding) {
                QVERIFY2(row.before.endsWith(row.base, Qt::CaseInsensitive), qPrintable(base));
                QCOMPARE(base + at(row.answer), formOf(row.base, row.person));
                QVERIFY(!row.prefilled);
            } else {
                QCOMPARE(row.kind, GapKind::VerbForm);
                QCOMPARE(at(row.answer), formOf(row.base, row.person));
                QCOMPARE(row.prefilled, base != u"van");
            }
        }
    }

    // Exercise 5: every verb row carries its form in the exercise's other person ("te" in an "én" row,
    // "én" in a "te" row), for an ending gap the verb before it with that person's ending; the regular
    // rules make it but for the -ít verb's linking vowel (tanítasz) and the irregular jön and megy.
    void verbGapsCarryTheOtherPersonsForm()
    {
        const auto exception = [](QStringView base, QStringView person) -> QString {
            if (base == u"tanít" && person == u"te")
                return QStringLiteral(u"tanítasz");
            if (base == u"jön" && person == u"én")
                return QStringLiteral(u"jövök");
            if (base == u"megy" && person == u"én")
                return QStringLiteral(u"megyek");
            return {};
        };
        for (int g = 0; g < 19; ++g) {
            const GapRow& row = verbGaps()[size_t(g)];
            const QString other = row.person == u"én" ? QStringLiteral("te") : QStringLiteral(u"én");
            const QString expected =
                exception(row.base, other).isEmpty() ? formOf(row.base, other) : exception(row.base, other);
            QVERIFY2(!expected.startsWith(u'?'), qPrintable(at(row.base)));
            QCOMPARE(at(row.other), expected);
            QVERIFY(row.other != row.answer);
            const GapItem item = verbGapItem(g);
            QCOMPARE(item.otherForms.size(), 1);
            QCOMPARE(item.otherForms.front().person, other);
            QCOMPARE(item.otherForms.front().form, expected);
        }
    }

    // Exercise 6: every gap's form in every person is its base form conjugated; Karin's is the base form
    // (the verb left out where it is "van"), and a gap without a form is left empty.
    void personGapsConjugateTheirBaseForm()
    {
        for (const PersonGap& gap : personGaps()) {
            for (int p = 0; p < 6; ++p) {
                const QString form = at(gap.forms[size_t(p)]);
                QCOMPARE(form, formOf(gap.base, personOf(p)));
                QCOMPARE(kindOf(gap, p), form.isEmpty() ? GapKind::StaysEmpty : GapKind::VerbForm);
            }
            QVERIFY(gap.base == u"van" || gap.forms[0] == gap.base);
        }
    }

    // The text right before each gap in the window is the row's: the rows and the windows' texts are one.
    void rowsStandWhereTheTextHasThem()
    {
        TestModule t;
        auto* d2 = openExercise<ex06d2>(t, QStringLiteral("ex06d2"));
        QStringList before = textsBeforeGaps(d2, 16);
        for (int g = 0; g < 16; ++g)
            QCOMPARE(before[g], at(pluralGaps()[size_t(g)].before));
        closeAllWindows();

        TestModule t5;
        auto* d5 = openExercise<ex06d5>(t5, QStringLiteral("ex06d5"));
        before = textsBeforeGaps(d5, 19);
        for (int g = 0; g < 19; ++g)
            QCOMPARE(before[g], at(verbGaps()[size_t(g)].before));
        // The rows under the person label "Te" ask in that person, those above it tell in "Én".
        for (int g = 0; g < 19; ++g) {
            const bool below = d5->Text1[g]->y() > d5->Label6->y();
            QCOMPARE(at(verbGaps()[size_t(g)].person), below ? QStringLiteral("te") : QStringLiteral(u"én"));
        }
        closeAllWindows();

        TestModule t6;
        auto* d6 = openExercise<ex06d6>(t6, QStringLiteral("ex06d6"));
        before = textsBeforeGaps(d6, 10);
        for (int g = 0; g < 10; ++g)
            QCOMPARE(before[g], at(personGaps()[size_t(g)].before));
    }
};

QTEST_MAIN(TestGapRows)
#include "tst_gaprows.moc"

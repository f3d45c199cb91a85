// The rows of exercise 4: each singular sentence stands with its plural (and any second accepted plural)
// in one row, and the two read alike word for word, as a sentence put into the plural does.
#include "lesson06logic/sentencebank.h"
#include "support/hungarian.h"

#include <QTest>

#include <algorithm>

namespace {

QStringList words(QStringView sentence)
{
    return sentence.toString().split(u' ');
}

// The words without the marks at their ends.
QStringList bare(QStringView sentence)
{
    QStringList out = words(sentence);
    for (QString& w : out)
        while (!w.isEmpty() && (w.back() == u'.' || w.back() == u',' || w.back() == u'?'))
            w.chop(1);
    return out;
}

} // namespace

class TestSentenceRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The tables the window fills are the rows' columns, index for index.
    void tablesAreTheRows()
    {
        const Sentences singulars = singularSentences();
        const Sentences plurals = pluralSentences();
        const auto rows = sentenceBank();
        QCOMPARE(rows.size(), std::size_t(sentenceCount));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCOMPARE(singulars[i], rows[i].singular.toString());
            QCOMPARE(plurals[i], rows[i].plural.toString());
        }
    }

    // A sentence and its plural have as many words, the same final mark and a capital first letter, and
    // the plural is not the singular itself: a row that slipped against its partner breaks one of these.
    void pluralReadsLikeItsSingular()
    {
        for (const SentenceRow& row : sentenceBank()) {
            const QString name = row.singular.toString();
            const QStringList singular = words(row.singular);
            const QStringList plural = words(row.plural);
            QCOMPARE(plural.size(), singular.size());
            QCOMPARE(row.plural.back(), row.singular.back());
            QVERIFY2(row.singular.back() == u'.' || row.singular.back() == u'?', qPrintable(name));
            QVERIFY2(row.singular.front().isUpper() && row.plural.front().isUpper(), qPrintable(name));
            QVERIFY2(row.plural != row.singular, qPrintable(name));
        }
    }

    // A row's verb forms are its verb in the six persons (the regular present of lakik and tanul, and van),
    // and the verb stands at the same place in both sentences: in the singular in én, te or ő, in the
    // plural in mi, ti or ők, the same number's person. A row without forms has no form of them.
    void verbFormsAreTheVerbInEveryPerson()
    {
        const VerbForms van{u"vagyok", u"vagy", u"van", u"vagyunk", u"vagytok", u"vannak"};
        int verbs = 0;
        for (const SentenceRow& row : sentenceBank()) {
            const QString name = row.singular.toString();
            const QStringList singular = bare(row.singular);
            const QStringList plural = bare(row.plural);
            if (row.verb[0].isEmpty()) {
                for (const VerbForms& forms : {van})
                    for (QStringView form : forms)
                        QVERIFY2(!plural.contains(form.toString()), qPrintable(name));
                continue;
            }
            ++verbs;
            const QString base = row.verb[2].toString();
            for (std::size_t p = 0; p < 6; ++p) {
                const QString expected =
                    base == u"van" ? van[p].toString() : hungarian::conjugated(base, QStringView(verbPersons[p]));
                QCOMPARE(row.verb[p].toString(), expected);
            }
            int places = 0;
            for (qsizetype w = 0; w < plural.size(); ++w) {
                const auto inSingular = std::find(row.verb.begin(), row.verb.end(), singular[w]) - row.verb.begin();
                const auto inPlural = std::find(row.verb.begin(), row.verb.end(), plural[w]) - row.verb.begin();
                if (inPlural == 6)
                    continue;
                ++places;
                QVERIFY2(inSingular < 3 && inPlural == inSingular + 3, qPrintable(name));
            }
            QCOMPARE(places, 1);
            // The diagnosis sees the same forms.
            const SentenceItem item = sentenceItem(int(&row - sentenceBank().data()));
            QCOMPARE(item.verbForms.size(), 6);
            for (std::size_t p = 0; p < 6; ++p)
                QCOMPARE(item.verbForms[qsizetype(p)], row.verb[p].toString());
        }
        QCOMPARE(verbs, 7);
    }

    // A second accepted plural differs from the plural in one word only, and there only in the linking
    // vowel of the plural suffix, which both harmonies allow for that word (fotelok, fotelek).
    void secondPluralDiffersInTheLinkingVowel()
    {
        int seconds = 0;
        for (const SentenceRow& row : sentenceBank()) {
            if (row.second.isEmpty())
                continue;
            ++seconds;
            const QStringList plural = words(row.plural);
            const QStringList second = words(row.second);
            QCOMPARE(second.size(), plural.size());
            int differing = 0;
            for (qsizetype w = 0; w < plural.size(); ++w) {
                if (plural[w] == second[w])
                    continue;
                ++differing;
                QCOMPARE(plural[w].size(), second[w].size());
                QVERIFY(plural[w].endsWith(u'k') && second[w].endsWith(u'k'));
                QCOMPARE(plural[w].chopped(2), second[w].chopped(2));
                QVERIFY(hungarian::isVowel(plural[w].at(plural[w].size() - 2)));
                QVERIFY(hungarian::isVowel(second[w].at(second[w].size() - 2)));
            }
            QCOMPARE(differing, 1);
            QVERIFY(isRightPlural(pluralSentences(), int(&row - sentenceBank().data()), row.second.toString()));
        }
        QVERIFY(seconds > 0);
    }
};

QTEST_GUILESS_MAIN(TestSentenceRows)
#include "tst_sentencerows.moc"

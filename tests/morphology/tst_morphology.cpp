// The lesson's content against a second, independent grammar: the morphology of Debian's Hungarian
// dictionary for Hunspell (hunspell-hu), read through libhunspell. Every accepted answer of every bank is
// analysed for what its exercise asks (a plural, an elative, a delative, a person of a verb); every
// wrong answer the feedback has a line for must not be such a form after all; and what a line quotes (a
// person's form, a suffix, a long vowel) must be what the dictionary says. The program carries no
// dictionary: this runs only here. Where the dictionary and the lesson part ways, the exception is listed
// below with why, and with the dictionary's versions that need it (Debian 12's and Debian 13's
// hunspell-hu differ).
#include "hungarian/diagnosis.h"
#include "lesson06logic/answerkey.h"
#include "lesson06logic/gapbanks.h"
#include "lesson06logic/sentencebank.h"
#include "lesson06logic/wordbanks.h"
#include "support/hungarian.h"

#include <QRegularExpression>
#include <QTest>

#include <hunspell.hxx>

#include <memory>
#include <optional>

namespace {

// One reading of a word, as Hunspell's analyze() gives it: " st:alma po:noun ts:NOM is:PLUR is:NOM".
// The stem is the lexical entry the form belongs to; the tags are the inflection after it (the ts: and
// is: fields after the last st: or derivation). A reading of a compound (pa: fields, "kan + álok") is
// marked, and no check takes it.
struct Reading
{
    QString stem;
    QString pos;
    QStringList tags;
    bool compound = false;
    bool derived = false;
    QString text;

    bool has(QStringView tag) const { return tags.contains(tag); }
    QString last() const { return tags.isEmpty() ? QString() : tags.back(); }
    // "SG_1" … "PL_3" from the last tag that names a person: PRES_INDIC_INDEF_SG_1 (a verb in the present
    // of the indefinite conjugation, the one the lesson teaches) or SG_1 (a personal pronoun); empty when
    // there is none, or when that tag is of another tense or conjugation.
    QString person() const
    {
        static const QRegularExpression re(QStringLiteral("^(?:PRES_INDIC_INDEF_)?((?:SG|PL)_[123])$"));
        for (qsizetype i = tags.size() - 1; i >= 0; --i) {
            const QString& tag = tags.at(i);
            if (const auto m = re.match(tag); m.hasMatch())
                return m.captured(1);
            if (tag.contains(u"SG_") || tag.contains(u"PL_"))
                return {}; // another tense, mood or conjugation: PAST_INDIC_INDEF_PL_3, PRES_INDIC_DEF_SG_1
        }
        return {};
    }
};

Reading parse(const std::string& analysis)
{
    Reading r;
    r.text = QString::fromStdString(analysis).simplified();
    for (const QString& field : r.text.split(u' ', Qt::SkipEmptyParts)) {
        const QString key = field.left(3);
        const QString value = field.mid(3);
        if (key == u"pa:")
            r.compound = true;
        else if (key == u"st:") {
            r.stem = value;
            r.tags.clear();
        } else if (key == u"ds:") {
            r.derived = true;
            r.tags.clear();
        } else if (key == u"po:")
            r.pos = value;
        else if (key == u"ts:" || key == u"is:")
            r.tags.append(value);
    }
    return r;
}

// The dictionary, loaded once for the whole test.
class Dictionary
{
public:
    explicit Dictionary(const QString& base)
        : speller(std::make_unique<Hunspell>((base + QStringLiteral(".aff")).toUtf8().constData(),
                                             (base + QStringLiteral(".dic")).toUtf8().constData()))
    {}
    // The readings of a word, compounds and derivations left out: "kanálok" as kan + álok is no reading of
    // kanál, "parkolók" as the verb parkol + -ó no reading of the noun parkoló. With loose, every reading.
    QList<Reading> readings(const QString& word, bool loose = false) const
    {
        QList<Reading> out;
        for (const std::string& a : speller->analyze(word.toStdString())) {
            Reading r = parse(a);
            if (loose || (!r.compound && !r.derived))
                out.append(r);
        }
        return out;
    }
    // The dictionary's version as its .aff names it: "Magyar 1.7" (Debian 12), "Magyar 1.8.1" (Debian 13).
    QString version() const { return QString::fromStdString(speller->get_version_cpp()); }
    // Every analysis as the dictionary prints it, compounds included: what a failure shows.
    QString shown(const QString& word) const
    {
        QStringList all;
        for (const std::string& a : speller->analyze(word.toStdString()))
            all.append(QString::fromStdString(a).simplified());
        return all.isEmpty() ? QStringLiteral("(unknown to the dictionary)") : all.join(QStringLiteral(" | "));
    }

private:
    std::unique_ptr<Hunspell> speller;
};

// What an exercise asks of a form, for one stem.
enum class Asked { Plural, Elative, Delative, Person };

struct Want
{
    QString stem; // the dictionary's entry: the word shown, a verb's third person singular form
    Asked asked;
    QString person = {}; // Asked::Person: "SG_1" … "PL_3"
    // The part of speech, where the exercise fixes it: 1/a's nouns are nouns ("fogas" is a coat rack, not
    // the adjective "toothed" with its plural fogasak); empty for any.
    QStringList pos = {};
};

bool sameStem(const Reading& r, const QString& stem)
{
    // A sentence's first word is capitalised ("Kik", "Ezek"); the dictionary gives the entry's own case.
    return r.stem == stem || r.stem.toLower() == stem.toLower();
}

bool fits(const Reading& r, const Want& want)
{
    if (!sameStem(r, want.stem) || (!want.pos.isEmpty() && !want.pos.contains(r.pos)))
        return false;
    switch (want.asked) {
    case Asked::Plural: return r.has(u"PLUR") && r.last() == u"NOM";
    case Asked::Elative: return r.last() == u"ELA" && !r.has(u"PLUR");
    case Asked::Delative: return r.last() == u"DEL" && !r.has(u"PLUR");
    case Asked::Person: return r.pos == u"vrb" && r.person() == want.person;
    }
    return false;
}

// The persons as the lesson names them, and as the dictionary tags them, in the same order.
const QStringList& personNames()
{
    static const QStringList names{QStringLiteral(u"én"), QStringLiteral("te"), QStringLiteral(u"ő"),
                                   QStringLiteral("mi"),  QStringLiteral("ti"), QStringLiteral(u"ők")};
    return names;
}

const QStringList& personTags()
{
    static const QStringList tags{QStringLiteral("SG_1"), QStringLiteral("SG_2"), QStringLiteral("SG_3"),
                                  QStringLiteral("PL_1"), QStringLiteral("PL_2"), QStringLiteral("PL_3")};
    return tags;
}

// "te" -> "SG_2"; empty for what is no person.
QString tagOf(QStringView person)
{
    const qsizetype at = personNames().indexOf(person);
    return at < 0 ? QString() : personTags().at(at);
}

// "SG_2" -> "te".
QString personOf(QStringView tag)
{
    const qsizetype at = personTags().indexOf(tag);
    return at < 0 ? tag.toString() : personNames().at(at);
}

QString describe(const Want& want)
{
    switch (want.asked) {
    case Asked::Plural: return QStringLiteral("the plural of %1").arg(want.stem);
    case Asked::Elative: return QStringLiteral("the elative of %1").arg(want.stem);
    case Asked::Delative: return QStringLiteral("the delative of %1").arg(want.stem);
    case Asked::Person: return QStringLiteral("the \"%1\" form of %2").arg(personOf(want.person), want.stem);
    }
    return {};
}

// The versions of the dictionary (the VERSION line of hu_HU.aff) that the exceptions below are kept for:
// Debian 12's hunspell-hu and Debian 13's.
const QString magyar17 = QStringLiteral("Magyar 1.7");
const QString magyar181 = QStringLiteral("Magyar 1.8.1");

const QStringList& knownVersions()
{
    static const QStringList versions{magyar17, magyar181};
    return versions;
}

// Where the dictionary and the lesson part ways, each with why. In `notConfirmed`, one of the lesson's
// answers that the dictionary does not read as what its exercise asks, and what the dictionary reads it as
// instead (compounds and derivations taken in). In `alsoRight`, a wrong answer of the lesson that the
// dictionary takes as the asked form too, where the textbook asks for another.
struct Exception
{
    QString form;
    Want want;
    std::optional<Want> instead;
    QString why;
    // The versions of the dictionary that part ways with the lesson here; empty for every known one.
    QStringList versions = {};

    // Whether the exception is taken for the dictionary of that version. A version none of the exceptions
    // is kept for takes them all, so that what it disagrees with besides is what a failure shows (and
    // exceptionsAreAsListed fails until the list says which hold for it).
    bool takenFor(const QString& version) const
    {
        return versions.isEmpty() || versions.contains(version) || !knownVersions().contains(version);
    }
};

const QList<Exception>& notConfirmed()
{
    static const QList<Exception> list{
        {QStringLiteral("sarkok"),
         {QStringLiteral("sarok"), Asked::Plural},
         Want{QStringLiteral("sark"), Asked::Plural},
         QStringLiteral("the dictionary's entry sarok has the plural sarkak (heels); it reads sarkok as the plural "
                        "of another entry, sark. A room's corners, which the lesson means, are sarkok.")},
        {QStringLiteral(u"hűtőszekrények"),
         {QStringLiteral(u"hűtőszekrény"), Asked::Plural},
         Want{QStringLiteral(u"szekrény"), Asked::Plural},
         QStringLiteral(u"the dictionary has no entry hűtőszekrény: it knows the word only as the compound "
                        u"hűtő + szekrény, and reads it as the plural of szekrény.")},
        {QStringLiteral(u"hűtőszekrényből"),
         {QStringLiteral(u"hűtőszekrény"), Asked::Elative},
         Want{QStringLiteral(u"szekrény"), Asked::Elative},
         QStringLiteral(u"as hűtőszekrények: only the compound hűtő + szekrényből, the elative of szekrény.")},
        {QStringLiteral(u"hosszúak"),
         {QStringLiteral(u"hosszú"), Asked::Plural},
         Want{QStringLiteral(u"hossz"), Asked::Plural},
         QStringLiteral(u"the dictionary's adjective hosszú has the plural hosszúk; it reads hosszúak only as "
                        u"the plural of hossz + -ú. The textbook asks for hosszúak (see hosszúk below).")},
        {QStringLiteral(u"parkolók"),
         {QStringLiteral(u"parkoló"), Asked::Plural},
         Want{QStringLiteral(u"parkol"), Asked::Plural},
         QStringLiteral(u"the dictionary has no noun parkoló: it derives it from the verb parkol (-ó) and reads "
                        u"parkolók as the plural of that participle.")},
    };
    return list;
}

Want plural(const char16_t* stem)
{
    return {QString::fromUtf16(stem), Asked::Plural};
}

Want enForm(const char16_t* verb)
{
    return {QString::fromUtf16(verb), Asked::Person, QStringLiteral("SG_1")};
}

const QList<Exception>& alsoRight()
{
    static const QString adjectiveO = QStringLiteral(
        u"the dictionary gives these adjectives both linking vowels, o and a; the textbook's norm, which 1/b "
        u"teaches, is -ak for an adjective (magasak) and -ok for the nationality words, which are nouns too "
        u"(magyarok). Magyar 1.8.1 has magyar, angol and görög as nouns only, with -ok alone.");
    static const QString adjectiveK = QStringLiteral(
        u"after an adjective's final i, ú or ű the dictionary takes the plain -k too, as after a noun's "
        u"(nappalik); the textbook asks for the linking vowel (régiek, hosszúak), and 1/b marks these words !.");
    static const QString enM =
        QStringLiteral(u"the dictionary has both én forms of a verb in -ik, lakok and lakom; the lesson teaches "
                       u"the one in -m (the line of G7).");
    static const QList<Exception> list{
        {QStringLiteral("alacsonyok"), plural(u"alacsony"), std::nullopt, adjectiveO},
        {QStringLiteral(u"világosok"), plural(u"világos"), std::nullopt, adjectiveO},
        {QStringLiteral("pirosok"), plural(u"piros"), std::nullopt, adjectiveO},
        {QStringLiteral("magasok"), plural(u"magas"), std::nullopt, adjectiveO},
        {QStringLiteral("divatosok"), plural(u"divatos"), std::nullopt, adjectiveO},
        {QStringLiteral("piszkosok"), plural(u"piszkos"), std::nullopt, adjectiveO},
        {QStringLiteral("zajosok"), plural(u"zajos"), std::nullopt, adjectiveO},
        {QStringLiteral("magyarak"), plural(u"magyar"), std::nullopt, adjectiveO, {magyar17}},
        {QStringLiteral(u"bolgárak"), plural(u"bolgár"), std::nullopt, adjectiveO},
        {QStringLiteral("angolak"), plural(u"angol"), std::nullopt, adjectiveO, {magyar17}},
        {QStringLiteral("arabak"), plural(u"arab"), std::nullopt, adjectiveO},
        {QStringLiteral("spanyolak"), plural(u"spanyol"), std::nullopt, adjectiveO},
        {QStringLiteral(u"hosszúk"), plural(u"hosszú"), std::nullopt, adjectiveK},
        {QStringLiteral(u"régik"), plural(u"régi"), std::nullopt, adjectiveK},
        {QStringLiteral("amerikaik"), plural(u"amerikai"), std::nullopt, adjectiveK},
        {QStringLiteral(u"műszakik"), plural(u"műszaki"), std::nullopt, adjectiveK},
        {QStringLiteral(u"nyárik"), plural(u"nyári"), std::nullopt, adjectiveK},
        {QStringLiteral(u"könnyűk"), plural(u"könnyű"), std::nullopt, adjectiveK},
        {QStringLiteral(u"külföldik"), plural(u"külföldi"), std::nullopt, adjectiveK},
        {QStringLiteral(u"színűk"), plural(u"színű"), std::nullopt, adjectiveK},
        {QStringLiteral(u"olcsóak"), plural(u"olcsó"), std::nullopt,
         QStringLiteral(u"the dictionary takes olcsóak beside olcsók; after an adjective's final ó the textbook "
                        u"asks for the plain -k.")},
        {QStringLiteral(u"görögek"),
         plural(u"görög"),
         std::nullopt,
         QStringLiteral(u"the dictionary takes görögek beside görögök; the textbook asks for the rounded "
                        u"linking vowel after görög's ö (the line of W10a)."),
         {magyar17}},
        {QStringLiteral(u"pulóverok"), plural(u"pulóver"), std::nullopt,
         QStringLiteral(u"after the mixed vowels of pulóver the dictionary takes both harmonies, as for fotel; "
                        u"the textbook asks for pulóverek only (fotel is the one word it takes both for), and 1/a "
                        u"marks the word !.")},
        {QStringLiteral("sarkak"), plural(u"sarok"), std::nullopt,
         QStringLiteral("the dictionary's sarok is the heel, plural sarkak; the lesson's is a room's corner, "
                        "plural sarkok (see sarkok above).")},
        {QStringLiteral(u"férfik"), plural(u"férfi"), std::nullopt,
         QStringLiteral(u"the dictionary takes the colloquial férfik beside férfiak; the textbook asks for férfiak.")},
        {QStringLiteral("lakok"), enForm(u"lakik"), std::nullopt, enM},
        {QStringLiteral("dolgozok"), enForm(u"dolgozik"), std::nullopt, enM},
        {QStringLiteral("reggelizek"), enForm(u"reggelizik"), std::nullopt, enM},
        {QStringLiteral(u"vacsorázok"), enForm(u"vacsorázik"), std::nullopt, enM},
        {QStringLiteral(u"mégy"),
         {QStringLiteral("megy"), Asked::Person, QStringLiteral("SG_2")},
         std::nullopt,
         QStringLiteral(u"the dictionary has both te forms of megy, mész and mégy; the textbook asks for mész.")},
    };
    return list;
}

// The exception of the list for form where want is asked, taken for the dictionary of that version.
const Exception* listed(const QList<Exception>& list, const QString& form, const Want& want, const QString& version)
{
    for (const Exception& e : list)
        if (e.form == form && e.want.stem == want.stem && e.want.asked == want.asked && e.want.person == want.person
            && e.takenFor(version))
            return &e;
    return nullptr;
}

// What exercise drill (0 = 1/a … 3 = 3/b) asks of the word shown. 1/b asks for an adjective's plural; a
// nationality word that the dictionary lists as a noun but not as an adjective (Magyar 1.8.1's magyar,
// angol, görög) has its plural as a noun, which is the adjective's too (magyarok).
Want wantOf(int drill, QStringView shown, const Dictionary& dictionary)
{
    switch (drill) {
    case 0: return {shown.toString(), Asked::Plural, {}, {QStringLiteral("noun")}};
    case 1: {
        const QList<Reading> rs = dictionary.readings(shown.toString());
        const auto is = [&](QStringView pos) {
            return std::any_of(rs.begin(), rs.end(), [&](const Reading& r) { return r.pos == pos; });
        };
        return {
            shown.toString(), Asked::Plural, {}, {QString::fromLatin1(!is(u"adj") && is(u"noun") ? "noun" : "adj")}};
    }
    case 2: return {shown.toString(), Asked::Elative, {}, {QStringLiteral("noun"), QStringLiteral("noun_prs")}};
    default: return {shown.toString(), Asked::Delative, {}, {QStringLiteral("noun"), QStringLiteral("noun_prs")}};
    }
}

// The sentence's words without the punctuation that stays with them: "nagy," -> "nagy".
QStringList wordsOf(const QString& sentence)
{
    QStringList out;
    for (QString w : sentence.split(u' ', Qt::SkipEmptyParts)) {
        while (!w.isEmpty() && QStringView(u".,?!").contains(w.back()))
            w.chop(1);
        out.append(w);
    }
    return out;
}

// The words of a sentence as typed: the plural with word at replaced.
QString replaced(const QString& sentence, qsizetype at, const QString& word)
{
    QStringList words = sentence.split(u' ', Qt::SkipEmptyParts);
    QString w = words.at(at);
    QString tail;
    while (!w.isEmpty() && QStringView(u".,?!").contains(w.back())) {
        tail.prepend(w.back());
        w.chop(1);
    }
    words[at] = word + tail;
    return words.join(u' ');
}

// The persons that a line names in quotes, in order: "This is the "ti" form; … the "ők" form." -> ti, ők.
QStringList quotedPersons(const QString& line)
{
    static const QRegularExpression re(QStringLiteral(u"\"(én|te|ő|mi|ti|ők)\" form"));
    QStringList out;
    for (auto it = re.globalMatch(line); it.hasNext();)
        out.append(it.next().captured(1));
    return out;
}

// The six present-tense forms of a verb, the lesson's irregular one by hand.
QStringList personForms(const QString& base)
{
    if (base == u"van")
        return {QStringLiteral("vagyok"),  QStringLiteral("vagy"),    QStringLiteral("van"),
                QStringLiteral("vagyunk"), QStringLiteral("vagytok"), QStringLiteral("vannak")};
    QStringList out;
    for (const QString& p : personNames())
        out.append(hungarian::conjugated(base, p));
    return out;
}

// The forms of a sentence's verb in the six persons (én … ők) that exercise 4's row carries for the
// diagnosis, where its rows carry them; none otherwise.
template<class Item>
QStringList verbFormsOf(const Item& item)
{
    if constexpr (requires { item.verbForms; })
        return item.verbForms;
    else
        return {};
}

} // namespace

class TestMorphology : public QObject
{
    Q_OBJECT

    std::optional<Dictionary> dictionary;
    QStringList failures;  // the items the dictionary disagrees with, each named
    int quotedChecked = 0; // the lines that name two persons, checked

    // The form is what want asks, by at least one reading for the expected stem.
    bool confirms(const QString& form, const Want& want, bool loose = false) const
    {
        const QList<Reading> rs = dictionary->readings(form, loose);
        return std::any_of(rs.begin(), rs.end(), [&](const Reading& r) { return fits(r, want); });
    }

    // An accepted answer: the dictionary must read it as asked, unless it is a listed exception.
    void expectRight(const QString& item, const QString& form, const Want& want)
    {
        if (confirms(form, want))
            return;
        if (listed(notConfirmed(), form, want, dictionary->version()))
            return;
        failures.append(QStringLiteral("%1: the answer \"%2\" is not %3 in the dictionary: %4")
                            .arg(item, form, describe(want), dictionary->shown(form)));
    }

    // A wrong answer the feedback has a line for: the dictionary must not read it as the asked form,
    // or the line would call a right form wrong.
    void expectWrong(const QString& item, const QString& form, const Want& want, const QString& line)
    {
        if (!confirms(form, want))
            return;
        if (listed(alsoRight(), form, want, dictionary->version()))
            return;
        failures.append(QStringLiteral("%1: \"%2\" gets \"%3\", but the dictionary reads it as %4: %5")
                            .arg(item, form, line, describe(want), dictionary->shown(form)));
    }

    // A line that names persons in quotes: the typed form is the first one's, the answer the second's.
    void expectPersons(const QString& item, const QString& typed, const QString& answer, const QString& verb,
                       const QString& line)
    {
        const QStringList named = quotedPersons(line);
        if (named.size() != 2)
            return;
        ++quotedChecked;
        if (!confirms(typed, {verb, Asked::Person, tagOf(named.at(0))}))
            failures.append(QStringLiteral("%1: \"%2\" gets \"%3\", but the dictionary does not read it as the "
                                           "\"%4\" form of %5: %6")
                                .arg(item, typed, line, named.at(0), verb, dictionary->shown(typed)));
        if (!confirms(answer, {verb, Asked::Person, tagOf(named.at(1))}))
            failures.append(QStringLiteral("%1: \"%2\" gets \"%3\", but the answer %4 is not the \"%5\" form of "
                                           "%6: %7")
                                .arg(item, typed, line, answer, named.at(1), verb, dictionary->shown(answer)));
    }

    void report(const char* what)
    {
        if (!failures.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1: the dictionary disagrees with %2 item(s):\n  %3")
                                 .arg(QString::fromLatin1(what))
                                 .arg(failures.size())
                                 .arg(failures.join(QStringLiteral("\n  ")))));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // LUMBO_HUNSPELL_DICT names another dictionary to read (another release's hu_HU, without .aff
        // and .dic) for this run; the one the build was configured with otherwise.
        const bool named = !qEnvironmentVariableIsEmpty("LUMBO_HUNSPELL_DICT");
        const QString base = named ? qEnvironmentVariable("LUMBO_HUNSPELL_DICT") : QStringLiteral(LUMBO_HU_DICTIONARY);
        if (!QFile::exists(base + QStringLiteral(".dic")) || !QFile::exists(base + QStringLiteral(".aff"))) {
            if (named)
                QFAIL(qPrintable(QStringLiteral("LUMBO_HUNSPELL_DICT: there is no %1.dic/.aff").arg(base)));
            QSKIP(qPrintable(QStringLiteral("the Hungarian dictionary %1.dic/.aff is not installed "
                                            "(Debian/Ubuntu: apt-get install hunspell-hu)")
                                 .arg(base)));
        }
        dictionary.emplace(base);
        qInfo("%s: %s", qPrintable(base), qPrintable(dictionary->version()));
        // The dictionary really answers: a form it knows, and one it does not.
        QVERIFY(confirms(QStringLiteral(u"almák"), {QStringLiteral("alma"), Asked::Plural}));
        QVERIFY(!confirms(QStringLiteral(u"almák"), {QStringLiteral("alma"), Asked::Elative}));
        QVERIFY(!confirms(QStringLiteral(u"kanálok"), {QStringLiteral(u"kanál"), Asked::Plural}));
    }

    void init() { failures.clear(); }

    // 1/a and 1/b: every accepted answer is the plural of the word shown; 3/a the elative and 3/b the
    // delative of the place.
    void wordBanksAreWhatTheirExercisesAsk_data()
    {
        QTest::addColumn<int>("drill");
        QTest::newRow("1/a nouns") << 0;
        QTest::newRow("1/b adjectives") << 1;
        QTest::newRow("3/a and 3/b places") << 2;
    }
    void wordBanksAreWhatTheirExercisesAsk()
    {
        QFETCH(int, drill);
        WordTables tables;
        tables.fill(drill);
        const auto bank = wordBank(drill);
        for (int i = 0; i < int(bank.size()); ++i) {
            const WordPair& row = bank[size_t(i)];
            const int exercise = drill == 2 && i >= 52 ? 3 : drill;
            const WordItem item = wordItem(exercise, i, makeSolution(drill, i, tables));
            for (const QString& answer : item.accepted)
                expectRight(QStringLiteral("%1 item %2 (%3)").arg(QTest::currentDataTag()).arg(i).arg(row.shown),
                            answer, wantOf(exercise, row.shown, *dictionary));
        }
        report("the word banks");
    }

    // Exercise 4: each word of a plural sentence that differs from the singular's word at its place is
    // that word's plural: a noun, an adjective or a pronoun with the plural, a personal pronoun or a verb
    // in the plural of the same person; and no word that is only a noun in the nominative stays as it is.
    void pluralSentencesHaveThePluralForms()
    {
        for (int s = 0; s < sentenceCount; ++s) {
            const SentenceItem item = sentenceItem(s);
            const QStringList singular = wordsOf(item.singular);
            for (const QString& plural : item.accepted) {
                const QStringList words = wordsOf(plural);
                QCOMPARE(words.size(), singular.size());
                for (qsizetype w = 0; w < words.size(); ++w) {
                    if (words.at(w) == singular.at(w)) {
                        // A word the dictionary knows only as a noun in the nominative is one of the
                        // things the sentence speaks of: it is plural in the plural sentence.
                        const QList<Reading> rs = dictionary->readings(singular.at(w));
                        if (!rs.isEmpty() && std::all_of(rs.begin(), rs.end(), [](const Reading& r) {
                                return r.pos == u"noun" && r.last() == u"NOM";
                            }))
                            failures.append(QStringLiteral("sentence %1 (\"%2\"), word %3: the noun \"%4\" is "
                                                           "still singular: %5")
                                                .arg(s)
                                                .arg(plural)
                                                .arg(w + 1)
                                                .arg(words.at(w), dictionary->shown(words.at(w))));
                        continue;
                    }
                    if (!isPluralOf(words.at(w), singular.at(w)))
                        failures.append(QStringLiteral("sentence %1 (\"%2\"), word %3: \"%4\" is not the plural of "
                                                       "\"%5\" in the dictionary: %6 / %7")
                                            .arg(s)
                                            .arg(plural)
                                            .arg(w + 1)
                                            .arg(words.at(w), singular.at(w), dictionary->shown(words.at(w)),
                                                 dictionary->shown(singular.at(w))));
                }
            }
        }
        report("the plural sentences");
    }

    // Exercises 2, 5 and 6: every answer of a gap is what the gap asks: exercise 2's the plural of the
    // word before the gap, exercise 5's and 6's verb form the person of its row or of the person chosen.
    void gapAnswersAreWhatTheirGapsAsk()
    {
        for (int g = 0; g < 16; ++g) {
            const GapItem item = pluralGapItem(g);
            if (item.kind != GapKind::Suffix)
                continue;
            const QString word = item.wordStem.isEmpty() ? item.before : item.wordStem.section(u' ', -1);
            const QString base = item.wordShown.isEmpty() ? item.before : item.wordShown.section(u' ', -1);
            expectRight(QStringLiteral("exercise 2 gap %1").arg(g + 1), word + item.answer, {base, Asked::Plural});
        }
        for (int g = 0; g < 19; ++g) {
            const GapItem item = verbGapItem(g);
            expectRight(QStringLiteral("exercise 5 gap %1").arg(g + 1), wholeForm(item, item.answer),
                        {item.baseForm, Asked::Person, tagOf(item.person)});
        }
        for (int p = 0; p < 6; ++p)
            for (int g = 0; g < 10; ++g) {
                const GapItem item = personGapItem(p, g);
                if (item.kind == GapKind::StaysEmpty)
                    continue;
                expectRight(QStringLiteral("exercise 6 (%1) gap %2").arg(item.person).arg(g + 1), item.answer,
                            {item.baseForm, Asked::Person, tagOf(item.person)});
            }
        report("the gap-fill texts");
    }

    // The word drills' typical wrong answers (the stem, or the word as shown, with each plural suffix, or
    // each of the place suffixes): what gets a line is not the asked form after all, and a line that quotes
    // a suffix or a long vowel quotes what the dictionary confirms.
    void wordDrillLinesAreTrue_data() { wordBanksAreWhatTheirExercisesAsk_data(); }
    void wordDrillLinesAreTrue()
    {
        QFETCH(int, drill);
        WordTables tables;
        tables.fill(drill);
        const auto bank = wordBank(drill);
        const QStringList suffixes =
            drill < 2 ? QStringList{QStringLiteral(u"k"), QStringLiteral(u"ok"), QStringLiteral(u"ek"),
                                    QStringLiteral(u"ak"), QStringLiteral(u"ök")}
                      : QStringList{QStringLiteral(u"ból"), QStringLiteral(u"ből"), QStringLiteral(u"ról"),
                                    QStringLiteral(u"ről"), QStringLiteral(u"ban"), QStringLiteral(u"ben")};
        static const QRegularExpression takes(QStringLiteral(u"takes -(\\w+),"));
        static const QRegularExpression longVowel(QStringLiteral(u"final (\\w) becomes long: (\\w)\\."));
        static const QRegularExpression lastSyllable(
            QStringLiteral(u"the (long )?(\\w) of the last syllable (?:becomes short|drops out)"));
        int lines = 0;
        int stemLines = 0; // lines of W4 and W5
        for (int i = 0; i < int(bank.size()); ++i) {
            const WordPair& row = bank[size_t(i)];
            const int exercise = drill == 2 && i >= 52 ? 3 : drill;
            const WordItem item = wordItem(exercise, i, makeSolution(drill, i, tables));
            const Want want = wantOf(exercise, row.shown, *dictionary);
            const QString name = QStringLiteral("%1 item %2 (%3)").arg(QTest::currentDataTag()).arg(i).arg(row.shown);
            QStringList stems{item.shown};
            if (item.stem != item.shown)
                stems.append(item.stem);
            for (const QString& stem : stems)
                for (const QString& suffix : suffixes) {
                    const auto d = diagnoseWord(item, {stem, suffix});
                    if (!d)
                        continue;
                    ++lines;
                    expectWrong(name, stem + suffix, want, d->line);
                    // The form a line points to: W11 the suffix it names after the stem, W3 the word with
                    // the long vowel it names at its end, W4 and W5 with the vowel it names made short or
                    // left out. (The short vowel of W3 must be the word's last letter, the vowel of W4 and
                    // W5 the word's last vowel.)
                    QString named;
                    bool fits = true;
                    if (const auto m = takes.match(d->line); m.hasMatch())
                        named = item.stem + m.captured(1);
                    if (const auto m = longVowel.match(d->line); m.hasMatch()) {
                        named = item.shown.chopped(1) + m.captured(2) + item.suffix;
                        fits = item.shown.endsWith(m.captured(1));
                    }
                    if (const auto m = lastSyllable.match(d->line); m.hasMatch()) {
                        const qsizetype at = item.shown.lastIndexOf(m.captured(2));
                        const QString rest = item.shown.mid(at + 1);
                        fits = at >= 0 && std::none_of(rest.begin(), rest.end(), hungarian::isVowel);
                        named = item.shown.left(at)
                                + (m.captured(1).isEmpty() ? QString() : hungarian::shortened(m.captured(2))) + rest
                                + item.suffix;
                        ++stemLines;
                    }
                    if (!named.isEmpty()
                        && (!fits
                            || !(confirms(named, want) || listed(notConfirmed(), named, want, dictionary->version()))))
                        failures.append(
                            QStringLiteral("%1: \"%2\" gets \"%3\", but %4 is not %5: %6")
                                .arg(name, stem + suffix, d->line, named, describe(want), dictionary->shown(named)));
                }
        }
        QVERIFY(lines > 0);
        QVERIFY(drill != 0 || stemLines > 0);
        report("the word drills' lines");
    }

    // The gap-fill texts' typical wrong answers: every person's form of the gap's verb, the én form of a
    // verb in -ik with -k, the te form with -sz. What gets a line is not the asked person's form after all
    // (the lesson's norm aside), and a line that names two persons names the typed form's person and the
    // answer's.
    void gapLinesAreTrue()
    {
        int lines = 0;
        const auto check = [&](const QString& name, const GapItem& item) {
            QStringList typed = personForms(item.baseForm);
            const QString answer = wholeForm(item, item.answer);
            const QString stem = item.baseForm.endsWith(u"ik") ? item.baseForm.chopped(2) : item.baseForm;
            if (answer.endsWith(u'm'))
                typed.append(answer.chopped(1) + u'k');
            typed.append(stem + QStringLiteral(u"sz"));
            typed.removeDuplicates();
            for (const QString& form : typed) {
                const QString box = item.kind == GapKind::VerbEnding ? form.mid(item.before.size()) : form;
                if (item.kind == GapKind::VerbEnding && !form.startsWith(item.before))
                    continue;
                const auto d = diagnoseGap(item, {box, {}});
                if (!d)
                    continue;
                ++lines;
                expectWrong(name, form, {item.baseForm, Asked::Person, tagOf(item.person)}, d->line);
                expectPersons(name, form, answer, item.baseForm, d->line);
            }
        };
        for (int g = 0; g < 19; ++g)
            check(QStringLiteral("exercise 5 gap %1").arg(g + 1), verbGapItem(g));
        for (int p = 0; p < 6; ++p)
            for (int g = 0; g < 10; ++g) {
                const GapItem item = personGapItem(p, g);
                if (item.kind != GapKind::StaysEmpty)
                    check(QStringLiteral("exercise 6 (%1) gap %2").arg(item.person).arg(g + 1), item);
            }
        QVERIFY(lines > 0);
        QVERIFY(quotedChecked > 0);
        report("the gap-fill texts' lines");
    }

    // Exercise 4: the forms of a sentence's verb that its row carries (for the line that names the person
    // of a verb typed in another) are that verb's in each person, én to ők, the plural's own among them.
    void sentenceVerbFormsAreTheirPersons()
    {
        int rows = 0;
        for (int s = 0; s < sentenceCount; ++s) {
            const SentenceItem item = sentenceItem(s);
            const QStringList forms = verbFormsOf(item);
            if (forms.isEmpty())
                continue;
            ++rows;
            const QString name = QStringLiteral("sentence %1 (\"%2\")").arg(s).arg(item.accepted.front());
            QString verb;
            for (const QString& word : wordsOf(item.accepted.front()))
                if (forms.contains(word))
                    verb = verbOf(word);
            if (verb.isEmpty() || forms.size() != personNames().size()) {
                failures.append(QStringLiteral("%1: the row's verb forms %2 are not six, or none is the "
                                               "plural's verb")
                                    .arg(name, forms.join(u", ")));
                continue;
            }
            for (qsizetype p = 0; p < forms.size(); ++p)
                expectRight(name, forms.at(p), {verb, Asked::Person, personTags().at(p)});
        }
        if (rows == 0)
            QSKIP("exercise 4's rows carry no forms of their verbs");
        report("the verb forms of the sentence drill");
    }

    // Exercise 4's typical wrong answers, one word changed: the singular's word left as it is or with each
    // plural suffix, and a verb in each person. What gets a line is not the word's plural after all, and a
    // line that names two persons names the typed verb's and the sentence's.
    void sentenceLinesAreTrue()
    {
        int lines = 0;
        for (int s = 0; s < sentenceCount; ++s) {
            const SentenceItem item = sentenceItem(s);
            const QString plural = item.accepted.front();
            const QStringList singular = wordsOf(item.singular);
            const QStringList words = wordsOf(plural);
            for (qsizetype w = 0; w < words.size(); ++w) {
                if (words.at(w) == singular.at(w))
                    continue;
                QStringList typed{singular.at(w)};
                for (const char16_t* suffix : {u"k", u"ok", u"ek", u"ak", u"ök"})
                    typed.append(singular.at(w) + QString::fromUtf16(suffix));
                const QString verb = verbOf(words.at(w));
                if (!verb.isEmpty())
                    typed.append(personForms(verb) + verbFormsOf(item));
                typed.removeDuplicates();
                for (const QString& form : typed) {
                    const auto d = diagnoseSentence(item, replaced(plural, w, form));
                    if (!d)
                        continue;
                    ++lines;
                    const QString name = QStringLiteral("sentence %1 (\"%2\") word %3").arg(s).arg(plural).arg(w + 1);
                    if (isPluralOf(form, singular.at(w))
                        && !listed(alsoRight(), form, {singular.at(w), Asked::Plural}, dictionary->version()))
                        failures.append(QStringLiteral("%1: \"%2\" gets \"%3\", but the dictionary reads it as the "
                                                       "plural of \"%4\": %5")
                                            .arg(name, form, d->line, singular.at(w), dictionary->shown(form)));
                    if (!verb.isEmpty())
                        expectPersons(name, form, words.at(w), verb, d->line);
                }
            }
        }
        QVERIFY(lines > 0);
        report("the sentence drill's lines");
    }

    // Every exception listed for the dictionary's version holds as it says: the dictionary does not read
    // the lesson's answer as asked but as what the list says instead, or it does read the lesson's wrong
    // answer as the asked form, and the lesson still calls it wrong. A version that has come to agree is
    // taken off the exception (and the exception off the list when no version is left); a known version
    // the exception is not listed for must agree with the lesson there, or it is added. The versions named
    // are known ones, and an unknown dictionary fails here with which exceptions it needs.
    void exceptionsAreAsListed()
    {
        const QString version = dictionary->version();
        const bool known = knownVersions().contains(version);
        QStringList needed, notNeeded; // for an unknown version
        const auto check = [&](const Exception& e, bool answer) {
            const QString name = QStringLiteral("%1 (%2)").arg(e.form, describe(e.want));
            for (const QString& v : e.versions)
                if (!knownVersions().contains(v))
                    failures.append(QStringLiteral("%1: listed for %2, which is none of the known versions %3")
                                        .arg(name, v, knownVersions().join(u", ")));
            if (!answer && !lessonRefuses(e.form, e.want))
                failures.append(QStringLiteral("no gap of the lesson for %1 refuses %2").arg(describe(e.want), e.form));
            // Whether the dictionary parts ways with the lesson here: it does not confirm the lesson's
            // answer, or it does confirm the wrong answer.
            const bool partsWays = answer != confirms(e.form, e.want);
            if (!known) {
                (partsWays ? needed : notNeeded).append(name);
                return;
            }
            if (!e.takenFor(version)) {
                if (partsWays)
                    failures.append(QStringLiteral("%1: %2 parts ways with the lesson here too (add it to the "
                                                   "exception's versions): %3")
                                        .arg(name, version, dictionary->shown(e.form)));
                return;
            }
            if (!partsWays)
                failures.append(QStringLiteral("%1: %2 agrees with the lesson now: take the version off the "
                                               "exception, or the exception off the list: %3")
                                    .arg(name, version, dictionary->shown(e.form)));
            else if (answer && !confirms(e.form, *e.instead, true))
                failures.append(QStringLiteral("%1: %2 does not read it as %3 either: %4")
                                    .arg(name, version, describe(*e.instead), dictionary->shown(e.form)));
        };
        for (const Exception& e : notConfirmed())
            check(e, true);
        for (const Exception& e : alsoRight())
            check(e, false);
        if (!known)
            failures.append(QStringLiteral("the dictionary's version \"%1\" is none of those the exceptions are "
                                           "kept for (%2): add it to the known versions, and to the versions of "
                                           "each exception that names some and that it parts ways with the "
                                           "lesson on.\n  It parts ways with the lesson on: %3\n"
                                           "  It agrees with the lesson on: %4")
                                .arg(version, knownVersions().join(u", "), needed.join(u", "),
                                     notNeeded.isEmpty() ? QStringLiteral("(none)") : notNeeded.join(u", ")));
        report("the listed exceptions");
    }

private:
    // The lesson refuses form where it asks for want: a word drill's item of that word, a plural sentence
    // with the form in that word's place, or a gap of exercise 5 or 6 for that person of the verb.
    static bool lessonRefuses(const QString& form, const Want& want)
    {
        if (want.asked == Asked::Plural) {
            for (int drill = 0; drill < 2; ++drill) {
                WordTables tables;
                tables.fill(drill);
                const auto bank = wordBank(drill);
                for (int i = 0; i < int(bank.size()); ++i)
                    if (bank[size_t(i)].shown == want.stem
                        && diagnoseWord(wordItem(drill, i, makeSolution(drill, i, tables)), {form, {}}))
                        return true;
            }
            for (int s = 0; s < sentenceCount; ++s) {
                const SentenceItem item = sentenceItem(s);
                const QStringList singular = wordsOf(item.singular);
                for (qsizetype w = 0; w < singular.size(); ++w)
                    if (singular.at(w) == want.stem && diagnoseSentence(item, replaced(item.accepted.front(), w, form)))
                        return true;
            }
            return false;
        }
        QList<GapItem> items;
        for (int g = 0; g < 19; ++g)
            items.append(verbGapItem(g));
        for (int p = 0; p < 6; ++p)
            for (int g = 0; g < 10; ++g)
                items.append(personGapItem(p, g));
        for (const GapItem& item : items) {
            if (item.baseForm != want.stem || tagOf(item.person) != want.person || item.kind == GapKind::StaysEmpty)
                continue;
            if (item.kind == GapKind::VerbEnding
                    ? form.startsWith(item.before) && diagnoseGap(item, {form.mid(item.before.size()), {}})
                    : bool(diagnoseGap(item, {form, {}})))
                return true;
        }
        return false;
    }

    // The whole verb form of a gap's text: an ending gap's text follows the verb's stem before it.
    static QString wholeForm(const GapItem& item, const QString& gapText)
    {
        return item.kind == GapKind::VerbEnding ? item.before + gapText : gapText;
    }

    // The verb whose present-tense form this word is, by the dictionary ("vagyunk" -> "van"); empty for a
    // word that is no verb.
    QString verbOf(const QString& word) const
    {
        for (const Reading& r : dictionary->readings(word))
            if (r.pos == u"vrb" && !r.person().isEmpty())
                return r.stem;
        return {};
    }

    // plural is the plural of singular: the same entry, with the plural added (a noun, an adjective, a
    // demonstrative), or a personal pronoun or a verb in the plural of the same person.
    bool isPluralOf(const QString& plural, const QString& singular) const
    {
        const QList<Reading> ps = dictionary->readings(plural);
        QList<Reading> ss = dictionary->readings(singular);
        // A word with a person ("Én", "vagy") has its plural in the person's plural: "Ének" is the plural of
        // the noun én (the self), not of the pronoun.
        if (std::any_of(ss.begin(), ss.end(), [](const Reading& r) { return !r.person().isEmpty(); }))
            ss.removeIf([](const Reading& r) { return r.person().isEmpty(); });
        for (const Reading& p : ps)
            for (const Reading& s : ss) {
                const QString sp = s.person();
                const QString pp = p.person();
                // Magyar 1.7 has the personal pronouns under one entry, én ("Ők" st:én is:PL_3); Magyar 1.8.1
                // te, ti, ő and ők under their own ("Ők" st:ők is:PL_3, "Ő" st:ő is:SG_3), each the pronoun
                // of its person.
                const bool ownPronouns = s.pos == u"noun_pron" && !sp.isEmpty() && !pp.isEmpty()
                                         && s.stem.toLower() == personOf(sp) && p.stem.toLower() == personOf(pp);
                if (p.pos != s.pos || !(sameStem(p, s.stem) || ownPronouns))
                    continue;
                if (!sp.isEmpty()) {
                    if (sp.startsWith(u"SG") && pp == QStringLiteral("PL") + sp.mid(2))
                        return true;
                } else if (pp.isEmpty() && p.has(u"PLUR") && !s.has(u"PLUR") && p.last() == s.last()) {
                    return true;
                } else if (pp.isEmpty() && p.has(u"PLUR") && !s.has(u"PLUR") && s.last().isEmpty()
                           && p.last() == u"NOM") {
                    return true; // an entry given without its case: "Milyen", "Ki"
                }
            }
        return false;
    }
};

QTEST_GUILESS_MAIN(TestMorphology)
#include "tst_morphology.moc"

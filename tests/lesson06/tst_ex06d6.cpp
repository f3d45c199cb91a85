// Exercise 6 as a learner works through it: the person selector, the verb forms of every person, the
// fixed text, Solution, switching person mid-exercise, Start and Restart, and the text as it reads.
#include "gapfilltest.h"
#include "lesson06/ex06d6.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>

namespace {

const QStringList entries{QStringLiteral("Karin"), QStringLiteral(u"én"), QStringLiteral("te"),
                          QStringLiteral("mi"),    QStringLiteral("ti"),  QStringLiteral(u"ők")};
// What Start writes into the gaps: nothing for "to be", else Karin's form (the story in her person).
const QStringList baseForms{QString(),
                            QString(),
                            QStringLiteral("lakik"),
                            QStringLiteral(u"bérel"),
                            QStringLiteral("dolgozik"),
                            QStringLiteral("mos"),
                            QStringLiteral("mosogat"),
                            QStringLiteral(u"főz"),
                            QStringLiteral(u"jár"),
                            QStringLiteral(u"vacsorázik")};
// The fixed boxes Text2(3) and Text2(5) to Text2(14).
const QMap<int, QString> fixedText{{3, QStringLiteral(", hanem")},
                                   {5, QStringLiteral(u"egy lapnál. Budapesten")},
                                   {6, QStringLiteral(u", és egy kis")},
                                   {7, QStringLiteral(u"lakást")},
                                   {8, QStringLiteral(u". Délután otthon")},
                                   {9, QStringLiteral(":")},
                                   {10, QStringLiteral(",")},
                                   {11, QStringLiteral(",")},
                                   {12, QStringLiteral(". Nem")},
                                   {13, QStringLiteral(u"étterembe, otthon")},
                                   {14, QStringLiteral(".")}};

const QColor white(0xFF, 0xFF, 0xFF);
const QColor red(0xFF, 0x00, 0x00);
const QColor paleRed(0xFF, 0xC0, 0xC0);
const QColor green(0x00, 0xFF, 0x00);

struct Exercise6
{
    TestModule t;
    ex06d6* w = openExercise<ex06d6>(t, QStringLiteral("ex06d6"));

    QComboBox* karin() const { return child<QComboBox>(w, QStringLiteral("Karin")); }
    EntryBox* text2(int i) const { return child<EntryBox>(w, QStringLiteral("Text2(%1)").arg(i)); }
    void start() const { QTest::mouseClick(button(w, "Command1"), Qt::LeftButton); }

    // Opens the drop-down with a click and picks the entry with the arrow keys and Enter.
    void choose(const QString& entry) const
    {
        QComboBox* combo = karin();
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* list = combo->view();
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < combo->findText(entry); ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
    }

    // Gap i with its text replaced by the form (unless it holds it already), and Enter.
    void answer(int i, const QString& form) const
    {
        EntryBox* box = gap(w, i);
        clickInto(box);
        if (box->text() != form)
            retype(box, form);
        enter(box);
    }

    QString solutionOf(int i) const
    {
        clickInto(gap(w, i));
        QTest::mouseClick(button(w, "Command4"), Qt::LeftButton);
        return t.messages.texts().value(t.messages.texts().size() - 1);
    }

    // What Solution gives for each of the gaps, read before they are answered.
    QStringList solutions(const QList<int>& gaps = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) const
    {
        QStringList out;
        for (int i = 0; i < 10; ++i)
            out.append(gaps.contains(i) ? solutionOf(i).mid(t.m.msgSolution.size()) : QString());
        return out;
    }

    QStringList personBoxes() const { return {text2(0)->text(), text2(1)->text(), text2(2)->text(), text2(4)->text()}; }
};

} // namespace

class TestEx06d6 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opening()
    {
        Exercise6 e;
        QCOMPARE(e.w->person(), 0);
        QVERIFY(!e.karin()->isEditable());
        QStringList offered;
        for (int i = 0; i < e.karin()->count(); ++i)
            offered.append(e.karin()->itemText(i));
        QCOMPARE(offered, entries);
        QCOMPARE(e.karin()->currentText(), QStringLiteral("Karin"));
        QCOMPARE(e.personBoxes(), QStringList({QStringLiteral("Karin"), QStringLiteral(u"német lány"),
                                               QStringLiteral(u".  Ő nem diák"), QStringLiteral(u"újságíró")}));
        for (auto it = fixedText.begin(); it != fixedText.end(); ++it)
            QCOMPARE(e.text2(it.key())->text(), it.value());
        for (int i = 0; i < 10; ++i)
            QCOMPARE(gap(e.w, i)->text(), QString());
        QCOMPARE(paintedBackground(e.text2(0)), green);
        QCOMPARE(paintedBackground(e.text2(1)), white);
        QCOMPARE(e.karin()->palette().color(QPalette::Button), green);
    }

    // The open list of the person selector looks like the selector: its font, its green and black.
    void openListLooksLikeTheSelector()
    {
        Exercise6 e;
        QComboBox* combo = e.karin();
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* list = combo->view();
        QTRY_VERIFY(list->isVisible());
        const QFont font = list->font();
        QCOMPARE(font.family(), combo->font().family());
        QCOMPARE(font.pointSizeF(), 12.0);
        QVERIFY(font.bold());

        // The row of "te" (not the current one, so not highlighted) as painted: black text on green.
        const QRect row = list->visualRect(combo->model()->index(2, 0));
        const QImage image = list->viewport()->grab(row).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.pixelColor(2, image.height() / 2), green);
        QVERIFY(paintsColour(image, Qt::black));
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
    }

    // For each person: the four rewritten boxes, Solution on every gap, and the whole exercise in it.
    void everyPerson_data()
    {
        QTest::addColumn<int>("person");
        QTest::addColumn<QStringList>("boxes"); // Text2(0), Text2(1), Text2(2), Text2(4)
        const QString lany = QStringLiteral(u"német lány");
        const QString lanyok = QStringLiteral(u"német lányok");
        const QString ujsagiro = QStringLiteral(u"újságíró");
        const QString ujsagirok = QStringLiteral(u"újságírók");
        QTest::newRow("Karin") << 0
                               << QStringList{QStringLiteral("Karin"), lany, QStringLiteral(u".  Ő nem diák"),
                                              ujsagiro};
        QTest::newRow("en") << 1
                            << QStringList{QStringLiteral(u"(Én)"), lany, QStringLiteral(u".  Én nem diák"), ujsagiro};
        QTest::newRow("te") << 2
                            << QStringList{QStringLiteral("(Te)"), lany, QStringLiteral(u".  Te nem diák"), ujsagiro};
        QTest::newRow("mi") << 3
                            << QStringList{QStringLiteral("(Mi)"), lanyok, QStringLiteral(u".  Mi nem diákok"),
                                           ujsagirok};
        QTest::newRow("ti") << 4
                            << QStringList{QStringLiteral("(Ti)"), lanyok, QStringLiteral(u".  Ti nem diákok"),
                                           ujsagirok};
        QTest::newRow("ok") << 5
                            << QStringList{QStringLiteral(u"Ők"), lanyok, QStringLiteral(u".  Ők nem diákok"),
                                           ujsagirok};
    }
    void everyPerson()
    {
        QFETCH(int, person);
        QFETCH(QStringList, boxes);
        Exercise6 e;
        // Another person first, so that every row is a real change (Karin's row comes back to Karin).
        LUMBO_CHECKED(e.choose(entries[(person + 1) % 6]));
        LUMBO_CHECKED(e.choose(entries[person]));
        QCOMPARE(e.w->person(), person);
        QCOMPARE(e.karin()->currentText(), entries[person]);
        QCOMPARE(e.personBoxes(), boxes);
        for (auto it = fixedText.begin(); it != fixedText.end(); ++it)
            QCOMPARE(e.text2(it.key())->text(), it.value());

        // The forms Solution gives are accepted and finish the exercise; what they are is checked by the
        // story each person's text tells (textReadsRightInEveryPerson) and by solutionOfOneGap.
        e.start();
        const QStringList forms = e.solutions();
        for (const QString& message : e.t.messages.texts())
            QVERIFY(message.startsWith(e.t.m.msgSolution));
        e.t.messages.clear();
        for (int i = 0; i < 10; ++i)
            e.answer(i, forms[i]);
        QCOMPARE(e.t.messages.events(), QStringList{e.t.m.msgDone});
        for (int i = 0; i < 10; ++i) {
            QVERIFY(gap(e.w, i)->isLocked());
            QCOMPARE(gap(e.w, i)->text(), forms[i]);
            for (double points : {12.0, 14.0})
                QVERIFY2(fitsInBox(gap(e.w, i), forms[i], points), qPrintable(forms[i]));
        }
    }

    void solutionOfOneGap_data()
    {
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("gapNumber");
        QTest::addColumn<QString>("form");
        QTest::newRow("Karin, lakik") << 0 << 2 << QStringLiteral("lakik");
        QTest::newRow("Karin, no form of to be") << 0 << 0 << QString();
        QTest::newRow("en, vagyok") << 1 << 1 << QStringLiteral("vagyok");
        QTest::newRow("en, vacsorazom") << 1 << 9 << QStringLiteral(u"vacsorázom");
        QTest::newRow("te, berelsz") << 2 << 3 << QStringLiteral(u"bérelsz");
        QTest::newRow("mi, mosogatunk") << 3 << 6 << QStringLiteral("mosogatunk");
        QTest::newRow("ti, dolgoztok") << 4 << 4 << QStringLiteral("dolgoztok");
        QTest::newRow("ti, mostok") << 4 << 5 << QStringLiteral("mostok");
        QTest::newRow("ok, no form of to be") << 5 << 1 << QString();
        QTest::newRow("ok, jarnak") << 5 << 8 << QStringLiteral(u"járnak");
    }
    void solutionOfOneGap()
    {
        QFETCH(int, person);
        QFETCH(int, gapNumber);
        QFETCH(QString, form);
        Exercise6 e;
        LUMBO_CHECKED(e.choose(entries[person]));
        e.start();
        QCOMPARE(e.solutionOf(gapNumber), QStringLiteral("The correct solution is:") + form);
    }

    void solutionTexts()
    {
        Exercise6 e;
        e.start();
        QCOMPARE(e.solutionOf(0), QStringLiteral("The correct solution is:"));
        LUMBO_CHECKED(e.choose(QStringLiteral("te")));
        QCOMPARE(e.solutionOf(7), QStringLiteral(u"The correct solution is:főzöl"));
        // Right after a change of person, the new person's form.
        LUMBO_CHECKED(e.choose(QStringLiteral("mi")));
        QCOMPARE(e.solutionOf(7), QStringLiteral(u"The correct solution is:főzünk"));
        QCOMPARE(gap(e.w, 7)->text(), QStringLiteral(u"főz"));
        QVERIFY(!gap(e.w, 7)->isLocked());
        QCOMPARE(e.w->solved, 0);
    }

    void judging_data()
    {
        QTest::addColumn<int>("person");
        QTest::addColumn<int>("gapNumber");
        QTest::addColumn<QString>("typed"); // null: Enter on what the gap holds after Start
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Karin, gap 0 empty") << 0 << 0 << QString() << true;
        QTest::newRow("Karin, gap 1 van") << 0 << 1 << QStringLiteral("van") << false;
        QTest::newRow("Karin, gap 9 as pre-filled") << 0 << 9 << QString() << true;
        QTest::newRow("ok, gap 0 empty") << 5 << 0 << QString() << true;
        QTest::newRow("ok, gap 1 blanks only") << 5 << 1 << QStringLiteral("  ") << true;
        QTest::newRow("ok, gap 0 vannak") << 5 << 0 << QStringLiteral("vannak") << false;
        QTest::newRow("ok, gap 1 vagyunk") << 5 << 1 << QStringLiteral("vagyunk") << false;
        QTest::newRow("ok, gap 2 as pre-filled") << 5 << 2 << QString() << false;
        QTest::newRow("en, gap 2 lakik") << 1 << 2 << QString() << false;
        QTest::newRow("en, gap 2 lakom") << 1 << 2 << QStringLiteral("lakom") << true;
        QTest::newRow("en, gap 0 empty") << 1 << 0 << QString() << false;
        QTest::newRow("te, gap 7 by accent keys") << 2 << 7 << QStringLiteral("f[z0l") << true;
        QTest::newRow("ti, gap 9 with a line break") << 4 << 9 << QStringLiteral("vacsor'ztok\n") << false;
    }
    void judging()
    {
        QFETCH(int, person);
        QFETCH(int, gapNumber);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Exercise6 e;
        LUMBO_CHECKED(e.choose(entries[person]));
        e.start();
        EntryBox* box = gap(e.w, gapNumber);
        clickInto(box);
        if (!typed.isNull())
            retype(box, typed);
        enter(box);
        QCOMPARE(box->isLocked(), accepted);
        QCOMPARE(e.w->solved, accepted ? 1 : 0);
        QCOMPARE(e.t.messages.events(),
                 accepted ? QStringList() : QStringList({QStringLiteral("beep"), e.t.m.msgWrong}));
        QCOMPARE(focusedBox(), accepted ? gap(e.w, (gapNumber + 1) % 10) : box);
    }

    void switchingPersonMidExercise()
    {
        Exercise6 e;
        LUMBO_CHECKED(e.choose(QStringLiteral(u"én")));
        e.start();
        e.answer(0, QStringLiteral("vagyok"));
        e.answer(1, QStringLiteral("vagyok"));
        e.answer(2, QStringLiteral("lakom"));
        LUMBO_CHECKED(e.choose(QStringLiteral("mi")));
        QCOMPARE(e.personBoxes(), QStringList({QStringLiteral("(Mi)"), QStringLiteral(u"német lányok"),
                                               QStringLiteral(u".  Mi nem diákok"), QStringLiteral(u"újságírók")}));
        QCOMPARE(e.w->solved, 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(gap(e.w, i)->isLocked());
            QCOMPARE(paintedBackground(gap(e.w, i)), red);
        }
        QCOMPARE(gap(e.w, 2)->text(), QStringLiteral("lakom"));
        QVERIFY(button(e.w, "Command2")->isEnabled());
        e.answer(3, QStringLiteral(u"bérelek"));
        QCOMPARE(e.t.messages.events(), QStringList({QStringLiteral("beep"), e.t.m.msgWrong}));
        const QStringList forms = e.solutions({3, 4, 5, 6, 7, 8, 9});
        e.t.messages.clear();
        for (int i = 3; i < 10; ++i)
            e.answer(i, forms[i]);
        QCOMPARE(e.t.messages.events(), QStringList{e.t.m.msgDone});
        QCOMPARE(e.w->solved, 10);
        // The selector still works after completion, and changes nothing but the text and the person.
        LUMBO_CHECKED(e.choose(QStringLiteral("ti")));
        QCOMPARE(e.text2(0)->text(), QStringLiteral("(Ti)"));
        QCOMPARE(button(e.w, "Command1")->text(), QStringLiteral("&Restart"));
        QCOMPARE(gap(e.w, 2)->text(), QStringLiteral("lakom"));
    }

    void startAgainAndRestart()
    {
        Exercise6 e;
        LUMBO_CHECKED(e.choose(QStringLiteral("ti")));
        e.start();
        e.answer(2, QStringLiteral("laktok"));
        e.answer(0, QStringLiteral("vagytok"));
        // A second Start writes the base forms again, also into accepted gaps, which stay counted.
        e.start();
        QCOMPARE(gap(e.w, 2)->text(), QStringLiteral("lakik"));
        QVERIFY(gap(e.w, 2)->isLocked());
        QCOMPARE(gap(e.w, 0)->text(), QStringLiteral("vagytok"));
        QCOMPARE(e.w->solved, 2);
        QCOMPARE(e.w->person(), 4);
        QCOMPARE(focusedBox(), gap(e.w, 0));
        QCOMPARE(e.t.messages.events(), QStringList());
        const QStringList forms = e.solutions({1, 3, 4, 5, 6, 7, 8, 9});
        e.t.messages.clear();
        for (int i : {1, 3, 4, 5, 6, 7, 8, 9})
            e.answer(i, forms[i]);
        QCOMPARE(e.t.messages.events(), QStringList{e.t.m.msgDone});
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(paintedBackground(gap(e.w, i)), red);
            QCOMPARE(gap(e.w, i)->font().pointSizeF(), 14.0);
        }
        // Restart empties every gap, then writes the base forms; the person stays.
        e.start();
        QCOMPARE(e.w->solved, 0);
        QCOMPARE(e.w->person(), 4);
        QCOMPARE(e.karin()->currentText(), QStringLiteral("ti"));
        for (int i = 0; i < 10; ++i) {
            EntryBox* box = gap(e.w, i);
            QVERIFY(!box->isLocked());
            QCOMPARE(box->text(), baseForms[i]);
            QCOMPARE(box->font().pointSizeF(), 12.0);
            QCOMPARE(paintedBackground(box), paleRed);
        }
        QVERIFY(!paintsColour(gap(e.w, 2), white));
    }

    void fixedTextBoxes()
    {
        Exercise6 e;
        e.start();
        clickInto(gap(e.w, 4));
        // Typed keys are not mapped, the focus does not change the current gap, Enter judges it.
        clickInto(e.text2(5));
        typeKeys(e.text2(5), QStringLiteral("'0"));
        QVERIFY(e.text2(5)->text().contains(QStringLiteral("'0")));
        QCOMPARE(e.w->current, 4);
        enter(e.text2(5));
        QVERIFY(gap(e.w, 4)->isLocked());
        QCOMPARE(focusedBox(), gap(e.w, 5));
        // Tab: the gaps in their order, then Text2(0) to Text2(14).
        clickInto(gap(e.w, 0));
        QList<EntryBox*> walked;
        for (int i = 0; i < 24; ++i) {
            QTest::keyClick(focusedBox(), Qt::Key_Tab);
            walked.append(focusedBox());
        }
        QList<EntryBox*> order;
        for (int i = 1; i < 10; ++i)
            order.append(gap(e.w, i));
        for (int i = 0; i < 15; ++i)
            order.append(e.text2(i));
        QCOMPARE(walked, order);
        QCOMPARE(e.w->current, 9);
    }

    void reopeningStartsAfresh()
    {
        Exercise6 e;
        LUMBO_CHECKED(e.choose(QStringLiteral(u"ők")));
        e.start();
        e.answer(0, QString());
        QPointer<ex06d6> old = e.w;
        QTest::mouseClick(button(e.w, "Command3"), Qt::LeftButton);
        QTRY_VERIFY(old.isNull());
        auto* again = qobject_cast<ex06d6*>(e.t.m.navigation().open(QStringLiteral("ex06d6")));
        QVERIFY(activate(again));
        QCOMPARE(again->person(), 0);
        QCOMPARE(again->solved, 0);
        QCOMPARE(child<QComboBox>(again, QStringLiteral("Karin"))->currentText(), QStringLiteral("Karin"));
        QCOMPARE(child<EntryBox>(again, QStringLiteral("Text2(0)"))->text(), QStringLiteral("Karin"));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(gap(again, i)->text(), QString());
            QVERIFY(!gap(again, i)->isLocked());
        }
    }

    // Solved, the text reads as the story in that person; every text fits its box in every person.
    void textReadsRightInEveryPerson_data()
    {
        QTest::addColumn<int>("person");
        QTest::addColumn<QString>("story");
        QTest::newRow("Karin") << 0
                               << QStringLiteral(u"Karin német lány. Ő nem diák, hanem újságíró egy lapnál. "
                                                 u"Budapesten lakik, és egy kis lakást bérel. Délután otthon "
                                                 u"dolgozik: mos, mosogat, főz. Nem jár étterembe, otthon vacsorázik.");
        QTest::newRow("en") << 1
                            << QStringLiteral(u"(Én) német lány vagyok. Én nem diák vagyok, hanem újságíró egy "
                                              u"lapnál. Budapesten lakom, és egy kis lakást bérelek. Délután otthon "
                                              u"dolgozom: mosok, mosogatok, főzök. Nem járok étterembe, otthon "
                                              u"vacsorázom.");
        QTest::newRow("te") << 2
                            << QStringLiteral(u"(Te) német lány vagy. Te nem diák vagy, hanem újságíró egy lapnál. "
                                              u"Budapesten laksz, és egy kis lakást bérelsz. Délután otthon dolgozol: "
                                              u"mosol, mosogatsz, főzöl. Nem jársz étterembe, otthon vacsorázol.");
        QTest::newRow("mi") << 3
                            << QStringLiteral(u"(Mi) német lányok vagyunk. Mi nem diákok vagyunk, hanem újságírók egy "
                                              u"lapnál. Budapesten lakunk, és egy kis lakást bérelünk. Délután otthon "
                                              u"dolgozunk: mosunk, mosogatunk, főzünk. Nem járunk étterembe, otthon "
                                              u"vacsorázunk.");
        QTest::newRow("ti") << 4
                            << QStringLiteral(u"(Ti) német lányok vagytok. Ti nem diákok vagytok, hanem újságírók egy "
                                              u"lapnál. Budapesten laktok, és egy kis lakást béreltek. Délután otthon "
                                              u"dolgoztok: mostok, mosogattok, főztök. Nem jártok étterembe, otthon "
                                              u"vacsoráztok.");
        QTest::newRow("ok") << 5
                            << QStringLiteral(u"Ők német lányok. Ők nem diákok, hanem újságírók egy lapnál. "
                                              u"Budapesten laknak, és egy kis lakást bérelnek. Délután otthon "
                                              u"dolgoznak: mosnak, mosogatnak, főznek. Nem járnak étterembe, otthon "
                                              u"vacsoráznak.");
    }
    void textReadsRightInEveryPerson()
    {
        QFETCH(int, person);
        QFETCH(QString, story);
        Exercise6 e;
        LUMBO_CHECKED(e.choose(entries[person]));
        e.start();
        const QStringList forms = e.solutions();
        for (int i = 0; i < 10; ++i)
            e.answer(i, forms[i]);
        QList<QWidget*> elements;
        for (int i = 0; i < 10; ++i)
            elements.append(gap(e.w, i));
        for (int i = 0; i < 15; ++i) {
            elements.append(e.text2(i));
            QVERIFY(atItsPlace(e.text2(i)));
        }
        QCOMPARE(overlaps(elements), QStringList());
        QCOMPARE(readText(elements, {}), story);

        // Every person's texts fit the four boxes (everyPerson checks that every form fits its gap).
        for (int p = 0; p < 6; ++p) {
            LUMBO_CHECKED(e.choose(entries[p]));
            for (int i = 0; i < 15; ++i)
                QVERIFY2(fitsInBox(e.text2(i), e.text2(i)->text(), 13.5), qPrintable(e.text2(i)->text()));
        }
    }
};

QTEST_MAIN(TestEx06d6)
#include "tst_ex06d6.moc"

// A learner who does everything wrong: from a fixed seed, a long random sequence of what a learner can do
// in every window (clicks on any enabled control, typing with the accent keys, pasting odd text, Enter,
// Ctrl+Enter, Tab, clicks into locked gaps, persons in exercise 6, switching windows, Restart, the menus,
// now and then a right answer read off the Solution message), and after each step the checks of what must
// always hold. It never presses "&End" and never closes a window by its title bar.
// Start may write base forms into accepted gaps, and Next appends to the logs: the program does that, not
// the typing, so the check that typing leaves a locked gap alone looks at keys that went to a box only.
//
// LUMBO_LEARNER_SEED and LUMBO_LEARNER_ACTIONS change the seed and the number of steps;
// LUMBO_LEARNER_VERBOSE=1 prints every step.
#include "learner.h"
#include "lesson06/ex06d1.h"
#include "lesson06/ex06d4.h"
#include "lesson06/ex06d6.h"
#include "shell/gapfillwindow.h"
#include "shell/navigation.h"
#include "shell/sobre.h"
#include "support/learnerinput.h"
#include "support/testmodule.h"
#include "ui/entrybox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMap>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <random>

#include "support/sanitizers.h"

namespace {

// Qt's own chatter about the odd text, which says nothing about the program (what the offscreen platform
// says about itself is dropped for every test, support/quietplatform.h).
QtMessageHandler qtHandler = nullptr;
void quieter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("OpenType support missing")))
        return;
    qtHandler(type, context, message);
}

// Under the sanitizers every step costs many times more; fewer steps keep the run short there.
#ifdef LUMBO_UNDER_ASAN
constexpr int defaultActions = 10000;
#else
constexpr int defaultActions = 30000;
#endif
constexpr unsigned defaultSeed = 20261222;

int envNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

const QString aboutCaption = QStringLiteral(u"About Lumbó!");
const QString menuHowToSuffix = QStringLiteral("     How to ...");

class Learner
{
public:
    Learner(TestModule& t, unsigned seed) : t(t), rng(seed) {}

    // One step; returns what it did.
    QString act();
    // What must hold after every step; returns what is broken, or an empty text.
    QString check();

    QStringList captionFaults;
    QPointer<QWidget> actedOn; // the window the step worked in, for the captions of its messages

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(int percent) { return pick(100) < percent; }
    template<class T>
    T* any(const QList<T*>& items)
    {
        return items.isEmpty() ? nullptr : items.at(pick(int(items.size())));
    }

    QString actInMenu(QWidget* menu);
    QString actInAbout(QWidget* about);
    QString actInExercise(ExerciseWindow* w);
    QString rightAnswer(ExerciseWindow* w);
    QString typing(ExerciseWindow* w, EntryBox* box);
    QString keyText();

    QList<EntryBox*> boxes(QWidget* w) const
    {
        QList<EntryBox*> out;
        for (EntryBox* box : w->findChildren<EntryBox*>())
            if (box->isVisible())
                out.append(box);
        return out;
    }
    QList<QAbstractButton*> buttons(QWidget* w) const
    {
        QList<QAbstractButton*> out;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled())
                out.append(b);
        return out;
    }

    TestModule& t;
    std::mt19937 rng;
    QPointer<QWidget> activeOne;
};

QString Learner::keyText()
{
    static const QString keys = QStringLiteral(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ   "
                                               u"'`;\\[-0]=\":~|{_)}+.,?!áéíóöőúüűÁÉŐŰ");
    QString text;
    const int n = 1 + pick(12);
    for (int i = 0; i < n; ++i)
        text += keys.at(pick(int(keys.size())));
    return text;
}

QString Learner::act()
{
    const QWidgetList shown = shownMainWindows();
    if (shown.isEmpty())
        return QStringLiteral("nothing on show");
    QWidget* window = shown.first();
    // Windows open and close; the one on show is made active so that focus and clicks reach it as they would.
    if (activeOne != window) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return QStringLiteral("%1 did not become active").arg(window->objectName());
        activeOne = window;
    }
    QWidget* about = t.m.navigation().aboutWindow();
    if (about && about->isVisible() && chance(30)) {
        actedOn = about;
        return actInAbout(about);
    }
    actedOn = window;
    if (auto* exercise = qobject_cast<ExerciseWindow*>(window))
        return actInExercise(exercise);
    return actInMenu(window);
}

QString Learner::actInMenu(QWidget* menu)
{
    const int what = pick(100);
    if (what < 4) {
        menu->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        return QStringLiteral("menu: About");
    }
    if (what < 8) {
        menu->findChild<QAction*>(QStringLiteral("mnuHow"))->trigger();
        return QStringLiteral("menu: How to");
    }
    if (what < 14) {
        for (const LessonRow& row : lesson06().rows) {
            if (row.labelOpens) {
                QTest::mouseClick(child<QLabel>(menu, row.menuLabel), Qt::LeftButton);
                return QStringLiteral("menu: the instruction of exercise ") + row.number;
            }
        }
    }
    QList<QAbstractButton*> choices;
    for (QAbstractButton* b : buttons(menu))
        if (b->objectName() != QLatin1String("Command1")) // End
            choices.append(b);
    QAbstractButton* b = any(choices);
    QTest::mouseClick(b, Qt::LeftButton);
    return QStringLiteral("menu: click ") + b->text();
}

QString Learner::actInAbout(QWidget* about)
{
    if (chance(50)) {
        QTest::mouseClick(child<QLabel>(about, QStringLiteral("Image2")), Qt::LeftButton);
        return QStringLiteral("about: the information picture");
    }
    auto* ok = child<QPushButton>(about, QStringLiteral("Command1"));
    if (!ok->isVisible() || !ok->isEnabled())
        return QStringLiteral("about: OK not available");
    QTest::mouseClick(ok, Qt::LeftButton);
    return QStringLiteral("about: OK");
}

QString Learner::typing(ExerciseWindow* w, EntryBox* box)
{
    Q_UNUSED(w);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(1 + pick(qMax(1, box->viewport()->width() - 2)), 2));
    const int what = pick(100);
    if (what < 45) {
        const QString keys = keyText();
        typeKeys(box, keys);
        return QStringLiteral("type \"%1\" into %2").arg(keys, box->objectName());
    }
    if (what < 60) {
        QString text = oddText(rng);
        const int how = pick(5);
        if (how == 0) {
            // A clipboard that nobody owns hands over data without formats.
            QGuiApplication::clipboard()->setMimeData(new QMimeData);
            text.clear();
        } else {
            QGuiApplication::clipboard()->setText(text);
        }
        if (how == 1) {
            box->paste();
        } else if (how == 2) {
            // An input method commits it.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(box, &commit);
            return QStringLiteral("type %1 characters into %2 through an input method")
                .arg(text.size())
                .arg(box->objectName());
        } else {
            QTest::keyClick(box, how == 3 ? Qt::Key_Insert : Qt::Key_V,
                            how == 3 ? Qt::ShiftModifier : Qt::ControlModifier);
        }
        return QStringLiteral("paste %1 characters into %2").arg(text.size()).arg(box->objectName());
    }
    if (what < 70) {
        QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
        return QStringLiteral("Ctrl+Enter in ") + box->objectName();
    }
    if (what < 85) {
        QTest::keyClick(box, Qt::Key_Return);
        return QStringLiteral("Enter in ") + box->objectName();
    }
    static const std::array<Qt::Key, 7> editing{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,
                                                Qt::Key_Home,      Qt::Key_End,    Qt::Key_A};
    const Qt::Key key = editing[pick(int(editing.size()))];
    QTest::keyClick(box, key, key == Qt::Key_A ? Qt::ControlModifier : Qt::NoModifier);
    return QStringLiteral("editing key %1 in %2").arg(int(key)).arg(box->objectName());
}

// Clicks into a box and types keys into it, as a learner erasing what stands there first.
void clickAndRetype(EntryBox* box, const QString& keys)
{
    clickInto(box);
    retype(box, keys);
}

// The answer a Solution message gives: what follows its first colon, without the blanks around it and
// without exercise 2's hint "(!! drágák)"; of two answers "a / b", one.
QString answerIn(const QString& message, bool second)
{
    QString answer = message.mid(message.indexOf(u':') + 1).trimmed();
    answer.remove(QStringLiteral(u"(!! drágák)"));
    const QStringList both = answer.split(QStringLiteral(" / "));
    return both.at(second ? both.size() - 1 : 0);
}

QString Learner::rightAnswer(ExerciseWindow* w)
{
    if (!w->Command4->isEnabled())
        return QStringLiteral("right answer: no run on");
    auto* gapFill = qobject_cast<GapFillWindow*>(w);
    EntryBox* box = nullptr;
    if (gapFill) {
        QList<EntryBox*> open;
        for (EntryBox* gap : gapFill->Text1)
            if (!gap->isLocked())
                open.append(gap);
        if (open.isEmpty())
            return QStringLiteral("right answer: no open gap");
        box = any(open);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    }
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    if (t.messages.log.isEmpty() || t.messages.log.last().beep)
        return QStringLiteral("right answer: no solution shown");
    QString answer = answerIn(t.messages.log.last().text, chance(50));
    // The accent keys type it too: "'" gives "á".
    answer.replace(u'á', u'\'');
    if (chance(30))
        answer = QStringLiteral("  ") + answer + QStringLiteral(" ");

    if (gapFill) {
        if (w->objectName() == QLatin1String("ex06d2") && gapFill->Text1.indexOf(box) == 15)
            clickAndRetype(child<EntryBox>(w, QStringLiteral("Text2")), QStringLiteral("nem dr'g'"));
        if (gapFill->Text1.indexOf(box) != gapFill->current)
            return QStringLiteral("right answer: the gap did not become current");
        clickAndRetype(box, answer);
    } else if (w->objectName() == QLatin1String("ex06d1")) {
        clickAndRetype(child<EntryBox>(w, QStringLiteral("Text2")), QString());
        box = child<EntryBox>(w, QStringLiteral("Text1"));
        clickAndRetype(box, answer);
    } else {
        // Exercise 4 tidies: a small first letter, doubled blanks and a missing full stop are all put right.
        if (chance(30) && !answer.trimmed().isEmpty())
            answer.replace(answer.indexOf(answer.trimmed().front()), 1, answer.trimmed().front().toLower());
        if (chance(30))
            answer.replace(QStringLiteral(" a "), QStringLiteral("  a  "));
        if (chance(30) && answer.trimmed().endsWith(u'.'))
            answer = answer.trimmed().chopped(1);
        box = child<EntryBox>(w, QStringLiteral("Text2"));
        clickAndRetype(box, answer);
    }
    QTest::keyClick(box, Qt::Key_Return);
    return QStringLiteral("right answer \"%1\" in %2").arg(answer, box->objectName());
}

QString Learner::actInExercise(ExerciseWindow* w)
{
    const int what = pick(1000);
    if (what < 30) { // the navigation bar
        QList<QAbstractButton*> enabled;
        for (QPushButton* b : w->navButtons)
            if (b->isEnabled())
                enabled.append(b);
        QAbstractButton* b = any(enabled);
        QTest::mouseClick(b, Qt::LeftButton);
        return QStringLiteral("navigate: ") + b->text();
    }
    if (what < 40) {
        QTest::mouseClick(w->Command3, Qt::LeftButton);
        return QStringLiteral("Close");
    }
    if (what < 90) {
        if (!w->Command1->isEnabled())
            return QStringLiteral("Start/Restart not enabled");
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        return QStringLiteral("click ") + w->Command1->text();
    }
    if (what < 130) {
        if (!w->Command4->isEnabled())
            return QStringLiteral("Solution not enabled");
        QTest::mouseClick(w->Command4, Qt::LeftButton);
        return QStringLiteral("Solution");
    }
    if (what < 160) {
        if (!w->charButton->isVisible())
            return QStringLiteral("Char not shown");
        QTest::mouseClick(w->charButton, Qt::LeftButton);
        return QStringLiteral("Char");
    }
    if (what < 170) {
        auto* plus = w->findChild<QPushButton*>(QStringLiteral("Command9"));
        if (!plus || !plus->isVisible() || !plus->isEnabled())
            return QStringLiteral("Plus not available");
        QTest::mouseClick(plus, Qt::LeftButton);
        return QStringLiteral("Plus");
    }
    if (what < 180) {
        const int item = pick(3);
        QAction* action = item == 0 ? w->mnuHow : item == 1 ? w->mnuAbout : w->mnuOntop;
        action->trigger();
        return QStringLiteral("menu: ") + action->text();
    }
    if (what < 260) {
        QList<QAbstractButton*> inside;
        for (QAbstractButton* b : buttons(w))
            if (b != w->Command3 && std::find(w->navButtons.begin(), w->navButtons.end(), b) == w->navButtons.end())
                inside.append(b);
        QAbstractButton* b = any(inside);
        if (!b)
            return QStringLiteral("no button to click");
        QTest::mouseClick(b, Qt::LeftButton);
        return QStringLiteral("click ") + b->objectName();
    }
    if (what < 330) {
        // A key for whatever has the focus: a box (typing) or a button (pressing it).
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != w)
            focus = w;
        static const std::array<const char*, 4> names{"Tab", "Shift+Tab", "Enter", "Ctrl+Enter"};
        const int key = pick(4);
        if (key == 0)
            QTest::keyClick(focus, Qt::Key_Tab);
        else if (key == 1)
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (key == 2)
            QTest::keyClick(focus, Qt::Key_Return);
        else
            QTest::keyClick(focus, Qt::Key_Return, Qt::ControlModifier);
        return QStringLiteral("%1 %2 %3")
            .arg(QLatin1String(names[key]),
                 qobject_cast<EntryBox*>(focus) ? QStringLiteral("in") : QStringLiteral("on"), focus->objectName());
    }
    if (what < 380) {
        auto* karin = w->findChild<QComboBox*>(QStringLiteral("Karin"));
        if (!karin)
            return rightAnswer(w);
        static const std::array<Qt::Key, 4> keys{Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End};
        if (chance(70)) {
            // With the list closed, the arrow keys choose.
            karin->setFocus(Qt::TabFocusReason);
            QTest::keyClick(karin, keys[pick(4)]);
        } else {
            // A click opens the list; the keys move in it, Enter chooses and Escape leaves it.
            QTest::mouseClick(karin, Qt::LeftButton);
            QAbstractItemView* list = karin->view();
            if (!QTest::qWaitFor([list] { return list->isVisible(); }, 1000))
                return QStringLiteral("Karin: the list did not open");
            QTest::keyClick(list, keys[pick(4)]);
            QTest::keyClick(list, chance(80) ? Qt::Key_Return : Qt::Key_Escape);
            if (!QTest::qWaitFor([list] { return !list->isVisible(); }, 1000))
                return QStringLiteral("Karin: the list did not close");
        }
        return QStringLiteral("Karin: ") + karin->currentText();
    }
    if (what < 500)
        return rightAnswer(w);
    // Typing into any box, locked gaps and logs included.
    EntryBox* box = any(boxes(w));
    if (!box)
        return QStringLiteral("no box");
    return typing(w, box);
}

// How far the run of the window on show has come: items counted or gaps solved.
int progressOf(QWidget* window)
{
    if (auto* w = qobject_cast<ex06d1*>(window))
        return w->run().done;
    if (auto* w = qobject_cast<ex06d4*>(window))
        return w->doneCount();
    if (auto* w = qobject_cast<GapFillWindow*>(window))
        return w->solved;
    return 0;
}

QString Learner::check()
{
    QStringList broken = captionFaults;
    captionFaults.clear();

    const QWidgetList shown = shownMainWindows();
    if (shown.size() != 1) {
        QStringList names;
        for (QWidget* w : shown)
            names.append(w->objectName());
        broken.append(QStringLiteral("%1 main windows on show: %2").arg(shown.size()).arg(names.join(u' ')));
    }
    for (QWidget* window : shown) {
        if (auto* w = qobject_cast<ex06d1*>(window)) {
            if (w->run().done > w->run().goal || w->run().done < 0)
                broken.append(QStringLiteral("word drill: done %1, goal %2").arg(w->run().done).arg(w->run().goal));
        } else if (auto* w = qobject_cast<ex06d4*>(window)) {
            if (w->doneCount() > w->goalCount() || w->doneCount() < 0)
                broken.append(QStringLiteral("exercise 4: done %1, goal %2").arg(w->doneCount()).arg(w->goalCount()));
        } else if (auto* w = qobject_cast<GapFillWindow*>(window)) {
            int locked = 0;
            for (EntryBox* gap : w->Text1)
                locked += gap->isLocked() ? 1 : 0;
            if (w->solved < 0 || w->solved > w->Text1.size())
                broken.append(QStringLiteral("%1: solved %2 of %3 gaps")
                                  .arg(w->objectName())
                                  .arg(w->solved)
                                  .arg(w->Text1.size()));
            if (w->solved != locked)
                broken.append(QStringLiteral("%1: solved %2, but %3 gaps locked")
                                  .arg(w->objectName())
                                  .arg(w->solved)
                                  .arg(locked));
            if (w->current < 0 || w->current >= w->Text1.size())
                broken.append(QStringLiteral("%1: current gap %2").arg(w->objectName()).arg(w->current));
        }
    }
    return broken.join(QStringLiteral("; "));
}

} // namespace

class TestRandomLearner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everythingWrong()
    {
        const unsigned seed = unsigned(envNumber("LUMBO_LEARNER_SEED", int(defaultSeed)));
        const int actions = envNumber("LUMBO_LEARNER_ACTIONS", defaultActions);
        const bool verbose = qEnvironmentVariableIntValue("LUMBO_LEARNER_VERBOSE") != 0;
        qInfo("random learner: seed %u, %d actions (LUMBO_LEARNER_SEED, LUMBO_LEARNER_ACTIONS)", seed, actions);

        qtHandler = qInstallMessageHandler(quieter);
        TestModule t;
        t.m.navigation().open(QStringLiteral("alap"));
        Learner learner(t, seed);

        // Every message must carry the caption of the window it comes from: the window's own title, the
        // main menu's How-to caption, or the About message's.
        // The runs brought to their end, by the window that announced it, and the answers that counted.
        QMap<QString, int> accomplishedIn;
        QMap<QString, int> answeredIn;
        t.messages.onShow = [&](const RecordingMessages::Shown& shown) {
            QWidget* from = learner.actedOn;
            if (from && shown.text == t.m.msgDone)
                ++accomplishedIn[from->objectName()];
            QStringList allowed;
            if (from && from->objectName() == QLatin1String("sobre"))
                allowed = {aboutCaption};
            else if (from && from->objectName() == QLatin1String("alap"))
                allowed = {from->windowTitle(), from->windowTitle() + menuHowToSuffix};
            else if (from)
                allowed = {from->windowTitle()};
            if (!allowed.contains(shown.caption))
                learner.captionFaults.append(QStringLiteral("message \"%1\" from %2 has the caption \"%3\", not \"%4\"")
                                                 .arg(shown.text.left(60),
                                                      from ? from->objectName() : QStringLiteral("?"), shown.caption,
                                                      allowed.join(QStringLiteral("\" or \""))));
        };

        QStringList recent;
        int accomplished = 0;
        int opened = 0;
        QPointer<QWidget> lastWindow;
        for (int i = 1; i <= actions; ++i) {
            // What typing must leave alone: the text of every locked gap of the window worked in.
            QList<QPair<QPointer<EntryBox>, QString>> locked;
            if (auto* w = qobject_cast<GapFillWindow*>(shownMainWindows().value(0)))
                for (EntryBox* box : w->Text1)
                    if (box->isLocked())
                        locked.append({box, box->text()});

            QPointer<QWidget> before = shownMainWindows().value(0);
            const int progressBefore = progressOf(before);
            const QString step = learner.act();
            if (before && before == shownMainWindows().value(0) && progressOf(before) > progressBefore)
                ++answeredIn[before->objectName()];
            // Typing: keys that went to a box (Enter there presses Next, which never rewrites a gap).
            static const QRegularExpression typing(
                QStringLiteral("^(type |paste |editing key |(Tab|Shift\\+Tab|Enter|Ctrl\\+Enter) in )"));
            const bool typed = typing.match(step).hasMatch();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            recent.append(QStringLiteral("%1: %2").arg(i).arg(step));
            if (recent.size() > 12)
                recent.removeFirst();
            if (verbose)
                qInfo("%d: %s", i, qPrintable(step));

            QStringList faults;
            if (const QString broken = learner.check(); !broken.isEmpty())
                faults.append(broken);
            if (typed)
                for (const auto& [box, before] : locked)
                    if (box && box->isLocked() && box->text() != before)
                        faults.append(QStringLiteral("typing changed the locked gap %1 from \"%2\" to \"%3\"")
                                          .arg(box->objectName(), before.left(40), box->text().left(40)));
            const QString broken = faults.join(QStringLiteral("; "));
            for (const RecordingMessages::Shown& shown : t.messages.log)
                accomplished += shown.text == t.m.msgDone ? 1 : 0;
            if (shownMainWindows().value(0) != lastWindow) {
                lastWindow = shownMainWindows().value(0);
                ++opened;
            }
            t.messages.clear();
            if (!broken.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\nlast actions:\n  %4")
                                     .arg(seed)
                                     .arg(i)
                                     .arg(broken, recent.join(QStringLiteral("\n  ")))));
            if (i % 5000 == 0)
                qInfo("random learner: %d actions done", i);
        }
        t.messages.onShow = nullptr;
        qInstallMessageHandler(qtHandler);
        QStringList perWindow;
        QStringList stuck;
        for (const QString& name : mainWindowNames().mid(1)) {
            perWindow.append(QStringLiteral("%1: %2 answers counted, %3 runs finished")
                                 .arg(name)
                                 .arg(answeredIn.value(name))
                                 .arg(accomplishedIn.value(name)));
            if (answeredIn.value(name) < 10)
                stuck.append(name);
        }
        qInfo("random learner: %d windows opened, %d exercises accomplished; %s", opened, accomplished,
              qPrintable(perWindow.join(QStringLiteral("; "))));

        // Doing everything wrong must not keep the learner from getting anywhere: over a run of the usual
        // length, right answers count in every exercise window (a hundred or more, as a rule) and some runs
        // reach their end.
        if (actions >= defaultActions) {
            QVERIFY2(
                stuck.isEmpty(),
                qPrintable(
                    QStringLiteral("seed %1: fewer than ten answers counted in %2").arg(seed).arg(stuck.join(u' '))));
            QVERIFY2(accomplished > 0, qPrintable(QStringLiteral("seed %1: no run finished").arg(seed)));
        }
    }
};

QTEST_MAIN(TestRandomLearner)
#include "tst_randomlearner.moc"

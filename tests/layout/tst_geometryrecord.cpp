// Every pixel of the layout through a whole sitting. The main menu and every window of the lesson (each
// word-drill variant, exercise 6 told by every person) are driven with the scripted chance: opened, Start,
// the accent keys shown and hidden, a wrong and an empty answer, Solution and the right answer item after
// item to the end of the run, Plus where there is one, Restart, Close. After every step the place, size
// and visibility of every named control of every window on show is written down (what changed since the
// step before), with every pair of shown controls that overlap on the screen, once in the compiled-in
// Liberation faces and once with the font names mapped onto DejaVu Sans.
// The record is compared with the one kept in tests/layout/geometry/ step by step: the same steps, windows
// and controls, each control where it was to the pixel, shown or hidden as it was, the same pairs
// overlapping, and each size within 4 px of the recorded one (sizeTolerance: Qt 6.8 with Debian 13's
// DejaVu measures two texts of the main menu 2 and 3 px wider than Qt 6.4 with Debian 12's). A control
// that moves, a size further off, or a control grown into another fails, named with the step and by how
// much; the new record is then written beside the test (LUMBO_GEOMETRY_OUT chooses the folder;
// LUMBO_GEOMETRY_SHOTS names a folder for pictures of the windows after every step).
// A change that moves a control on purpose records anew:
//   LUMBO_GEOMETRY_OUT=$PWD/tests/layout/geometry build/tests/layout/tst_geometryrecord
#include "lesson06/lesson06.h"
#include "shell/exercisewindow.h"
#include "shell/gapfillwindow.h"
#include "shell/navigation.h"
#include "support/learnerinput.h"
#include "support/testmodule.h"
#include "ui/entrybox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const QStringList fontNames{QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("MS Serif"),
                            QStringLiteral("Times New Roman")};

void useDejaVu(bool on)
{
    for (const QString& name : fontNames) {
        QFont::removeSubstitutions(name);
        if (on)
            QFont::insertSubstitution(name, QStringLiteral("DejaVu Sans"));
    }
    if (!on)
        prepareApplication();
}

// The controls of a window that are named by the program (not Qt's own parts of a control, such as
// qt_scrollarea_viewport, which follow from it), in the order they were made.
QWidgetList namedControls(QWidget* w)
{
    QWidgetList controls;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")) && !c->isWindow())
            controls.append(c);
    return controls;
}

// Every pair of shown controls of a window that cover a common part of it (one inside the other, as a box
// inside its frame, is no overlap), as "  A&B overlap WxH" with the size of the common part.
QStringList overlaps(QWidget* w)
{
    QWidgetList shown;
    QList<QRect> rects;
    for (QWidget* c : namedControls(w))
        if (c->isVisibleTo(w)) {
            shown.append(c);
            rects.append(QRect(c->mapTo(w, QPoint(0, 0)), c->size()));
        }
    QStringList out;
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->isAncestorOf(shown[j]) || shown[j]->isAncestorOf(shown[i]))
                continue;
            const QRect common = rects[i].intersected(rects[j]);
            if (!common.isEmpty())
                out << QStringLiteral("  %1&%2 overlap %3x%4")
                           .arg(shown[i]->objectName(), shown[j]->objectName())
                           .arg(common.width())
                           .arg(common.height());
        }
    return out;
}

// The windows on show in the order they were made, each with its named controls: name, place, size and
// whether it shows; then the controls that overlap.
QStringList dump(const QString& step)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QStringList out{QStringLiteral("== ") + step};
    QWidgetList windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->objectName().isEmpty())
            windows.append(w);
    std::stable_sort(windows.begin(), windows.end(),
                     [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
    for (QWidget* w : windows) {
        out << QStringLiteral("%1 %2x%3").arg(w->objectName()).arg(w->width()).arg(w->height());
        for (QWidget* c : namedControls(w)) {
            const QRect g = c->geometry();
            out << QStringLiteral("  %1 %2,%3 %4x%5%6")
                       .arg(c->objectName())
                       .arg(g.x())
                       .arg(g.y())
                       .arg(g.width())
                       .arg(g.height())
                       .arg(c->isVisibleTo(w) ? QString() : QStringLiteral(" hidden"));
        }
        out << overlaps(w);
    }
    return out;
}

// How far a size may be off the recorded one, in pixels, in either direction: texts measured by another
// Qt version or another build of a font (Qt 6.8 with Debian 13's DejaVu against Qt 6.4 with Debian 12's:
// two labels of the main menu 2 and 3 px wider). Places are compared to the pixel, and a size within
// this that makes two controls overlap fails too.
constexpr int sizeTolerance = 4;

// A record read back: after every step, every line that holds then, by "window/control" (a window's own
// line under "window/window", an overlap under "window/A&B").
struct RecordedStep
{
    QString name;
    QMap<QString, QString> state;
};

QList<RecordedStep> readRecord(const QString& text)
{
    QList<RecordedStep> steps;
    QMap<QString, QString> state;
    QString window;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("== "))) {
            steps.append({line.mid(3), steps.isEmpty() ? state : steps.constLast().state});
            continue;
        }
        if (steps.isEmpty())
            continue;
        QMap<QString, QString>& now = steps.last().state;
        if (!line.startsWith(u' ')) {
            window = line.section(u' ', 0, 0);
            if (line.contains(u' '))
                now.insert(window + u'/' + window, line);
        } else if (line.startsWith(QLatin1String("  gone "))) {
            now.remove(line.mid(7));
        } else {
            now.insert(window + u'/' + line.trimmed().section(u' ', 0, 0), line);
        }
    }
    return steps;
}

// A control's line: place (none for a window), size, and whether it is hidden.
struct Box
{
    bool hasPlace = false;
    QPoint place;
    QSize size;
    bool hidden = false;
};

Box boxOf(const QString& line)
{
    static const QRegularExpression control(QStringLiteral(R"(^ +\S+ (-?\d+),(-?\d+) (\d+)x(\d+)( hidden)?$)"));
    static const QRegularExpression window(QStringLiteral(R"(^\S+ (\d+)x(\d+)$)"));
    Box box;
    if (const auto m = control.match(line); m.hasMatch()) {
        box.hasPlace = true;
        box.place = QPoint(m.captured(1).toInt(), m.captured(2).toInt());
        box.size = QSize(m.captured(3).toInt(), m.captured(4).toInt());
        box.hidden = m.hasCaptured(5);
    } else if (const auto w = window.match(line); w.hasMatch()) {
        box.size = QSize(w.captured(1).toInt(), w.captured(2).toInt());
    }
    return box;
}

QString pixels(int n, const char* more, const char* less)
{
    return QStringLiteral("%1 px %2").arg(std::abs(n)).arg(QLatin1String(n > 0 ? more : less));
}

// What a kept record and a new one differ in beyond the tolerance, one line for each control (at the
// first step where it differs): empty when the new record holds.
QStringList compareRecords(const QString& kept, const QString& now)
{
    const QList<RecordedStep> was = readRecord(kept);
    const QList<RecordedStep> is = readRecord(now);
    QStringList faults;
    QSet<QString> named; // each control once
    for (qsizetype i = 0; i < std::max(was.size(), is.size()); ++i) {
        if (i >= was.size() || i >= is.size() || was[i].name != is[i].name) {
            faults << QStringLiteral("step %1: kept \"%2\", now \"%3\"")
                          .arg(i + 1)
                          .arg(i < was.size() ? was[i].name : QStringLiteral("(the end)"),
                               i < is.size() ? is[i].name : QStringLiteral("(the end)"));
            break;
        }
        const QString at = QStringLiteral("after \"%1\": ").arg(is[i].name);
        auto fault = [&](const QString& key, const QString& text) {
            if (!named.contains(key))
                faults << at + key + u' ' + text;
            named.insert(key);
        };
        QStringList keys = was[i].state.keys() + is[i].state.keys();
        keys.removeDuplicates();
        std::sort(keys.begin(), keys.end());
        for (const QString& key : keys) {
            const QString before = was[i].state.value(key);
            const QString after = is[i].state.value(key);
            const bool overlap = key.contains(u'&');
            if (before.isEmpty()) {
                fault(key, overlap ? QStringLiteral("now overlap by %1").arg(after.section(u' ', -1))
                                   : QStringLiteral("is new: \"%1\"").arg(after.trimmed()));
                continue;
            }
            if (after.isEmpty()) {
                fault(key, overlap ? QStringLiteral("no longer overlap") : QStringLiteral("is gone"));
                continue;
            }
            if (overlap || before == after)
                continue;
            const Box a = boxOf(before);
            const Box b = boxOf(after);
            if (a.hasPlace != b.hasPlace || (!a.hasPlace && a.size.isEmpty())) {
                fault(key, QStringLiteral("kept \"%1\", now \"%2\"").arg(before.trimmed(), after.trimmed()));
                continue;
            }
            QStringList how;
            if (a.hidden != b.hidden)
                how << (b.hidden ? QStringLiteral("is now hidden") : QStringLiteral("now shows"));
            if (a.place != b.place) {
                QStringList by;
                if (const int dx = b.place.x() - a.place.x())
                    by << pixels(dx, "right", "left");
                if (const int dy = b.place.y() - a.place.y())
                    by << pixels(dy, "down", "up");
                how << QStringLiteral("moved %1 (%2,%3 -> %4,%5)")
                           .arg(by.join(QLatin1String(" and ")))
                           .arg(a.place.x())
                           .arg(a.place.y())
                           .arg(b.place.x())
                           .arg(b.place.y());
            }
            const int dw = b.size.width() - a.size.width();
            const int dh = b.size.height() - a.size.height();
            if (std::abs(dw) > sizeTolerance || std::abs(dh) > sizeTolerance) {
                QStringList by;
                if (dw)
                    by << pixels(dw, "wider", "narrower");
                if (dh)
                    by << pixels(dh, "taller", "shorter");
                how << QStringLiteral("is %1x%2, kept %3x%4: %5 (more than %6 px)")
                           .arg(b.size.width())
                           .arg(b.size.height())
                           .arg(a.size.width())
                           .arg(a.size.height())
                           .arg(by.join(QLatin1String(" and ")))
                           .arg(sizeTolerance);
            }
            if (!how.isEmpty())
                fault(key, how.join(QLatin1String(", ")));
        }
    }
    return faults;
}

// What a Solution message gives: the text after its first colon, without exercise 2's hint; of two
// answers, the first.
QString answerIn(const QString& message)
{
    QString answer = message.mid(message.indexOf(u':') + 1).trimmed();
    answer.remove(QStringLiteral(u"(!! drágák)"));
    return answer.split(QStringLiteral(" / ")).constFirst().trimmed();
}

class Sitting
{
public:
    explicit Sitting(TestModule& t) : t(t) {}

    // The step, then every line of the dump that is new or changed since the step before, and the
    // windows and controls that went: the full state after every step follows from the record.
    void record(const QString& step)
    {
        const QStringList now = dump(step);
        QMap<QString, QString> state;
        QString window;
        for (qsizetype i = 1; i < now.size(); ++i) {
            const QString& line = now[i];
            if (!line.startsWith(u' '))
                window = line.section(u' ', 0, 0);
            const QString key = window + u'/' + line.trimmed().section(u' ', 0, 0);
            state.insert(key, line);
        }
        lines << now.constFirst();
        QString shownWindow;
        for (qsizetype i = 1; i < now.size(); ++i) {
            const QString& line = now[i];
            if (!line.startsWith(u' '))
                window = line.section(u' ', 0, 0);
            const QString key = window + u'/' + line.trimmed().section(u' ', 0, 0);
            if (last.value(key) == line)
                continue;
            if (line.startsWith(u' ') && shownWindow != window)
                lines << window;
            shownWindow = window;
            lines << line;
        }
        for (auto it = last.cbegin(); it != last.cend(); ++it)
            if (!state.contains(it.key()))
                lines << QStringLiteral("  gone ") + it.key();
        last = state;
        // LUMBO_GEOMETRY_SHOTS names a folder for a picture of every window on show after every step.
        static const QString shots = qEnvironmentVariable("LUMBO_GEOMETRY_SHOTS");
        if (!shots.isEmpty()) {
            ++shot;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !w->objectName().isEmpty())
                    w->grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                       .arg(shots, QString::fromLatin1(QTest::currentDataTag()))
                                       .arg(shot, 4, 10, QLatin1Char('0'))
                                       .arg(w->objectName()));
        }
    }
    void click(QAbstractButton* b, const QString& step)
    {
        QTest::mouseClick(b, Qt::LeftButton);
        record(step);
    }

    // The box the learner answers in: the current gap, or the word box, or the sentence box.
    EntryBox* answerBox(ExerciseWindow* w)
    {
        if (auto* gapFill = qobject_cast<GapFillWindow*>(w))
            return gapFill->current >= 0 && gapFill->current < gapFill->Text1.size() ? gapFill->Text1[gapFill->current]
                                                                                     : nullptr;
        return w->findChild<EntryBox*>(w->objectName() == QLatin1String("ex06d1") ? QStringLiteral("Text1")
                                                                                  : QStringLiteral("Text2"));
    }

    void answer(ExerciseWindow* w, const QString& text, const QString& step)
    {
        EntryBox* box = answerBox(w);
        if (!box || box->isLocked() || !box->isVisible())
            return;
        if (w->objectName() == QLatin1String("ex06d1"))
            if (auto* suffix = w->findChild<EntryBox*>(QStringLiteral("Text2")))
                clickInto(suffix), retype(suffix, QString());
        clickInto(box);
        retype(box, text);
        enter(box);
        record(step);
    }

    // Solution, then the answer it gives.
    void answerRight(ExerciseWindow* w, const QString& step)
    {
        if (!w->Command4->isEnabled())
            return;
        const qsizetype before = t.messages.log.size();
        click(w->Command4, step + QStringLiteral(" solution"));
        if (t.messages.log.size() == before || t.messages.log.last().beep)
            return;
        QString right = answerIn(t.messages.log.last().text);
        right.replace(u'á', u'\'');
        answer(w, right, step + QStringLiteral(" right"));
    }

    void run(ExerciseWindow* w, const QString& name, int items)
    {
        click(w->Command1, name + QStringLiteral(" start"));
        if (w->charButton->isVisible()) {
            click(w->charButton, name + QStringLiteral(" char on"));
            click(w->charButton, name + QStringLiteral(" char off"));
        }
        answer(w, QStringLiteral("x"), name + QStringLiteral(" wrong"));
        answer(w, QString(), name + QStringLiteral(" empty"));
        for (int i = 0; i < items && w->Command4->isEnabled(); ++i)
            answerRight(w, name + QStringLiteral(" item %1").arg(i + 1));
    }

    void sitting(int row)
    {
        const Lesson& lesson = lesson06();
        const QString name = lesson.rows[row].number;
        auto* w = qobject_cast<ExerciseWindow*>(t.m.navigation().openExercise(row, menu));
        QVERIFY(w && activate(w));
        record(name + QStringLiteral(" opened"));
        auto* selector = w->findChild<QComboBox*>(QStringLiteral("Karin"));
        const int persons = selector ? selector->count() : 1;
        for (int p = 0; p < persons; ++p) {
            QString who = name;
            if (selector) {
                selector->setCurrentIndex(p);
                Q_EMIT selector->activated(p);
                who += QLatin1Char(' ') + selector->itemText(p);
                record(who + QStringLiteral(" told"));
            }
            run(w, who, 80);
        }
        if (auto* plus = w->findChild<QPushButton*>(QStringLiteral("Command9"));
            plus && plus->isVisible() && plus->isEnabled()) {
            click(plus, name + QStringLiteral(" plus"));
            run(w, name + QStringLiteral(" plus"), 80);
        }
        click(w->Command1, name + QStringLiteral(" restart"));
        click(w->Command3, name + QStringLiteral(" closed"));
        closeAllWindows();
    }

    void all()
    {
        menu = t.m.navigation().open(QStringLiteral("alap"));
        QVERIFY(menu && activate(menu));
        record(QStringLiteral("menu"));
        for (int row = 0; row < lesson06().count(); ++row) {
            menu = t.m.navigation().open(QStringLiteral("alap"));
            QVERIFY(menu);
            LUMBO_CHECKED(sitting(row));
        }
    }

    TestModule& t;
    QWidget* menu = nullptr;
    QStringList lines;
    QMap<QString, QString> last; // "window/control" to its line in the dump before
    int shot = 0;
};

} // namespace

class TestGeometryRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepareApplication(); }
    void cleanup()
    {
        closeAllWindows();
        useDejaVu(false);
    }

    void sameAsRecorded_data()
    {
        QTest::addColumn<bool>("dejaVu");
        QTest::newRow("liberation") << false;
        QTest::newRow("dejavu") << true;
    }
    void sameAsRecorded()
    {
        QFETCH(bool, dejaVu);
        useDejaVu(dejaVu);
        if (dejaVu && QFontInfo(QFont(QStringLiteral("MS Serif"))).family() != QStringLiteral("DejaVu Sans"))
            QSKIP("DejaVu Sans is not installed (fonts-dejavu-core)");
        QStringList lines;
        {
            TestModule t;
            Sitting s(t);
            s.all();
            if (QTest::currentTestFailed())
                return;
            lines = s.lines;
        }
        const QString file = QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".txt");
        const QByteArray recorded = lines.join(QLatin1Char('\n')).toUtf8() + '\n';

        QFile kept(QStringLiteral(LUMBO_GEOMETRY_DIR "/") + file);
        QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(kept.fileName()));
        const QByteArray expected = kept.readAll();
        if (recorded == expected)
            return;
        const QStringList faults = compareRecords(QString::fromUtf8(expected), QString::fromUtf8(recorded));
        const QString outDir = qEnvironmentVariable("LUMBO_GEOMETRY_OUT", QDir::currentPath());
        QFile out(outDir + QLatin1Char('/') + file);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(recorded);
        out.close();
        if (faults.isEmpty()) {
            qInfo("the sizes differ from the record by at most %d px (the new record is %s)", sizeTolerance,
                  qPrintable(out.fileName()));
            return;
        }
        QFAIL(qPrintable(QStringLiteral("%1 control(s) differ from the record:\n  %2\nthe new record is %3")
                             .arg(faults.size())
                             .arg(faults.mid(0, 20).join(QLatin1String("\n  ")), out.fileName())));
    }

    // The comparison itself, on small records: what it lets through and what it names.
    void comparison_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QStringList>("faults");
        const QString menu = QStringLiteral("== menu\nalap 436x480\n  Label3 104,208 287x16\n"
                                            "  Label9(3) 104,224 287x18\n  Command1 160,416 81x33\n");
        auto changed = [&](const QString& from, const QString& to) { return QString(menu).replace(from, to); };
        QTest::newRow("the same") << menu << menu << QStringList();
        QTest::newRow("2 px wider, as Qt 6.8 measures")
            << menu << changed(QStringLiteral("287x18"), QStringLiteral("289x18")) << QStringList();
        QTest::newRow("4 px narrower and 4 px taller")
            << menu << changed(QStringLiteral("287x18"), QStringLiteral("283x22")) << QStringList();
        QTest::newRow("5 px wider") << menu << changed(QStringLiteral("287x18"), QStringLiteral("292x18"))
                                    << QStringList{QStringLiteral(
                                           "after \"menu\": alap/Label9(3) is 292x18, kept 287x18: 5 px wider "
                                           "(more than 4 px)")};
        QTest::newRow("a window 6 px shorter")
            << menu << changed(QStringLiteral("436x480"), QStringLiteral("436x474"))
            << QStringList{QStringLiteral("after \"menu\": alap/alap is 436x474, kept 436x480: 6 px shorter "
                                          "(more than 4 px)")};
        QTest::newRow("1 px down") << menu << changed(QStringLiteral("104,224"), QStringLiteral("104,225"))
                                   << QStringList{QStringLiteral(
                                          "after \"menu\": alap/Label9(3) moved 1 px down (104,224 -> 104,225)")};
        QTest::newRow("moved left and up, and hidden")
            << menu << changed(QStringLiteral("160,416 81x33"), QStringLiteral("150,410 81x33 hidden"))
            << QStringList{QStringLiteral("after \"menu\": alap/Command1 is now hidden, moved 10 px left and 6 px "
                                          "up (160,416 -> 150,410)")};
        QTest::newRow("grown 1 px into the control below")
            << menu << changed(QStringLiteral("287x16\n"), QStringLiteral("287x17\n  Label3&Label9(3) overlap 287x1\n"))
            << QStringList{QStringLiteral("after \"menu\": alap/Label3&Label9(3) now overlap by 287x1")};
        QTest::newRow("an overlap gone") << menu + QStringLiteral("== moved\nalap\n  Label3&Label9(3) overlap 2x2\n")
                                         << menu + QStringLiteral("== moved\n")
                                         << QStringList{QStringLiteral(
                                                "after \"moved\": alap/Label3&Label9(3) no longer overlap")};
        QTest::newRow("a control gone, another new")
            << menu << changed(QStringLiteral("Command1"), QStringLiteral("Command2"))
            << QStringList{QStringLiteral("after \"menu\": alap/Command1 is gone"),
                           QStringLiteral("after \"menu\": alap/Command2 is new: \"Command2 160,416 81x33\"")};
        // A difference is named once, at the step where it starts, and the steps after it are read
        // with it: the control's line of a later step is what it was changed to.
        QTest::newRow("named at its first step")
            << menu + QStringLiteral("== 1/a opened\nalap\n  Label3 104,208 287x16 hidden\n")
            << changed(QStringLiteral("104,208"), QStringLiteral("104,200"))
                   + QStringLiteral("== 1/a opened\nalap\n  Label3 104,200 287x16 hidden\n")
            << QStringList{QStringLiteral("after \"menu\": alap/Label3 moved 8 px up (104,208 -> 104,200)")};
        QTest::newRow("a window closed later")
            << menu + QStringLiteral("== closed\n  gone alap/alap\n") << menu + QStringLiteral("== closed\n")
            << QStringList{QStringLiteral("after \"closed\": alap/alap is new: \"alap 436x480\"")};
        QTest::newRow("another step") << menu + QStringLiteral("== 1/a opened\n")
                                      << menu + QStringLiteral("== 1/b opened\n")
                                      << QStringList{QStringLiteral("step 2: kept \"1/a opened\", now \"1/b opened\"")};
        QTest::newRow("a step short") << menu + QStringLiteral("== 1/a opened\n") << menu
                                      << QStringList{QStringLiteral("step 2: kept \"1/a opened\", now \"(the end)\"")};
    }
    void comparison()
    {
        QFETCH(QString, kept);
        QFETCH(QString, now);
        QFETCH(QStringList, faults);
        QCOMPARE(compareRecords(kept, now), faults);
    }

    // The same on the real main menu: a control moved, resized or grown into another after the record
    // was taken is named in the main menu's record, in either font; a size within the tolerance passes.
    void realMenu_data()
    {
        QTest::addColumn<bool>("dejaVu");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("change");  // added to its place and size
        QTest::addColumn<QString>("fault"); // {x}, {y}, {w}, {h}: the control's geometry now; {was ...}: before
        for (const bool dejaVu : {false, true}) {
            const char* font = dejaVu ? "dejavu" : "liberation";
            QTest::addRow("%s: 3 px wider", font)
                << dejaVu << QStringLiteral("Label9(6)") << QRect(0, 0, 3, 0) << QString();
            QTest::addRow("%s: 6 px wider", font)
                << dejaVu << QStringLiteral("Label9(3)") << QRect(0, 0, 6, 0)
                << QStringLiteral("alap/Label9(3) is {w}x{h}, kept {was w}x{h}: 6 px wider (more than 4 px)");
            QTest::addRow("%s: 2 px to the right", font)
                << dejaVu << QStringLiteral("Command1") << QRect(2, 0, 0, 0)
                << QStringLiteral("alap/Command1 moved 2 px right ({was x},{y} -> {x},{y})");
            QTest::addRow("%s: 1 px taller, into the label below", font)
                << dejaVu << QStringLiteral("Label1") << QRect(0, 0, 0, 1)
                << QStringLiteral("alap/Label1&Label9(0) now overlap by {w}x1");
        }
    }
    void realMenu()
    {
        QFETCH(bool, dejaVu);
        QFETCH(QString, control);
        QFETCH(QRect, change);
        QFETCH(QString, fault);
        useDejaVu(dejaVu);
        if (dejaVu && QFontInfo(QFont(QStringLiteral("MS Serif"))).family() != QStringLiteral("DejaVu Sans"))
            QSKIP("DejaVu Sans is not installed (fonts-dejavu-core)");
        TestModule t;
        QWidget* menu = t.m.navigation().open(QStringLiteral("alap"));
        QVERIFY(menu && activate(menu));
        Sitting kept(t);
        kept.record(QStringLiteral("menu"));
        auto* c = menu->findChild<QWidget*>(control);
        QVERIFY(c);
        const QRect was = c->geometry();
        c->setGeometry(was.x() + change.x(), was.y() + change.y(), was.width() + change.width(),
                       was.height() + change.height());
        Sitting now(t);
        now.record(QStringLiteral("menu"));
        const QStringList faults = compareRecords(kept.lines.join(u'\n'), now.lines.join(u'\n'));
        if (fault.isEmpty()) {
            QCOMPARE(faults, QStringList());
            return;
        }
        const QRect g = c->geometry();
        for (const auto& [name, value] : {std::pair{"{x}", g.x()},
                                          {"{y}", g.y()},
                                          {"{w}", g.width()},
                                          {"{h}", g.height()},
                                          {"{was x}", was.x()},
                                          {"{was w}", was.width()}})
            fault.replace(QLatin1String(name), QString::number(value));
        QCOMPARE(faults, QStringList{QStringLiteral("after \"menu\": ") + fault});
    }
};

QTEST_MAIN(TestGeometryRecord)
#include "tst_geometryrecord.moc"

// The navigation bar for lessons of any number of rows: the windows of lesson 6 and of the test lesson, and
// the main menu, in lessons of 1, 8, 9 and 13 rows (a lesson's rows over and over). The bar keeps its four
// columns and wraps into more rows; the window keeps its width and grows in height by a row of the bar for
// each row after the second; no control overlaps another or reaches out of the window, and no band across
// the window or down its body is left empty. Lesson 6 itself is the lesson of 8 rows; the lesson of 9 is
// the one a ninth exercise makes.
#include "lesson06/lesson06.h"
#include "shell/exercisewindow.h"
#include "shell/lesson.h"
#include "shell/navigation.h"
#include "support/testlesson.h"
#include "support/testmodule.h"
#include "ui/twips.h"

#include <QMainWindow>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

// A lesson (lesson 6 unless another is given) with count rows: its rows over and over, the navigation
// names of those it has.
Lesson lessonOf(int count, const Lesson& base = lesson06())
{
    Lesson lesson = base;
    lesson.rows.clear();
    lesson.navNames.clear();
    for (int r = 0; r < count; ++r) {
        lesson.rows.append(base.rows[r % base.count()]);
        if (r < base.navNames.size())
            lesson.navNames.append(base.navNames[r]);
    }
    return lesson;
}

struct Control
{
    QString name;
    QRect place;
};

// The controls of the window's content, hidden ones included (each has its place, where it shows).
QList<Control> controlsOf(QWidget* content)
{
    QList<Control> out;
    for (QWidget* w : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->objectName().isEmpty())
            out.append({w->objectName(), w->geometry()});
    return out;
}

// The widest stretch of [from, to) that none of the spans covers.
int widestGap(QList<std::pair<int, int>> spans, int from, int to)
{
    std::sort(spans.begin(), spans.end());
    int widest = 0;
    int reached = from;
    for (const auto& [start, end] : spans) {
        widest = std::max(widest, std::min(start, to) - reached);
        reached = std::max(reached, end);
    }
    return std::max(widest, to - reached);
}

// What is wrong with the layout of one window, a line for each fault.
QStringList faultsOf(QWidget* content, const QList<QPushButton*>& navButtons)
{
    QStringList faults;
    const QList<Control> controls = controlsOf(content);
    const QRect inside(QPoint(0, 0), content->size());
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        if (!inside.contains(c.place))
            faults << QStringLiteral("%1 at %2,%3 %4x%5 reaches out of %6x%7")
                          .arg(c.name)
                          .arg(c.place.x())
                          .arg(c.place.y())
                          .arg(c.place.width())
                          .arg(c.place.height())
                          .arg(inside.width())
                          .arg(inside.height());
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            // Places given in twips may share a rounding pixel; that covers nothing.
            const QRect shared = c.place.intersected(controls[j].place);
            if (shared.width() > 1 && shared.height() > 1)
                faults << QStringLiteral("%1 and %2 overlap by %3x%4")
                              .arg(c.name, controls[j].name)
                              .arg(shared.width())
                              .arg(shared.height());
        }
    }
    // No band across the whole window taller than a row of the bar is empty.
    QList<std::pair<int, int>> rows;
    for (const Control& c : controls)
        rows.append({c.place.top(), c.place.bottom() + 1});
    if (const int gap = widestGap(rows, 0, inside.height()); gap >= tw(480))
        faults << QStringLiteral("an empty band %1 px high across the window").arg(gap);
    // Below the bar, no band down the whole body wider than a column of the bar is empty.
    int barBottom = 0;
    for (QPushButton* button : navButtons)
        barBottom = std::max(barBottom, button->geometry().bottom() + 1);
    QList<std::pair<int, int>> columns;
    for (const Control& c : controls)
        if (c.place.bottom() >= barBottom)
            columns.append({c.place.left(), c.place.right() + 1});
    if (const int gap = widestGap(columns, 0, inside.width()); gap >= tw(600))
        faults << QStringLiteral("an empty band %1 px wide down the body below the bar").arg(gap);
    return faults;
}

const QList<int> rowCounts{1, 8, 9, 13};

} // namespace

class TestNavigationRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        prepareApplication();
        // The window sizes in the lessons themselves (8 rows and 3, two rows of the bar at most), which
        // the windows of longer lessons start from.
        for (const QString& lesson : lessonNames()) {
            QStringList names{QStringLiteral("alap")};
            for (const LessonWindow& window : lessonNamed(lesson).windows)
                names << window.name;
            for (const QString& name : names) {
                TestModule t(lessonNamed(lesson));
                QWidget* w = t.m.navigation().open(name);
                QVERIFY(w);
                if (name != QLatin1String("alap") || !lessonSizes.contains(name))
                    lessonSizes[name] = w->size();
            }
        }
    }
    void cleanup() { closeAllWindows(); }

    void windowsOfEveryLength_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("window");
        for (const QString& base : lessonNames())
            for (int count : rowCounts)
                for (const LessonWindow& window : lessonNamed(base).windows)
                    QTest::addRow("%d rows, %s", count, qPrintable(window.name)) << base << count << window.name;
    }
    void windowsOfEveryLength()
    {
        QFETCH(QString, base);
        QFETCH(int, count);
        QFETCH(QString, window);
        const Lesson lesson = lessonOf(count, lessonNamed(base));
        TestModule t(lesson);
        auto* w = qobject_cast<ExerciseWindow*>(t.m.navigation().open(window));
        QVERIFY(w);

        // Four columns, a row every 480 twips, in the lesson's order, each button named as the lesson says.
        QCOMPARE(w->navButtons.size(), count);
        QStringList faults;
        for (int r = 0; r < count; ++r) {
            QPushButton* button = w->navButtons[r];
            QCOMPARE(button->text(), lesson.rows[r].caption);
            QCOMPARE(button->objectName(), lesson.navName(r, window));
            const QPoint expected = twipsRect(6840 + 600 * (r % 4), 480 * (r / 4), 615, 495).topLeft();
            if (button->pos() != expected)
                faults << QStringLiteral("the button of row %1 is at %2,%3, not %4,%5")
                              .arg(r + 1)
                              .arg(button->x())
                              .arg(button->y())
                              .arg(expected.x())
                              .arg(expected.y());
        }

        // As wide as lesson 6's window, and higher by a row of the bar for each row after the second.
        const int barRows = (count + 3) / 4;
        const QSize size = lessonSizes.value(window) + QSize(0, tw(480) * std::max(0, barRows - 2));
        if (w->size() != size)
            faults << QStringLiteral("the window is %1x%2, not %3x%4")
                          .arg(w->width())
                          .arg(w->height())
                          .arg(size.width())
                          .arg(size.height());

        faults << faultsOf(w->centralWidget(), w->navButtons);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The main menu has a row for each row of the lesson, 600 twips apart, and End below them.
    void mainMenuOfEveryLength_data()
    {
        QTest::addColumn<int>("count");
        for (int count : rowCounts)
            QTest::addRow("%d rows", count) << count;
    }
    void mainMenuOfEveryLength()
    {
        QFETCH(int, count);
        const Lesson lesson = lessonOf(count);
        TestModule t(lesson);
        auto* menu = qobject_cast<QMainWindow*>(t.m.navigation().open(QStringLiteral("alap")));
        QVERIFY(menu);
        QStringList faults;
        const QSize size = lessonSizes.value(QStringLiteral("alap")) + QSize(0, tw(600) * (count - 8));
        if (menu->size() != size)
            faults << QStringLiteral("the menu is %1x%2, not %3x%4")
                          .arg(menu->width())
                          .arg(menu->height())
                          .arg(size.width())
                          .arg(size.height());
        faults << faultsOf(menu->centralWidget(), {});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The buttons that the lesson names no other way are called after their row, and no two controls of
    // a window share a name.
    void rowsWithoutNamesGetTheirOwn()
    {
        const Lesson lesson = lessonOf(13);
        QCOMPARE(lesson.navName(0, QStringLiteral("ex06d2")), QStringLiteral("Command5"));
        QCOMPARE(lesson.navName(8, QStringLiteral("ex06d2")), QStringLiteral("Nav9"));
        QCOMPARE(lesson.navName(12, QStringLiteral("ex06d1")), QStringLiteral("Nav13"));
        TestModule t(lesson);
        for (const LessonWindow& window : lesson.windows) {
            QWidget* w = t.m.navigation().open(window.name);
            QVERIFY(w);
            QStringList names;
            for (const QObject* o : w->findChildren<QObject*>())
                if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
                    names.append(o->objectName());
            const qsizetype all = names.size();
            names.removeDuplicates();
            QCOMPARE(names.size(), all);
            w->close();
        }
    }

private:
    QMap<QString, QSize> lessonSizes;
};

QTEST_MAIN(TestNavigationRows)
#include "tst_navigationrows.moc"

// The lesson as the shell is handed it: every row opens a window of the lesson, every window is opened by
// a row, the four word-drill variants have a row each, and within each window every control has a name of
// its own, the navigation buttons included.
#include "lesson06/lesson06.h"
#include "shell/exercisewindow.h"
#include "shell/navigation.h"
#include "support/testmodule.h"

#include <QPushButton>
#include <QSet>
#include <QTest>

class TestLesson06 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsAndWindowsMeet()
    {
        const Lesson& lesson = lesson06();
        QCOMPARE(lesson.title, QStringLiteral("6. lecke"));
        QCOMPARE(lesson.count(), 8);
        for (const LessonRow& row : lesson.rows)
            QVERIFY2(lesson.window(row.window),
                     qPrintable(row.number + QStringLiteral(" opens no window of the lesson")));
        for (const LessonWindow& window : lesson.windows) {
            QVERIFY2(window.make, qPrintable(window.name));
            const bool opened = std::any_of(lesson.rows.cbegin(), lesson.rows.cend(),
                                            [&](const LessonRow& row) { return row.window == window.name; });
            QVERIFY2(opened, qPrintable(window.name + QStringLiteral(" is opened by no row")));
        }
        // The navigation names: every button of lesson 6 is named in every window, and only windows of the
        // lesson are named.
        QCOMPARE(lesson.navNames.size(), lesson.count());
        for (const QHash<QString, QString>& names : lesson.navNames) {
            QCOMPARE(names.size(), lesson.windows.size());
            for (auto it = names.cbegin(); it != names.cend(); ++it)
                QVERIFY2(lesson.window(it.key()), qPrintable(it.key() + QStringLiteral(" is no window of the lesson")));
        }
        for (int variant = 0; variant < 4; ++variant) {
            const int row = lesson.rowOfVariant(variant);
            QVERIFY(row >= 0);
            QCOMPARE(lesson.rows[row].window, lesson.wordDrill()->name);
        }
        QCOMPARE(lesson.rowOfVariant(4), -1);
    }

    void everyControlHasAName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("alap") << QStringLiteral("alap");
        for (const LessonWindow& window : lesson06().windows)
            QTest::newRow(qPrintable(window.name)) << window.name;
    }
    // Tests and tools find a control by its name: two controls of one window never share it.
    void everyControlHasAName()
    {
        QFETCH(QString, window);
        TestModule t;
        QWidget* w = t.m.navigation().open(window);
        QVERIFY(w);
        QSet<QString> seen;
        QStringList twice;
        for (const QObject* o : w->findChildren<QObject*>()) {
            if (o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_")))
                continue;
            if (seen.contains(o->objectName()))
                twice.append(o->objectName());
            seen.insert(o->objectName());
        }
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(u' ')));
        if (auto* exercise = qobject_cast<ExerciseWindow*>(w))
            for (int r = 0; r < lesson06().count(); ++r)
                QCOMPARE(exercise->navButtons[r]->objectName(), lesson06().navName(r, window));
    }
};

QTEST_MAIN(TestLesson06)
#include "tst_lesson06.moc"

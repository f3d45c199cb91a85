// Opening and closing every window again and again leaves nothing behind: after a warm-up, the same
// windows and objects are alive after each further round, every closed window is gone once the deferred
// deletes ran, and neither the heap in use nor the resident memory grows beyond a small allowance. (The
// sanitizer build runs this under LeakSanitizer as well, which reports any block no longer reachable; its
// memory figures are not meaningful there, so the memory checks are left to the normal build.)
//
// Qt's pixmap cache is switched off in most rows: the Fusion style keeps a picture of every button,
// frame and box it draws there, keyed by the control's palette, and each new window brings new palettes,
// so no later window can use a closed window's pictures. The program empties the cache when a window
// goes; the rows with the cache on check that (without it the cache fills to its limit, 10 MB, about
// 40 kB a window opened). With the cache on, Qt's painting into the cached pictures leaves a little more
// behind (about 3 kB a round), hence their larger heap allowance.
#include "learner.h"
#include "shell/exercisewindow.h"
#include "shell/navigation.h"
#include "support/testmodule.h"
#include "ui/entrybox.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <QPixmapCache>
#include <QScopeGuard>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "support/sanitizers.h"

namespace {

// After the warm-up every round counts the objects, so a round that leaves an object behind fails at
// once; the memory allowances are so much a round (below), so that fewer rounds find as small a leak.
constexpr int defaultRounds = 100;
constexpr int warmUp = 10;

// What is alive: top-level widgets, and every object below them or below the application.
struct Census
{
    int topLevels = 0;
    int objects = 0;
    QStringList names;

    bool operator==(const Census& other) const { return topLevels == other.topLevels && objects == other.objects; }
};

Census census()
{
    Census c;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        ++c.topLevels;
        c.objects += 1 + int(window->findChildren<QObject*>().size());
        c.names.append(window->objectName() + (window->isVisible() ? QString() : QStringLiteral("(hidden)")));
    }
    c.objects += int(qApp->findChildren<QObject*>().size());
    c.names.sort();
    return c;
}

#ifndef LUMBO_UNDER_ASAN
// Resident memory in KiB.
long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The heap in use, in KiB: what the program holds, whatever the allocator keeps for later.
long heapKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}
#endif

void flush()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestNoGrowth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openAndClose_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("pixmapCache");
        for (const LessonRow& row : lesson06().rows)
            QTest::newRow(qPrintable(row.number)) << row.window << row.variant << false;
        QTest::newRow("main menu") << QStringLiteral("alap") << -1 << false;
        QTest::newRow("About") << QStringLiteral("sobre") << -1 << false;
        QTest::newRow("1/a, pixmap cache on") << QStringLiteral("ex06d1") << 0 << true;
        QTest::newRow("2, pixmap cache on") << QStringLiteral("ex06d2") << -1 << true;
        QTest::newRow("4, pixmap cache on") << QStringLiteral("ex06d4") << -1 << true;
        QTest::newRow("6, pixmap cache on") << QStringLiteral("ex06d6") << -1 << true;
        QTest::newRow("main menu, pixmap cache on") << QStringLiteral("alap") << -1 << true;
    }

    // One round: the window opened from the main menu, a little work in it (Start, a wrong answer, the
    // solution, How to), then Close back to a fresh main menu; the main menu itself is opened again from
    // its How-to and replaced; the About window is opened from the menu and closed with OK.
    void openAndClose()
    {
        QFETCH(QString, name);
        QFETCH(int, variant);
        QFETCH(bool, pixmapCache);
        bool set = false;
        const int asked = qEnvironmentVariableIntValue("LUMBO_NOGROWTH_ROUNDS", &set);
        const int rounds = set ? asked : defaultRounds;

        const int defaultCacheLimit = QPixmapCache::cacheLimit();
        QPixmapCache::setCacheLimit(pixmapCache ? defaultCacheLimit : 0);
        const auto restoreCache = qScopeGuard([&] { QPixmapCache::setCacheLimit(defaultCacheLimit); });
        TestModule t;
        Navigation& nav = t.m.navigation();
        QPointer<QWidget> menu = nav.open(QStringLiteral("alap"));

        auto round = [&] {
            QPointer<QWidget> window;
            if (name == QLatin1String("sobre")) {
                nav.about();
                window = nav.aboutWindow();
                QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Command1")), Qt::LeftButton);
            } else if (name == QLatin1String("alap")) {
                window = menu;
                menu->findChild<QAction*>(QStringLiteral("mnuHow"))->trigger();
                menu = nav.open(QStringLiteral("alap"), menu);
            } else {
                auto* w = variant >= 0 ? nav.openWordDrill(variant, menu)
                                       : qobject_cast<ExerciseWindow*>(nav.open(name, menu));
                window = w;
                QTest::mouseClick(w->Command1, Qt::LeftButton);
                const QList<EntryBox*> boxes = w->findChildren<EntryBox*>();
                for (EntryBox* box : boxes) {
                    if (box->isVisible() && !box->isLocked()) {
                        typeKeys(box, QStringLiteral("x'y"));
                        QTest::keyClick(box, Qt::Key_Return);
                        break;
                    }
                }
                if (w->Command4->isEnabled())
                    QTest::mouseClick(w->Command4, Qt::LeftButton);
                w->mnuHow->trigger();
                QTest::mouseClick(w->Command3, Qt::LeftButton);
                menu = openWindow(QStringLiteral("alap"));
            }
            t.messages.clear();
            flush();
            return window.isNull() && menu && shownMainWindows().size() == 1;
        };

        for (int i = 0; i < warmUp; ++i)
            QVERIFY(round());
        const Census before = census();
#ifndef LUMBO_UNDER_ASAN
        const long memoryBefore = residentKiB();
        const long heapBefore = heapKiB();
#endif

        for (int i = 0; i < rounds; ++i) {
            QVERIFY2(round(), qPrintable(QStringLiteral("round %1 left its window alive").arg(i)));
            const Census now = census();
            QVERIFY2(now == before, qPrintable(QStringLiteral("round %1: %2 windows and %3 objects alive, after the "
                                                              "warm-up %4 and %5 (%6 / %7)")
                                                   .arg(i)
                                                   .arg(now.topLevels)
                                                   .arg(now.objects)
                                                   .arg(before.topLevels)
                                                   .arg(before.objects)
                                                   .arg(now.names.join(u' '), before.names.join(u' '))));
        }

#ifndef LUMBO_UNDER_ASAN
        const long grown = residentKiB() - memoryBefore;
        const long heapGrown = heapKiB() - heapBefore;
        qInfo("%s: resident memory %+ld KiB, heap %+ld KiB over %d rounds", qPrintable(name), grown, heapGrown, rounds);
        // A window that stayed behind, or only its texts, costs far more than this. The allowances are a
        // round's share of 1 MiB of heap (3 MiB with the cache on) and 4 MiB resident in 300 rounds: a leak
        // of about 3.5 kB a round (10.5 kB with the cache on) fails, however many rounds run; the fixed
        // part, Qt's font and text-layout caches and the allocator, stays below 100 KiB.
        const long heapAllowed = (pixmapCache ? 3072 : 1024) * long(rounds) / 300;
        const long residentAllowed = 4096 * long(rounds) / 300;
        QVERIFY2(heapGrown < heapAllowed, qPrintable(QStringLiteral("the heap grew by %1 KiB in %2 rounds, %3 allowed")
                                                         .arg(heapGrown)
                                                         .arg(rounds)
                                                         .arg(heapAllowed)));
        QVERIFY2(grown < residentAllowed,
                 qPrintable(QStringLiteral("resident memory grew by %1 KiB in %2 rounds, %3 allowed")
                                .arg(grown)
                                .arg(rounds)
                                .arg(residentAllowed)));
#endif
    }
};

QTEST_MAIN(TestNoGrowth)
#include "tst_nogrowth.moc"

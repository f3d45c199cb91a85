// The splash's timers on a clock the test holds: they tick when the event loop would have ticked them,
// in the order they fall due, and go back to the event loop when the clock is let go.
#include "shell/ticker.h"

#include <QTest>

#include <memory>

class TestTicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ticksAsTheClockAdvances()
    {
        Ticker::HeldClock clock;
        Ticker once;
        once.setInterval(800);
        once.setSingleShot(true);
        Ticker repeating;
        repeating.setInterval(300);
        QStringList ticks;
        connect(&once, &Ticker::timeout, this, [&] { ticks << QStringLiteral("once"); });
        connect(&repeating, &Ticker::timeout, this, [&] { ticks << QStringLiteral("repeating"); });
        once.start();
        repeating.start();
        QVERIFY(once.isActive() && repeating.isActive());
        clock.advance(299);
        QCOMPARE(ticks, QStringList());
        clock.advance(1);
        QCOMPARE(ticks, QStringList{QStringLiteral("repeating")});
        // 600, then 800 before 900, in one step.
        clock.advance(600);
        QCOMPARE(ticks, (QStringList{"repeating", "repeating", "once", "repeating"}));
        QVERIFY(!once.isActive());
        QVERIFY(repeating.isActive());
        repeating.stop();
        clock.advance(10000);
        QCOMPARE(ticks.size(), 4);
        QVERIFY(!repeating.isActive());
    }

    // A tick may stop or delete tickers, itself included; a restarted one counts from the restart.
    void aTickMayStopOrDeleteTickers()
    {
        Ticker::HeldClock clock;
        auto first = std::make_unique<Ticker>();
        first->setInterval(100);
        Ticker second;
        second.setInterval(100);
        int secondTicks = 0;
        connect(first.get(), &Ticker::timeout, this, [&] { first.reset(); });
        connect(&second, &Ticker::timeout, this, [&] {
            ++secondTicks;
            second.start();
        });
        first->start();
        second.start();
        clock.advance(150);
        QVERIFY(!first);
        QCOMPARE(secondTicks, 1);
        clock.advance(49);
        QCOMPARE(secondTicks, 1);
        clock.advance(1);
        QCOMPARE(secondTicks, 2);
    }

    // Started on the event loop, or still running when the clock is let go: the event loop ticks it.
    void theEventLoopTicksTheOthers()
    {
        Ticker ticker;
        ticker.setInterval(5);
        ticker.setSingleShot(true);
        int ticks = 0;
        connect(&ticker, &Ticker::timeout, this, [&] { ++ticks; });
        {
            Ticker::HeldClock clock;
            ticker.start();
        }
        QTRY_COMPARE(ticks, 1);
        QVERIFY(!ticker.isActive());
        ticker.start();
        {
            Ticker::HeldClock clock;
            clock.advance(1000);
            QCOMPARE(ticks, 1);
        }
        QTRY_COMPARE(ticks, 2);
    }
};

QTEST_GUILESS_MAIN(TestTicker)
#include "tst_ticker.moc"

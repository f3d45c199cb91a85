#pragma once

#include <QObject>
#include <QTimer>

// A timer of the splash window: on the event loop's clock (a QTimer) in the program. While a test holds
// the clock (a HeldClock is alive), every ticker started meanwhile ticks only as the test advances that
// clock, at the moments the event loop would have ticked it, so that a test of "after 800 ms" waits for
// nothing. Tickers still running when the clock is let go go on from a full interval on the event loop.
class Ticker : public QObject
{
    Q_OBJECT

public:
    explicit Ticker(QObject* parent = nullptr);
    ~Ticker() override;

    void setInterval(int ms);
    int interval() const;
    void setSingleShot(bool single);
    bool isSingleShot() const;
    void start();
    void stop();
    bool isActive() const;

    class HeldClock
    {
    public:
        HeldClock();
        ~HeldClock();
        HeldClock(const HeldClock&) = delete;
        HeldClock& operator=(const HeldClock&) = delete;
        // Moves the clock on by ms, ticking every held ticker as often as that time takes, in the order
        // they fall due.
        void advance(int ms);
    };

Q_SIGNALS:
    void timeout();

private:
    QTimer timer;
    int period = 0;
    bool single = false;
    bool held = false; // started while the clock was held: it ticks as the clock advances
    int due = 0;       // while held, the time until its next tick
};

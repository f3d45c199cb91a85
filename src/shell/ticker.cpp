/*
 * Timers that run on a QTimer or, while a HeldClock exists, on time that moves only through
 * advance(). Every Ticker is in one shared list from construction to destruction, where the held
 * clock finds it. One already running when the clock is taken stays on its QTimer until started
 * again.
 */
#include "shell/ticker.h"

#include <QList>

#include <algorithm>

namespace {

bool clockHeld = false;
QList<Ticker*> tickers; // every ticker alive

} // namespace

Ticker::Ticker(QObject* parent) : QObject(parent)
{
    tickers.append(this);
    connect(&timer, &QTimer::timeout, this, &Ticker::timeout);
}

Ticker::~Ticker()
{
    tickers.removeOne(this);
}

void Ticker::setInterval(int ms)
{
    period = ms;
    timer.setInterval(ms);
}

int Ticker::interval() const
{
    return period;
}

void Ticker::setSingleShot(bool s)
{
    single = s;
    timer.setSingleShot(s);
}

bool Ticker::isSingleShot() const
{
    return single;
}

void Ticker::start()
{
    held = clockHeld;
    // At least 1 ms, so that a zero interval cannot keep advance() looping without using up time.
    due = std::max(period, 1);
    if (held)
        timer.stop();
    else
        timer.start();
}

void Ticker::stop()
{
    held = false;
    timer.stop();
}

bool Ticker::isActive() const
{
    return held || timer.isActive();
}

Ticker::HeldClock::HeldClock()
{
    Q_ASSERT(!clockHeld);
    clockHeld = true;
}

Ticker::HeldClock::~HeldClock()
{
    // Cleared first, so that start() goes to the QTimer; each held ticker begins a whole interval
    // again.
    clockHeld = false;
    for (Ticker* ticker : std::as_const(tickers))
        if (ticker->held)
            ticker->start();
}

void Ticker::HeldClock::advance(int ms)
{
    // With repeating tickers of 300 and 700, advance(700) ticks at 300, 600 and 700.
    for (int left = ms;;) {
        Ticker* next = nullptr;
        // Of tickers due together, the earliest created goes first.
        for (Ticker* ticker : std::as_const(tickers))
            if (ticker->held && (!next || ticker->due < next->due))
                next = ticker;
        const int step = next ? std::min(next->due, left) : left;
        for (Ticker* ticker : std::as_const(tickers))
            if (ticker->held)
                ticker->due -= step;
        left -= step;
        if (!next || next->due > 0)
            return;
        // Due now: a single shot ends, a repeating one starts its next interval; then it ticks (which may
        // start, stop or delete tickers, this one included).
        if (next->single)
            next->held = false;
        else
            next->due = std::max(next->period, 1);
        Q_EMIT next->timeout();
    }
}

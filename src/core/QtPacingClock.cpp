/*
 * Measures time with a QElapsedTimer started at construction. It yields by processing pending
 * non-input events, but only while an application object exists.
 */
#include "QtPacingClock.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <chrono>
#include <thread>

QtPacingClock::QtPacingClock() {
    mTimer.start();
}

double QtPacingClock::NowMicroseconds() {
    return static_cast<double>(mTimer.nsecsElapsed()) / 1000.0;
}

void QtPacingClock::Yield() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtPacingClock::YieldUntil(double deadlineMicroseconds) {
    Yield();
    // A deadline 10 ms away rests 4 ms; a deadline already passed rests not at all.
    const double rest = std::min(deadlineMicroseconds - NowMicroseconds(), EventCheckMicroseconds);
    if (rest > 0)
        Rest(rest);
}

void QtPacingClock::Rest(double microseconds) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::micro>(microseconds));
}

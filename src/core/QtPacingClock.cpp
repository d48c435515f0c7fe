#include "QtPacingClock.h"

#include <QCoreApplication>
#include <QEventLoop>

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

#pragma once

#include <QProcess>

// Whether a started process has ended, within that time or before this call. An event loop, or
// another wait on the same process, may already have seen its end: QProcess::waitForFinished
// then returns false at once, as for a process that is still running when its time is up.
inline bool EndedWithin(QProcess& process, int ms) {
    if (process.state() == QProcess::NotRunning)
        return process.error() != QProcess::FailedToStart;
    return process.waitForFinished(ms);
}

#include "DesktopOpener.h"

#include "SessionProcess.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

namespace {

// From the event loop, not from inside the opener's signal: a message box's own loop then runs
// under nothing of the watch.
void Report(PageOpener::Failed failed) {
    if (failed)
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(failed),
                                  Qt::QueuedConnection);
}

} // namespace

void DesktopOpener::Open(const QUrl& page, PageOpener::Failed failed) {
    const QString program = QStandardPaths::findExecutable("xdg-open");
    if (program.isEmpty()) {
        if (!QDesktopServices::openUrl(page))
            failed();
        return;
    }
    // The address is one argument and no command line is parsed: a path's blanks, '#' and '%'
    // stay in it. The application owns the process, which outlives the watch only to be reaped.
    SessionProcess* opener = SessionProcess::Start(QFile::encodeName(program), page.toEncoded(),
                                                   QCoreApplication::instance());
    if (!opener) {
        Report(std::move(failed));
        return;
    }
    new DesktopOpener(*opener, std::move(failed));
}

DesktopOpener::DesktopOpener(SessionProcess& opener, PageOpener::Failed failed)
    : QObject(QCoreApplication::instance()), mOpener(&opener), mFailed(std::move(failed)) {
    connect(&opener, &SessionProcess::Ended, this, &DesktopOpener::Ended);
    // Precise: a coarse timer of this length may end the watch a quarter second early.
    QTimer::singleShot(Watch, Qt::PreciseTimer, this, &DesktopOpener::WatchEnded);
}

void DesktopOpener::WatchEnded() {
    // An end that came within the watch is told, even one that neither the pidfd nor a look has
    // told yet. Past that the page is taken as opened: the failure callback, with what it holds,
    // goes with the watch.
    if (mOpener)
        mOpener->Reap();
    deleteLater();
}

void DesktopOpener::Ended(bool succeeded) {
    if (!succeeded)
        Report(std::exchange(mFailed, {}));
    deleteLater();
}

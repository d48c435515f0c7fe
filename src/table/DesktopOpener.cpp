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
    const SessionProcess* opener = SessionProcess::Start(
        QFile::encodeName(program), page.toEncoded(), QCoreApplication::instance());
    if (!opener) {
        Report(std::move(failed));
        return;
    }
    new DesktopOpener(*opener, std::move(failed));
}

DesktopOpener::DesktopOpener(const SessionProcess& opener, PageOpener::Failed failed)
    : QObject(QCoreApplication::instance()), mFailed(std::move(failed)) {
    connect(&opener, &SessionProcess::Ended, this, &DesktopOpener::Ended);
    // Once the watch is over the page is taken as opened: the failure callback, with what it
    // holds, goes with the watch.
    QTimer::singleShot(Watch, this, &QObject::deleteLater);
}

void DesktopOpener::Ended(bool succeeded) {
    if (!succeeded)
        Report(std::exchange(mFailed, {}));
    deleteLater();
}

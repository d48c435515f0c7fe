#include "DesktopOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

void DesktopOpener::Open(const QUrl& page, PageOpener::Failed failed) {
    const QString program = QStandardPaths::findExecutable("xdg-open");
    if (program.isEmpty()) {
        if (!QDesktopServices::openUrl(page))
            failed();
        return;
    }
    // The application owns the watch: the game's end takes down an opener still running (a
    // browser it started runs on).
    new DesktopOpener(program, page, std::move(failed));
}

DesktopOpener::DesktopOpener(const QString& program, const QUrl& page, PageOpener::Failed failed)
    : QObject(QCoreApplication::instance()), mProcess(new QProcess(this)),
      mFailed(std::move(failed)) {
    // The address is one argument and no shell reads it: a path's blanks, '#' and '%' stay in it.
    mProcess->setProgram(program);
    mProcess->setArguments({QString::fromUtf8(page.toEncoded())});
    // No pipes to the game: a browser run in the foreground writes where the game's output goes,
    // and nothing of it breaks when the game ends first.
    mProcess->setProcessChannelMode(QProcess::ForwardedChannels);
    mProcess->setStandardInputFile(QProcess::nullDevice());
    connect(mProcess, &QProcess::finished, this, &DesktopOpener::Ended);
    connect(mProcess, &QProcess::errorOccurred, this, &DesktopOpener::Errored);
    QTimer::singleShot(Watch, this, &DesktopOpener::WatchEnded);
    mProcess->start();
}

void DesktopOpener::Ended(int exitCode, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit || exitCode != 0)
        Fail();
    deleteLater();
}

void DesktopOpener::Errored(QProcess::ProcessError error) {
    // A crash is told by Ended as well; without pipes no read or write can fail.
    if (error != QProcess::FailedToStart)
        return;
    Fail();
    deleteLater();
}

void DesktopOpener::WatchEnded() {
    // An end already told, its deletion still to come.
    if (mProcess->state() == QProcess::NotRunning)
        return;
    // The page is taken as opened. The process is handed to the application, since deleting a
    // running one kills it, and the failure callback, with what it holds, goes with the watch.
    QProcess* process = mProcess;
    process->disconnect(this);
    process->setParent(QCoreApplication::instance());
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    deleteLater();
}

void DesktopOpener::Fail() {
    // From the event loop, not from inside the process's signal: a message box's own loop then
    // runs under nothing of the watch.
    if (mFailed)
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::exchange(mFailed, {}),
                                  Qt::QueuedConnection);
}

#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

// The probe program, the game in small (see OpenerProbe.cpp), started as a terminal starts a job:
// in a process group of its own with Ctrl+C at its default, whatever the runner's (a script's
// background job ignores INT). What it writes goes to a file the test reads.
class ProbeGame {
public:
    explicit ProbeGame(const QStringList& arguments) {
        mGame.setProgram(OPENER_PROBE);
        mGame.setArguments(arguments);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The probe may end without destroying what it made.
        const QString sanitizer = environment.value("ASAN_OPTIONS");
        environment.insert("ASAN_OPTIONS",
                           (sanitizer.isEmpty() ? "" : sanitizer + ':') + "detect_leaks=0");
        mGame.setProcessEnvironment(environment);
        mGame.setStandardOutputFile(Output());
        mGame.setStandardErrorFile(Output());
        mGame.setChildProcessModifier([] {
            ::setpgid(0, 0);
            ::signal(SIGINT, SIG_DFL);
        });
        mGame.start();
    }
    ~ProbeGame() {
        if (mGame.state() == QProcess::NotRunning)
            return;
        mGame.kill();
        mGame.waitForFinished();
    }
    ProbeGame(const ProbeGame&) = delete;
    ProbeGame& operator=(const ProbeGame&) = delete;

    QProcess& Process() { return mGame; }
    // Its process group, which is its own number.
    pid_t Group() const { return static_cast<pid_t>(mGame.processId()); }
    // All it has written so far.
    QByteArray Said() const {
        QFile said(Output());
        return said.open(QIODevice::ReadOnly) ? said.readAll() : QByteArray();
    }

private:
    QString Output() const { return mFolder.filePath("output"); }

    QTemporaryDir mFolder;
    QProcess mGame;
};

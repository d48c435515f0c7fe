#pragma once

#include "DesktopOpener.h"
#include "SessionProcess.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/types.h>

// The desktop's opener, xdg-open, played by a script first on this program's PATH while the stub
// lives. The script writes its pid, then the number of its arguments and each of them on a line of
// its own, and ends as the test says.
class OpenerStub {
public:
    // As xdg-open ends when no browser takes the page.
    static constexpr const char* Fails = "exit 3";
    static constexpr const char* Opens = "exit 0";
    // As xdg-open running a browser in the foreground, then failing once released (or after a
    // minute should the test never release it): a failure that comes only after the game's watch.
    static constexpr const char* StaysRunningThenFails = "wait_for release\n"
                                                         ": > \"$here/ended\"\n"
                                                         "exit 3";
    // Once released, starts a browser in its foreground, which writes its pid and runs until it
    // is stopped; ends well once the browser has.
    static constexpr const char* RunsABrowser = "wait_for release\n"
                                                "\"$here/browser\"\n"
                                                ": > \"$here/ended\"";
    // How long a test waits for the stub or the game's watch: long beyond the watch.
    static constexpr int Generous = 60'000;

    explicit OpenerStub(const char* ending) : mOldPath(qgetenv("PATH")) {
        EXPECT_TRUE(mFolder.isValid());
        // Written under another name and moved, so the test never reads half a file.
        Script("xdg-open", QByteArray("sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status > "
                                      "\"$here/ignored\"\n"
                                      "echo $$ > \"$here/pid.part\"\n"
                                      "mv \"$here/pid.part\" \"$here/pid\"\n"
                                      "printf '%s\\n' \"$#\" \"$@\" > \"$here/arguments.part\"\n"
                                      "mv \"$here/arguments.part\" \"$here/arguments\"\n") +
                               ending);
        Script("browser", "echo $$ > \"$here/browser.part\"\n"
                          "mv \"$here/browser.part\" \"$here/browser-pid\"\n"
                          "wait_for stop\n"
                          ": > \"$here/browser-ended\"");
        qputenv("PATH", mFolder.path().toLocal8Bit() + ':' + mOldPath);
    }
    ~OpenerStub() { qputenv("PATH", mOldPath); }
    OpenerStub(const OpenerStub&) = delete;
    OpenerStub& operator=(const OpenerStub&) = delete;

    QString File(const char* name) const { return mFolder.filePath(name); }

    bool Ran() const { return QFile::exists(File("arguments")); }
    // The path of the page the stub was given as its one argument, else what it was given.
    QString PageGiven() const {
        QFile file(File("arguments"));
        if (!file.open(QIODevice::ReadOnly))
            return "nothing";
        const QStringList written = QString::fromUtf8(file.readAll()).split('\n');
        if (written.size() != 3 || written[0] != "1" || !written[2].isEmpty())
            return "not one argument: " + written.join(" | ");
        return QUrl::fromEncoded(written[1].toUtf8()).toLocalFile();
    }
    // The stub's own pid, once it has run.
    pid_t Pid() const { return PidIn("pid"); }
    // Whether the stub was started with SIGPIPE ignored.
    bool IgnoredPipe() const {
        QFile file(File("ignored"));
        bool read = false;
        const qulonglong ignored =
            file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toULongLong(&read, 16) : 0;
        EXPECT_TRUE(read) << "the stub wrote no signal mask";
        return (ignored >> (SIGPIPE - 1)) & 1;
    }
    // Lets a stub that stays running go on; it says so once it has ended.
    void Release() const { Touch("release"); }
    bool Ended() const { return QFile::exists(File("ended")); }

    bool BrowserStarted() const { return QFile::exists(File("browser-pid")); }
    pid_t BrowserPid() const { return PidIn("browser-pid"); }
    // Ends the browser, which says so: a browser that a signal ended says nothing.
    void StopBrowser() const { Touch("stop"); }
    bool BrowserEnded() const { return QFile::exists(File("browser-ended")); }

    // Whether the game still watches an opener it started.
    static bool Watched() {
        return !QCoreApplication::instance()
                    ->findChildren<DesktopOpener*>(Qt::FindDirectChildrenOnly)
                    .isEmpty();
    }
    // Whether an opener the game no longer watches is still there, running.
    static bool LeftRunning() {
        return !QCoreApplication::instance()
                    ->findChildren<SessionProcess*>(Qt::FindDirectChildrenOnly)
                    .isEmpty();
    }
    // The process's state letter in /proc ('Z' for a zombie), or 0 where it is gone.
    static char State(pid_t pid) {
        QFile stat(QString("/proc/%1/stat").arg(pid));
        if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
            return 0;
        // The name in parentheses may hold blanks; the state follows its closing one.
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        return close < 0 || close + 2 >= line.size() ? 0 : line[close + 2];
    }
    static bool Alive(pid_t pid) { return State(pid) != 0 && State(pid) != 'Z'; }

private:
    void Script(const char* name, const QByteArray& body) const {
        QFile script(File(name));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "here=$(dirname \"$0\")\n"
                     "wait_for() {\n"
                     "    n=0\n"
                     "    while [ ! -e \"$here/$1\" ] && [ $n -lt 600 ]; do\n"
                     "        sleep 0.1\n"
                     "        n=$((n + 1))\n"
                     "    done\n"
                     "}\n" +
                     body + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void Touch(const char* name) const {
        QFile file(File(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    pid_t PidIn(const char* name) const {
        QFile file(File(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
    }

    QTemporaryDir mFolder;
    QByteArray mOldPath;
};

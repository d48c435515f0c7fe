#pragma once

#include "DesktopOpener.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

// The desktop's opener, xdg-open, played by a script first on this program's PATH while the stub
// lives. The script writes the number of its arguments and then each of them on a line of its
// own, and ends as the test says.
class OpenerStub {
public:
    // As xdg-open ends when no browser takes the page.
    static constexpr const char* Fails = "exit 3";
    static constexpr const char* Opens = "exit 0";
    // As xdg-open running a browser in the foreground: ends well once released, or after a
    // minute should the test never release it.
    static constexpr const char* StaysRunning =
        "n=0\n"
        "while [ ! -e \"$here/release\" ] && [ $n -lt 600 ]; do sleep 0.1; n=$((n + 1)); done\n"
        ": > \"$here/ended\"";
    // How long a test waits for the stub or the game's watch: long beyond the watch.
    static constexpr int Generous = 60'000;

    explicit OpenerStub(const char* ending) : mOldPath(qgetenv("PATH")) {
        EXPECT_TRUE(mFolder.isValid());
        QFile script(File("xdg-open"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // Written under another name and moved, so the test never reads half a list.
        script.write(QByteArray("#!/bin/sh\n"
                                "here=$(dirname \"$0\")\n"
                                "printf '%s\\n' \"$#\" \"$@\" > \"$here/arguments.part\"\n"
                                "mv \"$here/arguments.part\" \"$here/arguments\"\n") +
                     ending + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", mFolder.path().toLocal8Bit() + ':' + mOldPath);
    }
    ~OpenerStub() { qputenv("PATH", mOldPath); }
    OpenerStub(const OpenerStub&) = delete;
    OpenerStub& operator=(const OpenerStub&) = delete;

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
    // Lets a stub that stays running end; it says so once it has.
    void Release() const {
        QFile file(File("release"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    bool Ended() const { return QFile::exists(File("ended")); }

    // Whether the game still watches an opener it started.
    static bool Watched() {
        return !QCoreApplication::instance()
                    ->findChildren<DesktopOpener*>(Qt::FindDirectChildrenOnly)
                    .isEmpty();
    }
    // Whether an opener the game no longer watches is still there, running.
    static bool LeftRunning() {
        return !QCoreApplication::instance()
                    ->findChildren<QProcess*>(Qt::FindDirectChildrenOnly)
                    .isEmpty();
    }

private:
    QString File(const char* name) const { return mFolder.filePath(name); }

    QTemporaryDir mFolder;
    QByteArray mOldPath;
};

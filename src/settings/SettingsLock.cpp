#include "SettingsLock.h"

#include "MessageText.h"
#include "SettingsFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#include <cstdlib>

using MessageText::CR;

const QString SettingsLock::AlreadyRunningText =
    QString("Velloran is already running.") + MessageText::CR + "Quitting the program.";

QString SettingsLock::LockPath() {
    const QString file = SettingsFile::FilePath();
    return file.isEmpty() ? QString() : file + ".lock";
}

SettingsLock::SettingsLock(const QString& path) : mPath(path), mLock(path) {
    // A game may run for hours: only a lock whose game has died is stale, never an old one.
    mLock.setStaleLockTime(0);
}

SettingsLock::Outcome SettingsLock::TryLock() {
    mMessage.clear();
    if (mPath.isEmpty() || !QDir().mkpath(QFileInfo(mPath).absolutePath()))
        return Outcome::NotLocked;
    if (mLock.tryLock(0))
        return Outcome::Locked;
    if (mLock.error() != QLockFile::LockFailedError)
        return Outcome::NotLocked;

    const QFileInfo info(mPath);
    const QString shownPath = QDir::toNativeSeparators(mPath);
    const auto blocked = [&](const QString& what) {
        mMessage = "Velloran cannot lock its settings file: " + shownPath + what + CR +
                   "The game starts, but a second game would not be stopped until it is removed.";
        return Outcome::Blocked;
    };
    if (info.isDir())
        return blocked(" is a folder.");
    qint64 pid = 0;
    QString host;
    QString app;
    if (mLock.getLockInfo(&pid, &host, &app)) {
        // No process of another machine can be looked at: only the player knows it is gone.
        if (!host.isEmpty() && host != QSysInfo::machineHostName())
            return Held("Velloran is already running on " + host + "." + CR +
                        "If it is not, delete " + shownPath + "." + CR + "Quitting the program.");
        return Held(AlreadyRunningText);
    }
    // A starting game fills its lock at once; a time ahead of the clock is suspect too.
    const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
    if (std::chrono::milliseconds(std::abs(age)) <= UnreadableLockAge)
        return Held(AlreadyRunningText);
    // Left by a crash between making and filling the lock. Removing fails while a game holds it.
    if (mLock.removeStaleLockFile()) {
        if (mLock.tryLock(0))
            return Outcome::Locked;
        return mLock.error() == QLockFile::LockFailedError ? Held(AlreadyRunningText)
                                                           : Outcome::NotLocked;
    }
    return blocked(" cannot be removed.");
}

SettingsLock::Outcome SettingsLock::Held(const QString& text) {
    mMessage = text;
    return Outcome::HeldByOtherGame;
}

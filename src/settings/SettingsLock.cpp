#include "SettingsLock.h"

#include "MessageText.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFileInfo>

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
    if (mPath.isEmpty() || !QDir().mkpath(QFileInfo(mPath).absolutePath()))
        return Outcome::NotLocked;
    if (mLock.tryLock(0))
        return Outcome::Locked;
    return mLock.error() == QLockFile::LockFailedError ? Outcome::HeldByOtherGame
                                                       : Outcome::NotLocked;
}

#include "LockOwner.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <limits>
#include <sys/types.h>

std::optional<LockOwner> LockOwner::Parse(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    bool ok = false;
    LockOwner owner;
    owner.mPid = lines.value(0).toLongLong(&ok);
    // A number no process can have would reach another process once cut down to a pid_t.
    if (!ok || owner.mPid <= 0 || owner.mPid > std::numeric_limits<pid_t>::max())
        return std::nullopt;
    owner.mProgram = QString::fromUtf8(lines.value(1));
    owner.mHost = QString::fromUtf8(lines.value(2));
    owner.mMachineId = lines.value(3);
    owner.mBootId = lines.value(4);
    return owner;
}

bool LockOwner::OnThisMachine() const {
    // The machine id outlives a change of host name, and two machines may share a name.
    const QByteArray ours = QSysInfo::machineUniqueId();
    if (!mMachineId.isEmpty() && !ours.isEmpty())
        return mMachineId == ours;
    return mHost.isEmpty() || mHost == QSysInfo::machineHostName();
}

bool LockOwner::IsRunning() const {
    // Process numbers start over with every boot.
    if (!mBootId.isEmpty() && mBootId != QSysInfo::bootUniqueId())
        return false;
    if (::kill(pid_t(mPid), 0) == -1 && errno == ESRCH)
        return false;
    // A number taken again by another program is no game. Another user's process shows no
    // program: it may be a game run under another account, so it counts as running.
    QString program = QFile::symLinkTarget(QString("/proc/%1/exe").arg(mPid));
    const QString replaced = " (deleted)"; // the program file was replaced while it ran
    if (program.endsWith(replaced))
        program.chop(replaced.size());
    return program.isEmpty() || mProgram.isEmpty() ||
           QFileInfo(program).fileName() == QFileInfo(mProgram).fileName();
}

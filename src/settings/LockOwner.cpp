#include "LockOwner.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <csignal>
#include <limits>
#include <sys/types.h>
#include <unistd.h>

namespace {

// The kernel keeps the first 15 bytes of the name a program was started under.
constexpr int StartedNameBytes = 15;

// Whether the process runs the program of that file name. Another account's process shows only
// its state and the name it was started under; one that shows neither has ended, or is the
// kernel's own.
bool RunsProgram(pid_t pid, const QString& program) {
    const QByteArray proc = "/proc/" + QByteArray::number(pid);
    char target[PATH_MAX];
    const ssize_t size = ::readlink(proc + "/exe", target, sizeof target);
    if (size >= 0) {
        QString file = QFile::decodeName(QByteArray(target, size));
        const QString replaced = " (deleted)"; // the program file was replaced while it ran
        if (file.endsWith(replaced))
            file.chop(replaced.size());
        return QFileInfo(file).fileName() == program;
    }
    if (errno != EACCES && errno != EPERM)
        return false;
    // A game that has ended, but whose end its parent has not yet collected, runs nothing.
    QFile status(QFile::decodeName(proc + "/stat"));
    if (status.open(QIODevice::ReadOnly)) {
        const QByteArray line = status.readAll();
        const QByteArray state = line.mid(line.lastIndexOf(')') + 2, 1);
        if (state == "Z" || state == "X")
            return false;
    }
    QFile started(QFile::decodeName(proc + "/comm"));
    // Unseen, it may be a game run under another account.
    if (!started.open(QIODevice::ReadOnly))
        return true;
    QByteArray name = started.readAll();
    if (name.endsWith('\n'))
        name.chop(1);
    return name == QFile::encodeName(program).left(StartedNameBytes);
}

} // namespace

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
    // A number taken again by another program is no game; a lock that names no program gives
    // nothing to tell them apart by.
    return mProgram.isEmpty() || RunsProgram(pid_t(mPid), QFileInfo(mProgram).fileName());
}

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

// The file name of the program a process runs; empty where it cannot be read, errno telling why.
QString ProgramOf(const QByteArray& proc) {
    char target[PATH_MAX];
    const ssize_t size = ::readlink(proc + "/exe", target, sizeof target);
    if (size < 0)
        return {};
    QString file = QFile::decodeName(QByteArray(target, size));
    const QString replaced = " (deleted)"; // the program file was replaced while it ran
    if (file.endsWith(replaced))
        file.chop(replaced.size());
    return QFileInfo(file).fileName();
}

// What became of the game, by whether the process runs the program of that file name. Another
// account's process shows only its state and the name it was started under, or nothing at all
// where /proc hides it.
LockOwner::Game RunsProgram(pid_t pid, const QString& program) {
    using Game = LockOwner::Game;
    const QByteArray proc = "/proc/" + QByteArray::number(pid);
    if (const QString running = ProgramOf(proc); !running.isEmpty())
        return running == program ? Game::Running : Game::Ended;
    // A process shown without a program has ended, or is the kernel's own. Mounted with hidepid,
    // /proc shows no other account's process at all, though it answers a signal.
    if (errno == ENOENT) {
        const bool shown = ::access(proc.constData(), F_OK) == 0;
        return !shown && ::kill(pid, 0) == -1 && errno == EPERM ? Game::Hidden : Game::Ended;
    }
    if (errno != EACCES && errno != EPERM)
        return Game::Ended;
    // A game that has ended, but whose end its parent has not yet collected, runs nothing.
    QFile status(QFile::decodeName(proc + "/stat"));
    if (status.open(QIODevice::ReadOnly)) {
        const QByteArray line = status.readAll();
        const QByteArray state = line.mid(line.lastIndexOf(')') + 2, 1);
        if (state == "Z" || state == "X")
            return Game::Ended;
    }
    QFile started(QFile::decodeName(proc + "/comm"));
    // Unseen, it may be a game run under another account.
    if (!started.open(QIODevice::ReadOnly))
        return Game::Hidden;
    QByteArray name = started.readAll();
    if (name.endsWith('\n'))
        name.chop(1);
    return name == QFile::encodeName(program).left(StartedNameBytes) ? Game::Running : Game::Ended;
}

// The starting game itself, or one of its threads.
bool IsThisProcess(pid_t pid) {
    const QByteArray thread = "/proc/self/task/" + QByteArray::number(pid);
    return pid == ::getpid() || ::access(thread.constData(), F_OK) == 0;
}

} // namespace

QByteArray LockOwner::OfThisProcess() {
    return QByteArray::number(::getpid()) + '\n' + ProgramOf("/proc/self").toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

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

LockOwner::Game LockOwner::Look() const {
    // Process numbers start over with every boot.
    if (!mBootId.isEmpty() && mBootId != QSysInfo::bootUniqueId())
        return Game::Ended;
    if (IsThisProcess(pid_t(mPid)))
        return Game::ThisStart;
    if (::kill(pid_t(mPid), 0) == -1 && errno == ESRCH)
        return Game::Ended;
    // A number taken again by another program is no game; a lock that names no program gives
    // nothing to tell them apart by.
    if (mProgram.isEmpty())
        return Game::Running;
    return RunsProgram(pid_t(mPid), QFileInfo(mProgram).fileName());
}

#pragma once

#include <cstddef>
#include <initializer_list>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

// Makes some of this process's own system calls act as they do on a machine where they fail, for
// the rest of the process's life: for a child process a test forks. False where the machine does
// not let a process filter its calls.
namespace SyscallFilter {

#if defined(__x86_64__)
constexpr unsigned ThisArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned ThisArch = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned ThisArch = 0;
#endif

inline bool Install(std::initializer_list<long> calls, unsigned action) {
    if (ThisArch == 0)
        return false;
    std::vector<sock_filter> program{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ThisArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    for (const long call : calls) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, unsigned(call), 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, action));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) == 0;
}

// Every one of these calls fails with the error, without running.
inline bool Fail(std::initializer_list<long> calls, int error) {
    return Install(calls, SECCOMP_RET_ERRNO | (unsigned(error) & SECCOMP_RET_DATA));
}

// Every one of these calls raises SIGSYS instead of running: its handler sees the moment it is
// made.
inline bool Trap(std::initializer_list<long> calls) {
    return Install(calls, SECCOMP_RET_TRAP);
}

} // namespace SyscallFilter

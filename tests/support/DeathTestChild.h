#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <iostream>
#include <string_view>

// A threadsafe death test runs its statement in a fresh copy of the test program, which must end
// by std::_Exit: no destructor of its fixture or of main runs there, so what they would remove
// stays, and the parent shows only the child's exit status and what it wrote to stderr.
namespace DeathTestChild {

// Whether this process is such a copy. It inherits the parent's environment, so it can use the
// folders the parent made rather than make its own. Asked before gtest takes its flags out.
inline bool IsThisProcess(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with("--gtest_internal_run_death_test"))
            return true;
    }
    return false;
}

// Runs the child's checks and says whether they all held. Each that failed is written to stderr,
// where the parent's failure message shows it: in the child gtest reports to no one.
template <class Checks> bool Check(Checks&& checks) {
    ::testing::TestPartResultArray results;
    {
        const ::testing::ScopedFakeTestPartResultReporter intercept(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
        checks();
    }
    bool held = true;
    for (int i = 0; i < results.size(); ++i) {
        if (results.GetTestPartResult(i).failed()) {
            std::cerr << results.GetTestPartResult(i);
            held = false;
        }
    }
    std::cerr.flush();
    return held;
}

} // namespace DeathTestChild

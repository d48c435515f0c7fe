#include "ExitDuringPlay.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

// exit() reached while an end is set: the end runs, then the process stops with the hook's
// status before any static destructor, here one that would end with its own status.
namespace {

constexpr int DestructorRan = 7;

// Says so on stderr too, which the parent's failure message shows beside the status.
struct StaticThatMustStay {
    ~StaticThatMustStay() {
        std::fputs("a static destructor ran after the end\n", stderr);
        std::_Exit(DestructorRan);
    }
};

struct EndCase {
    const char* Name;
    std::function<void()> End;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.Name;
}

const EndCase Ends[] = {
    {"ItReturns", [] {}},
    // Xlib's default I/O error handler ends in exit() of its own.
    {"ItCallsExitAgain", [] { std::exit(5); }},
};

class ExitDuringPlayDeathTest : public ::testing::TestWithParam<EndCase> {};

} // namespace

TEST_P(ExitDuringPlayDeathTest, EndsWithItsStatusAndNoStaticDestructor) {
    // The test program runs the toolkit's threads: the child starts afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static StaticThatMustStay made_before_the_hook;
            ExitDuringPlay::Set(GetParam().End);
            ExitDuringPlay::Arm();
            std::exit(0);
        },
        ::testing::ExitedWithCode(ExitDuringPlay::Status), "");
}

INSTANTIATE_TEST_SUITE_P(Ends, ExitDuringPlayDeathTest, ::testing::ValuesIn(Ends),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                             return std::string(info.param.Name);
                         });

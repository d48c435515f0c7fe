#include "SessionBusPreload.h"

#include "TestNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sets an environment variable (empty: unset) for a test's time, then gives back the old value.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : mName(name), mWasSet(qEnvironmentVariableIsSet(name)), mOld(qgetenv(name)) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable() {
        if (mWasSet)
            qputenv(mName, mOld);
        else
            qunsetenv(mName);
    }

private:
    const char* mName;
    bool mWasSet;
    QByteArray mOld;
};

struct BusCase {
    const char* What;
    const char* Address;
    bool BusInRuntimeFolder;
    bool Reachable;
};

class BusReachableTest : public ::testing::TestWithParam<BusCase> {};

TEST_P(BusReachableTest, OnlyAGivenAddressOrTheRuntimeFoldersSocketCounts) {
    const BusCase& c = GetParam();
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    if (c.BusInRuntimeFolder) {
        QFile bus(runtime.path() + "/bus");
        ASSERT_TRUE(bus.open(QIODevice::WriteOnly));
    }
    ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", c.Address);
    ScopedVariable folder("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    EXPECT_EQ(SessionBusPreload::BusReachable(), c.Reachable);
}

INSTANTIATE_TEST_SUITE_P(Sessions, BusReachableTest,
                         ::testing::Values(BusCase{"address given", "unix:path=/run/user/1000/bus",
                                                   false, true},
                                           BusCase{"socket in the runtime folder", "", true, true},
                                           BusCase{"neither", "", false, false}),
                         [](const auto& info) { return TestNames::Words(info.param.What); });

// Without a bus the menus stay in the window from the start, so no menu bar asks the bus library,
// which would fork to launch a bus from a process whose other threads are busy.
TEST(SessionBusPreload, WithoutABusMenusStayInTheWindowAndNothingConnects) {
    QTemporaryDir runtime;
    ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", "");
    ScopedVariable folder("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    // The test program's own start has set it for this machine's bus; it is given back after.
    const bool started = QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, false);
    SessionBusPreload::Start();
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
    SessionBusPreload::Wait();
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar, started);
}

} // namespace

/*
 * Registers a global gtest environment that creates a RuntimeFolder and then a QGuiApplication
 * before the first test, and destroys them in reverse order after the last. Also implements
 * CopyFolders.
 */
#include "MediaTestApp.h"

#include "RuntimeFolder.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>

#include <gtest/gtest.h>
#include <memory>

namespace {

// Fonts, pictures and sound effects want an application object; the tests make one.
class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Static, because QGuiApplication keeps references to argc and argv for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "media_tests";
        static char* argv[] = {name, nullptr};
        mRuntime = std::make_unique<RuntimeFolder>();
        mApp = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override {
        mApp.reset();
        mRuntime.reset();
    }

private:
    std::unique_ptr<RuntimeFolder> mRuntime;
    std::unique_ptr<QGuiApplication> mApp;
};

// Registration runs during static initialisation, before the tests start. gtest owns the
// environment from then on.
[[maybe_unused]] ::testing::Environment* const Env =
    ::testing::AddGlobalTestEnvironment(new AppEnvironment);

} // namespace

bool MediaTestApp::CopyFolders(const QString& dir, const QStringList& folders) {
    for (const QString& folder : folders) {
        const QDir source(Bundle() + "/" + folder);
        if (!QDir().mkpath(dir + "/" + folder))
            return false;
        // Copies only plain files, not subfolders. The first failed copy returns false and leaves
        // a partial copy behind.
        for (const QString& name : source.entryList(QDir::Files)) {
            if (!QFile::copy(source.filePath(name), dir + "/" + folder + "/" + name))
                return false;
        }
    }
    return true;
}

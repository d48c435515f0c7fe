#include "MenuBar1.h"
#include "RecordingNotifier.h"
#include "SettingsFile.h"
#include "TableLayout.h"
#include "Velloran.h"
#include "WindowServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

// This program lies in a bundle of its own name whose Images, Audio and Help are the game's, so
// Run starts exactly as the game does.
TEST(RunTest, OpensTheRealWindowOnTheGameMediaAndClosesItCleanly) {
    RecordingNotifier notes;
    const QStringList& messages = notes.Messages;
    WindowServices& services = WindowServices::Current();
    services.Messages = &notes;
    services.OpenUrl = [](const QUrl&) { return true; };
    const QString settings = SettingsFile::FilePath();
    ASSERT_FALSE(settings.isEmpty());
    QFile::remove(settings);

    bool shown = false;
    QImage seen;
    // The player closes the window as soon as the event loop runs.
    QTimer::singleShot(0, [&] {
        TableLayout* window = TableLayout::Existing();
        ASSERT_NE(window, nullptr);
        shown = window->isVisible();
        seen = window->Content()->grab().toImage();
        window->close();
    });
    Velloran* app = Velloran::App();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->Run(), 0);

    const QString bundle = QCoreApplication::applicationDirPath();
    EXPECT_TRUE(bundle.endsWith("/app_run_tests.app/Contents/MacOS"));
    EXPECT_EQ(Velloran::GameDir() + "/Contents/MacOS", bundle);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    EXPECT_TRUE(shown);
    ASSERT_EQ(seen.size(), QSize(1000, 720));
    // The table picture is there, not the black of a table that was never composed.
    EXPECT_NE(seen.pixelColor(120, 300), QColor(Qt::black));
    EXPECT_TRUE(QFile::exists(settings)); // the close wrote the settings
    EXPECT_EQ(TableLayout::Existing(), nullptr);
    WindowServices::UseDesktop();
    MenuBar1::ClearMenuHandlers();
}

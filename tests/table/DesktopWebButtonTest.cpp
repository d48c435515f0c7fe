#include "AboutBox.h"
#include "BrowserPage.h"
#include "DesktopOpener.h"
#include "GameFolder.h"
#include "OpenerStub.h"
#include "RecordingNotifier.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

// The About box's web-site button with the desktop's own opener, whose failure comes only once it
// has ended.
struct DesktopCase {
    const char* Name;
    const char* Ending; // how the stub of xdg-open ends
    bool CloseFirst;    // the box is closed and gone before the opener ends
    bool Named;         // the page is named in a message
};

void PrintTo(const DesktopCase& c, std::ostream* os) {
    *os << c.Name;
}

const DesktopCase DesktopCases[] = {
    {"NoBrowserNamesThePage", OpenerStub::Fails, false, true},
    {"NoBrowserAfterTheBoxHasGoneStillNamesThePage", OpenerStub::Fails, true, true},
    {"ABrowserThatOpensItSaysNothing", OpenerStub::Opens, false, false},
};

class DesktopWebButton : public ::testing::TestWithParam<DesktopCase> {
protected:
    void SetUp() override { mOldFolder = GameFolder::Path(); }
    void TearDown() override { GameFolder::SetPath(mOldFolder); }

    RecordingNotifier Notes;

private:
    QString mOldFolder;
};

TEST_P(DesktopWebButton, HandsThePageToXdgOpenAsOneArgumentAndNamesItWhenItFails) {
    const DesktopCase& c = GetParam();
    const QString page = "/Games/Dice & Co #2 100%/Velloran.app/Help/index.html";
    GameFolder::SetPath("/Games/Dice & Co #2 100%/Velloran.app");
    OpenerStub stub(c.Ending);
    auto box = std::make_unique<AboutBox>(Notes, DesktopOpener::Open);
    box->show();
    QTest::mouseClick(box->PushButton1(), Qt::LeftButton);
    if (c.CloseFirst) {
        box->close();
        box.reset();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return stub.Ran(); }, OpenerStub::Generous));
    ASSERT_TRUE(QTest::qWaitFor([] { return !OpenerStub::Watched(); }, OpenerStub::Generous));
    QCoreApplication::processEvents();
    EXPECT_EQ(stub.PageGiven(), page);
    EXPECT_EQ(Notes.Messages,
              c.Named ? QStringList{BrowserPage::CannotOpenText(page)} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Stubs, DesktopWebButton, ::testing::ValuesIn(DesktopCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

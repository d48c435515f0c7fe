/*
 * Checks the about box: its web button, the message shown when no browser opens the page, the
 * three ways it closes, and its title, size, caption and lines of text. The fixture points the
 * game folder at a path holding characters that naive URL building would break, and puts the old
 * folder back afterwards. It passes a PageOpener that records every URL and answers with Browser,
 * so no real browser is started.
 */
#include "AboutBox.h"

#include "GameFolder.h"
#include "PageOpener.h"
#include "Producer.h"
#include "RecordingNotifier.h"

#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>
#include <string>

namespace {

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved so TearDown can put back the process-wide folder for later tests.
        mOldFolder = GameFolder::Path();
        // Characters that pasting a path into a URL would get wrong.
        GameFolder::SetPath("/Games/Dice & Co #2/Velloran.app/");
    }
    void TearDown() override { GameFolder::SetPath(mOldFolder); }

    RecordingNotifier Notes;
    QList<QUrl> Urls;
    bool Browser = true; // whether the desktop opens the pages asked for
    // Records every URL asked for; answering false makes the about box handle a page the desktop
    // cannot open.
    PageOpener Open = [this](const QUrl& url) {
        Urls << url;
        return Browser;
    };

private:
    QString mOldFolder;
};

TEST_F(AboutBoxTest, WebButtonAsksTheBrowserOncePerPressAndStaysOpen) {
    AboutBox box(Notes, Open);
    box.show();
    QTest::mouseClick(box.PushButton1(), Qt::LeftButton);
    QTest::mouseClick(box.PushButton1(), Qt::LeftButton);

    EXPECT_TRUE(box.isVisible());
    ASSERT_EQ(Urls.size(), 2);
    EXPECT_EQ(Urls[0], Urls[1]);
    EXPECT_EQ(Urls[0], Producer::WebUrl());
    // A local file URL, so & and # stay part of the path instead of starting a query or fragment.
    EXPECT_TRUE(Urls[0].isLocalFile());
    EXPECT_EQ(Urls[0].toLocalFile(), "/Games/Dice & Co #2/Velloran.app/Help/index.html");
    EXPECT_EQ(box.PushButton1()->toolTip(), "Click me for the Producer's web site.");
    EXPECT_TRUE(Notes.Messages.isEmpty());
}

TEST_F(AboutBoxTest, AWebPageTheDesktopCannotOpenIsNamedInAMessage) {
    Browser = false;
    AboutBox box(Notes, Open);
    box.show();
    QTest::mouseClick(box.PushButton1(), Qt::LeftButton);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(Urls.size(), 1);
    // Word for word, so a text that lost the file's name is caught.
    EXPECT_EQ(Notes.Messages,
              QStringList{"Cannot open file /Games/Dice & Co #2/Velloran.app/Help/index.html" +
                          QString(QChar(u'\r')) + "No web browser could open it."});
}

TEST_F(AboutBoxTest, ReturnOkAndTheCloseBoxCloseIt) {
    // A new box for each way: 0 presses Return, 1 clicks OK, 2 calls close().
    for (int way = 0; way < 3; ++way) {
        AboutBox box(Notes, Open);
        box.show();
        if (way == 0)
            QTest::keyClick(&box, Qt::Key_Return);
        else if (way == 1)
            QTest::mouseClick(box.OKBtn1(), Qt::LeftButton);
        else
            box.close();
        EXPECT_FALSE(box.isVisible()) << "way " << way;
    }
    EXPECT_TRUE(Urls.isEmpty());
}

TEST_F(AboutBoxTest, ShowsVersionAndTheSixLinesOfText) {
    AboutBox box(Notes, Open);
    EXPECT_EQ(box.windowTitle(), "About Velloran®");
    EXPECT_EQ(box.size(), QSize(503, 326));
    EXPECT_EQ(box.GroupBox1()->title(), "Velloran® Version 1.4");
    const QStringList lines = box.Label1()->text().split('\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith("Released in "));
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_TRUE(lines[2].startsWith("Contact email: "));
    EXPECT_TRUE(lines[4].startsWith("Produced by "));
    // The carriage-return form of the text has five breaks, one for each gap between the six lines
    // the label shows with \n.
    EXPECT_EQ(AboutBox::AboutText().count(QChar(u'\r')), 5);
    EXPECT_EQ(QRect(box.PushButton1()->mapTo(&box, QPoint()), box.PushButton1()->size()),
              QRect(116, 223, 211, 20));
}

struct FolderCase {
    const char* Name;
    const char* Folder;
};

class WebCaption : public AboutBoxTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(WebCaption, ReadsWholeInTheButtonWhateverTheGameFolder) {
    // Overrides the fixture's folder; TearDown still restores the original one.
    GameFolder::SetPath(GetParam().Folder);
    AboutBox box(Notes, Open);
    box.show();
    QPushButton* button = box.PushButton1();
    EXPECT_EQ(button->text(), "Velloran Web Site");
    // The caption must fit within the button's contents width less 8 pixels.
    const int room = button->contentsRect().width() - 8;
    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), room);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(Urls.size(), 1);
    EXPECT_EQ(Urls[0], Producer::WebUrl());
}

// A short and a long folder show that the caption and the URL do not depend on the folder path.
INSTANTIATE_TEST_SUITE_P(
    Folders, WebCaption,
    ::testing::Values(
        FolderCase{"Short", "/g"},
        FolderCase{"Long", "/home/somebody/Games/Casino Games 2026/Velloran Craps Table.app"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

#include "WindowNotifier.h"

#include "BrowserPage.h"
#include "MessageText.h"
#include "QtPrinters.h"
#include "TestNames.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>
#include <ostream>

// The desktop's message box, shown for real: a timer reads the box once it is up, then closes it.
// Messages carry outside text (a host name from a lock file, a folder's path), which must show as
// the player would read it in a text file, not as markup.

namespace {

struct ShownBox {
    bool Found = false;
    bool AsMarkup = true;
    QStringList Lines;
};

// The box that is showing, or nullptr while it is not up yet.
QMessageBox* ShowingBox() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

ShownBox ShowAndRead(const QString& message) {
    ShownBox shown;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        QMessageBox* box = ShowingBox();
        if (!box)
            return;
        reader.stop();
        shown.Found = true;
        if (const auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
            const Qt::TextFormat format = label->textFormat();
            shown.AsMarkup = format == Qt::RichText || format == Qt::MarkdownText ||
                             (format == Qt::AutoText && Qt::mightBeRichText(label->text()));
            shown.Lines = label->text().split(u'\n');
        }
        box->done(QMessageBox::Ok);
    });
    reader.start(0);
    WindowNotifier().ShowMessage(message);
    return shown;
}

struct MessageCase {
    const char* What;
    QString Message;
    QStringList Lines;
};

// The help page's message where a folder's name reads as markup: its lines are the text between
// its carriage returns, character for character.
const QString TaggedPageMessage =
    BrowserPage::CannotOpenText("/Games/<b>R&amp;D</b>/Help/index.html");

const MessageCase Messages[] = {
    {"tags in a host name",
     QString("Velloran is already running on <h1>big</h1>.") + MessageText::CR +
         "Quitting the program.",
     {"Velloran is already running on <h1>big</h1>.", "Quitting the program."}},
    {"an entity and tags in a path", TaggedPageMessage, TaggedPageMessage.split(MessageText::CR)},
    {"an empty line",
     QString("<p>one</p>") + MessageText::CR + MessageText::CR + "two",
     {"<p>one</p>", "", "two"}},
    {"a carriage return and line feed pair", QString("<i>one</i>\r\ntwo"), {"<i>one</i>", "two"}},
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.What;
}

class WindowNotifierTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(WindowNotifierTest, ShowsTheMessageAsPlainTextOnItsLines) {
    const ShownBox shown = ShowAndRead(GetParam().Message);
    ASSERT_TRUE(shown.Found);
    EXPECT_FALSE(shown.AsMarkup);
    EXPECT_EQ(shown.Lines, GetParam().Lines);
}

INSTANTIATE_TEST_SUITE_P(Messages, WindowNotifierTest, ::testing::ValuesIn(Messages),
                         [](const auto& info) { return TestNames::Words(info.param.What); });

} // namespace

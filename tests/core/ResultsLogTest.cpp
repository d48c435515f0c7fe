/*
 * Tests ResultsLog, which puts new messages at its top and keeps at most MaxLines lines. When over
 * the bound it drops the oldest lines first, cutting a message if needed. Message builds numbered
 * messages of one or more CR-separated lines. The bound cases prepend many messages onto a base
 * text and then check the line count, the document's block count, the message count, the newest
 * and oldest kept messages, and both ends of the text. Two more tests check that line breaks
 * inside a message show as document lines, and that a fresh start of the shared CalcsModule
 * refills the same document.
 */
#include "ResultsLog.h"

#include "CalcsModule.h"

#include <QStringList>
#include <QTextDocument>

#include <gtest/gtest.h>
#include <ostream>

namespace {

// The line separator used in messages and the base text.
const QChar CR(13);
const int Max = ResultsLog::MaxLines;

// Message i of a session: "m<i>" on one line, or "m<i>.0", "m<i>.1", ... on several.
QString Message(int i, int lines) {
    if (lines == 1)
        return "m" + QString::number(i);
    QStringList parts;
    for (int j = 0; j < lines; ++j)
        parts << "m" + QString::number(i) + "." + QString::number(j);
    return parts.join(CR);
}

struct BoundCase {
    const char* Name;
    QString Base; // the welcome text the messages pile up on
    int Messages;
    int LinesPerMessage;
    int ExpectedLines;
    std::size_t ExpectedCount;
    QString ExpectedOldest; // what is left of the oldest message still in the log
    QString ExpectedEnd;    // the end of the log's text
};

const QString Welcome = QString("Ready to Roll.") + CR + "Drag and drop a Chip";

const BoundCase BoundCases[] = {
    {"UnderTheBoundNothingIsDropped", Welcome, 100, 1, 102, 100, "m0", CR + Welcome},
    {"ExactlyFullKeepsEverything", {}, Max, 1, Max, Max, "m0", "m0" + QString(CR)},
    {"OneLineOverDropsTheOldestMessage", {}, Max + 1, 1, Max, Max, "m1", "m1" + QString(CR)},
    {"TheWelcomeTextGoesFirstLineByLine", Welcome, Max - 1, 1, Max, Max - 1, "m0",
     "m0" + QString(CR) + "Ready to Roll." + CR},
    {"AMessageOfSeveralLinesIsCutByLines",
     {},
     3334,
     3,
     Max,
     3334,
     "m0.0",
     "m1.2" + QString(CR) + "m0.0" + CR},
    {"ALongSessionKeepsTheNewestLines", Welcome, 25'000, 1, Max, Max, "m15000",
     "m15000" + QString(CR)},
};

void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.Name;
}

class ResultsLogBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(ResultsLogBound, KeepsTheNewestLinesAndDropsTheOldest) {
    const BoundCase& c = GetParam();
    ResultsLog log;
    log.SetText(c.Base);
    for (int i = 0; i < c.Messages; ++i)
        log.Prepend(Message(i, c.LinesPerMessage));

    EXPECT_EQ(log.LineCount(), c.ExpectedLines);
    // A trailing CR leaves an empty last block, which LineCount does not count.
    EXPECT_EQ(log.Document().blockCount(), c.ExpectedLines + (c.ExpectedEnd.endsWith(CR) ? 1 : 0));
    ASSERT_EQ(log.Count(), c.ExpectedCount);
    EXPECT_EQ(log.Newest(0), Message(c.Messages - 1, c.LinesPerMessage));
    EXPECT_EQ(log.Newest(log.Count() - 1), c.ExpectedOldest);
    const QString text = log.Text();
    EXPECT_TRUE(text.startsWith(Message(c.Messages - 1, c.LinesPerMessage) + CR));
    EXPECT_TRUE(text.endsWith(c.ExpectedEnd)) << text.right(40).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultsLogBound, ::testing::ValuesIn(BoundCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ResultsLog, MessagesStayWholeAcrossLineBreaksAndTheDocumentShowsThem) {
    ResultsLog log;
    log.SetText(Welcome);
    log.Prepend("Shooter Rolled a 7");
    log.Prepend(QString("Pass Line Wins") + CR + "$10");
    EXPECT_EQ(log.Count(), 2u);
    EXPECT_EQ(log.Newest(0), QString("Pass Line Wins") + CR + "$10");
    EXPECT_EQ(log.Newest(1), "Shooter Rolled a 7");
    // The CR breaks inside and between messages appear as newlines in the plain text.
    EXPECT_EQ(log.Document().toPlainText(),
              "Pass Line Wins\n$10\nShooter Rolled a 7\nReady to Roll.\nDrag and drop a Chip");
}

// The log control shows the game's document: a fresh start must refill it, not replace it.
TEST(ResultsLog, AFreshStartEmptiesTheSameDocument) {
    // The shared instance is reset before and after the test, so later tests find it at the start.
    CalcsModule& calcs = CalcsModule::Shared();
    calcs.ResetToStart();
    const QTextDocument* shown = &calcs.Log.Document();
    calcs.AppendLog("Shooter Rolled a 7");
    calcs.ResetToStart();
    EXPECT_EQ(&calcs.Log.Document(), shown);
    EXPECT_EQ(calcs.Log.Text(), "");
    EXPECT_EQ(calcs.Log.Count(), 0u);
    calcs.AppendLog("Shooter Rolled a 4");
    // The pointer kept from before sees the new text, so the shown document was emptied and
    // refilled in place.
    EXPECT_EQ(shown->toPlainText(), "Shooter Rolled a 4\n");
    calcs.ResetToStart();
}

} // namespace

#include "MediaTestApp.h"
#include "Payouts.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QString Page() {
    QFile file(MediaTestApp::Bundle() + "/Help/index.html");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What a reader sees of some HTML: no tags, the entities the page uses, single blanks.
QString Shown(QString html) {
    html.remove(QRegularExpression("<[^>]*>"));
    html.replace("&amp;", "&").replace("&times;", "x").replace("&mdash;", "-");
    return html.simplified();
}

// The shown text of the payout table's row for one bet.
QString Row(const QString& page, const QString& bet) {
    const qsizetype start = page.indexOf("<tr><td>" + bet + "</td>");
    if (start < 0)
        return {};
    return Shown(page.mid(start, page.indexOf("</tr>", start) - start));
}

QStringList Sentences(const QString& page) {
    return Shown(page).split(QRegularExpression("(?<=[.!?])\\s+"));
}

struct PayCase {
    const char* Bet;
    const char* Says; // the ratio the row gives
    int32_t Paid;     // what the table pays for Stake
    int32_t Stake;
    int32_t Expected; // Stake at the ratio the row gives
};

} // namespace

// The page's ratios are the ones the settlement pays.
TEST(HelpPage, PayoutRowsMatchWhatTheTablePays) {
    const QString page = Page();
    ASSERT_FALSE(page.isEmpty());
    const PayCase cases[] = {
        {"Pass Line Odds", "2 to 1 on 4 and 10", Payouts::TrueOdds(4, 10), 10, 20},
        {"Pass Line Odds", "3 to 2 on 5 and 9", Payouts::TrueOdds(9, 10), 10, 15},
        {"Pass Line Odds", "6 to 5 on 6 and 8", Payouts::TrueOdds(6, 10), 10, 12},
        {"Don't Pass Odds (lay odds)", "1 to 2 on 4 and 10", Payouts::LayOdds(10, 10), 10, 5},
        {"Don't Pass Odds (lay odds)", "5 to 6 on 6 and 8", Payouts::LayOdds(8, 12), 12, 10},
        {"Place 4 and 10", "9 to 5", Payouts::PlaceWin(4, 10, false), 10, 18},
        {"Place 5 and 9", "7 to 5", Payouts::PlaceWin(9, 10, false), 10, 14},
        {"Place 6 and 8", "7 to 6", Payouts::PlaceWin(8, 12, false), 12, 14},
        {"Buy 4 and 10 (BUY marker)", "2 to 1 less 5%", Payouts::PlaceWin(10, 20, true), 20, 38},
        {"Buy 5 and 9 (BUY marker)", "3 to 2 less 5%", Payouts::PlaceWin(5, 40, true), 40, 57},
        {"Lay 4 and 10", "1 to 2 less 5%", Payouts::LayWin(4, 40).Net, 40, 19},
        {"Lay 6 and 8", "5 to 6 less 5%", Payouts::LayWin(6, 60).Net, 60, 48},
        {"Horn Bet (one roll, at least $4)", "at 30 to 1 on 2 or 12", Payouts::HornWin(12, 8), 8,
         60},
        {"Horn Bet (one roll, at least $4)", "at 15 to 1 on 3 or 11", Payouts::HornWin(3, 8), 8,
         30},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.Bet);
        EXPECT_TRUE(Row(page, c.Bet).contains(c.Says)) << Row(page, c.Bet).toStdString();
        EXPECT_EQ(c.Paid, c.Expected) << "$" << c.Stake << " at " << c.Says;
    }
}

// A sentence that names a control or a rule names the right place and the right outcome.
TEST(HelpPage, SaysWhereEachChoiceLivesAndWhereWinningBetsGo) {
    const QStringList sentences = Sentences(Page());
    ASSERT_GT(sentences.size(), 10);
    for (const QString& s : sentences) {
        // The come-odds On/Off pair is a control of the table, not a preference.
        if (s.contains("Come Bet Odds")) {
            EXPECT_FALSE(s.contains("preferences")) << s.toStdString();
        }
        // Winning odds and come bets on their numbers do come back to the rail.
        if (s.contains("Winning bets stay on the layout")) {
            EXPECT_TRUE(s.contains("except")) << s.toStdString();
        }
    }
    const QString shown = Shown(Page());
    EXPECT_TRUE(shown.contains("come back to the rail together with their winnings"));
    EXPECT_TRUE(shown.contains("Lay bets work on every roll"));
    EXPECT_TRUE(shown.contains("press Return, Space or the keypad Enter")) << "the roll keys";
}

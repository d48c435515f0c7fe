#include "MediaFiles.h"
#include "MediaTestApp.h"
#include "ZoneTable.h"

#include <QImage>

#include <gtest/gtest.h>

// The table picture must agree with the zone table the hit test uses: a chip dropped on an area
// lands where the player sees that area.
class TableTop : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Table = QImage(MediaTestApp::Images() + "/" + MediaFiles::TableTop)
                    .convertToFormat(QImage::Format_RGB32);
    }

    // The white of the lines and labels.
    static bool IsLine(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200; }

    // A line runs across the side of a rectangle near (x, y): within 4 pixels along (dx, dy).
    static bool LineNear(int x, int y, int dx, int dy) {
        for (int k = -4; k <= 4; ++k) {
            const int px = x + k * dx, py = y + k * dy;
            if (Table.valid(px, py) && IsLine(Table.pixel(px, py)))
                return true;
        }
        return false;
    }

    static inline QImage Table;
};

TEST_F(TableTop, EveryChipSpotLiesOnClearFelt) {
    ASSERT_EQ(Table.size(), QSize(ZoneTable::TableWidth, ZoneTable::TableHeight));
    for (int zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone) {
        const ZoneTable::ZoneRecord& record = ZoneTable::Zones[zone];
        if (record.Desc.empty())
            continue;
        SCOPED_TRACE(std::string(record.Desc));
        // The spot and its close neighbourhood: a chip centred there covers no line.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx)
                EXPECT_FALSE(IsLine(Table.pixel(record.SpotX + dx, record.SpotY + dy)));
        }
        // The chip box stays on the felt, above the rail.
        EXPECT_LE(record.SpotY + ZoneTable::ChipHalf, 516);
    }
}

TEST_F(TableTop, EveryAreaHasItsBorderDrawn) {
    for (const ZoneTable::HitRect& r : ZoneTable::HitRects) {
        SCOPED_TRACE("zone " + std::to_string(r.Zone));
        const int midX = (r.Left + r.Right) / 2, midY = (r.Top + r.Bottom) / 2;
        EXPECT_TRUE(LineNear(midX, r.Top, 0, 1)) << "top";
        EXPECT_TRUE(LineNear(midX, r.Bottom, 0, 1)) << "bottom";
        EXPECT_TRUE(LineNear(r.Left, midY, 1, 0)) << "left";
        EXPECT_TRUE(LineNear(r.Right, midY, 1, 0)) << "right";
    }
}

TEST_F(TableTop, FeltIsGreenAndTheRailHoldsTheChips) {
    // Open felt between the areas.
    const QRgb felt = Table.pixel(300, 480);
    EXPECT_GT(qGreen(felt), qRed(felt) + 40);
    EXPECT_GT(qGreen(felt), qBlue(felt) + 20);
    // The rail below y 512 is wood, with nothing white where the rail chips lie.
    for (int y = 520; y < 564; y += 3) {
        for (int x = 0; x < ZoneTable::TableWidth; x += 5) {
            const QRgb c = Table.pixel(x, y);
            ASSERT_FALSE(IsLine(c)) << x << "," << y;
            ASSERT_GE(qRed(c), qGreen(c)) << x << "," << y;
        }
    }
}

#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <vector>

class CalcsModule;

// Keeps the composed table up to date in one buffer: the table picture, the last roll's dice,
// the active overlays and each zone's chip. It remembers which picture it drew where, so a
// later composition repaints only the boxes whose pictures came, went or changed; every other
// pixel of the buffer is already what a whole composition would draw.
class TableComposer {
public:
    // Whether the last roll's dice (overlay slot 0) are drawn whenever the slot holds them, as
    // the table view shows them, or only while the slot is active, as a flight's table does.
    enum class Dice { Always, WhenActive };

    // Brings the buffer to the table as the game state has it now and returns the part that
    // changed. A buffer it did not compose last (new, replaced or drawn into by others) is
    // composed whole.
    QRegion Compose(const CalcsModule& calcs, QImage& buffer, Dice dice);

private:
    struct Item {
        int32_t Id;      // the dice and overlays by slot, the zones after them
        int64_t Picture; // the picture's cache key
        QPoint At;
        QSize Size;
        bool operator==(const Item&) const = default;
    };
    using Scene = std::vector<Item>;

    static Scene SceneNow(const CalcsModule& calcs, Dice dice);
    static QRegion Changes(const Scene& before, const Scene& after);

    Scene mScene;
    int64_t mBufferKey = 0;
    int64_t mTableKey = 0;
};

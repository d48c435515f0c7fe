/*
 * Redraws the table into an off-screen buffer and repaints only what changed since the previous
 * call. SceneNow lists what is drawn now, overlay slots first and then zone chips, each with an
 * id, a picture key, a place and a size. Changes compares that list with the scene kept from the
 * last Compose. Compose paints the table and every item touching the changed region into the
 * buffer. It then keeps the scene, the buffer key and the table key for the next call.
 */
#include "TableComposer.h"

#include "CalcsModule.h"
#include "TableMedia.h"
#include "ZoneTable.h"

#include <QPainter>

namespace {

// Ids below this are overlay slot indexes, and ids from it up are zone indexes plus it; PictureOf
// splits them the same way.
constexpr int32_t ZoneIds = 1000; // zone ids follow every overlay slot's

const QImage& PictureOf(const CalcsModule& calcs, int32_t id) {
    if (id < ZoneIds)
        return calcs.Images[static_cast<std::size_t>(id)].Img;
    return calcs.Zones[id - ZoneIds]->LastChip;
}

} // namespace

TableComposer::Scene TableComposer::SceneNow(const CalcsModule& calcs, Dice dice) {
    Scene scene;
    for (std::size_t slot = 0; slot < calcs.Images.size(); ++slot) {
        const ImgObj& img = calcs.Images[slot];
        // Slot 0 is drawn whether or not it is active when dice is Always.
        const bool shown = img.Active || (slot == 0 && dice == Dice::Always);
        if (shown && !img.Img.isNull())
            scene.push_back({static_cast<int32_t>(slot),
                             img.Img.cacheKey(),
                             {img.ImgX, img.ImgY},
                             img.Img.size()});
    }
    for (int32_t i = ZoneTable::FirstZone; i <= ZoneTable::LastZone; ++i) {
        const auto& zone = calcs.Zones[i];
        // Zones that are empty, hold no value or have no chip picture are left out.
        if (zone && zone->Value > 0 && !zone->LastChip.isNull())
            scene.push_back({ZoneIds + i,
                             zone->LastChip.cacheKey(),
                             {zone->SpotX - ZoneTable::ChipHalf, zone->SpotY - ZoneTable::ChipHalf},
                             zone->LastChip.size()});
    }
    return scene;
}

QRegion TableComposer::Changes(const Scene& before, const Scene& after) {
    // Both scenes are in drawing order, which is id order: walked side by side.
    QRegion changed;
    auto b = before.begin();
    auto a = after.begin();
    while (b != before.end() || a != after.end()) {
        // An id found only in the old scene is an item that went away, so its old box changes.
        if (a == after.end() || (b != before.end() && b->Id < a->Id)) {
            changed += QRect(b->At, b->Size);
            ++b;
        } else if (b == before.end() || a->Id < b->Id) {
            changed += QRect(a->At, a->Size);
            ++a;
        } else {
            // The same id with a different picture, place or size dirties both its old box and its
            // new one.
            if (!(*a == *b)) {
                changed += QRect(b->At, b->Size);
                changed += QRect(a->At, a->Size);
            }
            ++a;
            ++b;
        }
    }
    return changed;
}

QRegion TableComposer::Compose(const CalcsModule& calcs, QImage& buffer, Dice dice) {
    const QRect whole(0, 0, ZoneTable::TableWidth, ZoneTable::TableHeight);
    const QImage& table = TableMedia::CrapsTableTop();
    Scene scene = SceneNow(calcs, dice);

    QRegion changed;
    if (buffer.size() != whole.size() || buffer.format() != QImage::Format_ARGB32_Premultiplied) {
        buffer = QImage(whole.size(), QImage::Format_ARGB32_Premultiplied);
        changed = whole;
    } else if (buffer.cacheKey() != mBufferKey || table.cacheKey() != mTableKey) {
        changed = whole;
    } else {
        changed = Changes(mScene, scene) & whole;
    }
    mScene = std::move(scene);
    mTableKey = table.cacheKey();
    if (changed.isEmpty())
        return changed;

    {
        QPainter g(&buffer);
        g.setClipRegion(changed);
        // An opaque table picture that covers the buffer leaves nothing of the ground to show.
        const bool covered = !table.isNull() && !table.hasAlphaChannel() &&
                             table.width() >= whole.width() && table.height() >= whole.height();
        for (const QRect& box : changed) {
            if (!covered)
                g.fillRect(box, Qt::black);
            if (!table.isNull())
                g.drawImage(box.topLeft(), table, box);
        }
        // Items are drawn in scene order, so zone chips land over overlays. An item outside the
        // changed region is skipped, and the clip region keeps partial overlaps inside it.
        for (const Item& item : mScene) {
            if (changed.intersects(QRect(item.At, item.Size)))
                g.drawImage(item.At, PictureOf(calcs, item.Id));
        }
    }
    // Taken after painting, because starting to paint detaches the image and changes its key; the
    // next call then recognises its own buffer.
    mBufferKey = buffer.cacheKey();
    return changed;
}

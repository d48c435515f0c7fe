#include "DragCanvas.h"

#include "CalcsModule.h"
#include "TableMedia.h"
#include "TableShared.h"
#include "ZoneTable.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Open boxes meet when they overlap by at least one pixel; touching edges do not count.
bool Meets(int32_t x, int32_t y, int32_t w, int32_t h, int32_t left, int32_t top, int32_t width,
           int32_t height) {
    return x < left + width && left < x + w && y < top + height && top < y + h;
}

} // namespace

DragCanvas::DragCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("Canvas1");
    // The canvas paints every pixel itself; nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

bool DragCanvas::Event_MouseDown(int32_t, int32_t) {
    return false;
}

void DragCanvas::Event_MouseDrag(int32_t, int32_t) {
}

void DragCanvas::Event_MouseUp(int32_t, int32_t) {
}

void DragCanvas::AddRailChip(const QImage& pic, int32_t x, int32_t y, int32_t value,
                             const QString& type) {
    DragChip chip;
    chip.ChipImg = pic;
    chip.ChipX = x;
    chip.ChipY = y;
    chip.ChipVal = value;
    chip.Type = type;
    mRailChips.push_back(chip);

    QImage& table = TableMedia::CrapsTableTop();
    if (table.isNull() || pic.isNull())
        return;
    // Painting needs a format with alpha blending; a decoded table may come as indexed colour.
    if (table.format() != QImage::Format_ARGB32_Premultiplied &&
        table.format() != QImage::Format_RGB32 && table.format() != QImage::Format_ARGB32)
        table = table.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter g(&table);
    g.drawImage(x, y, pic);
}

const DragChip* DragCanvas::RailChipHit(int32_t x, int32_t y) const {
    for (const DragChip& chip : mRailChips) {
        if (chip.ChipX <= x && chip.ChipY <= y && x <= chip.ChipX + ZoneTable::ChipSize &&
            y <= chip.ChipY + ZoneTable::ChipSize)
            return &chip;
    }
    return nullptr;
}

void DragCanvas::RedrawTable(QPainter& g, int32_t x, int32_t y, int32_t w, int32_t h) {
    const QImage& table = TableMedia::CrapsTableTop();
    if (!table.isNull()) {
        const QRect box(x, y, w, h);
        g.drawImage(box, table, box);
    }

    const CalcsModule& calcs = CalcsModule::Shared();
    for (const ImgObj& slot : calcs.Images) {
        // A picture missing at start leaves an active slot empty: nothing to draw.
        if (!slot.Active || slot.Img.isNull())
            continue;
        if (Meets(x, y, w, h, slot.ImgX, slot.ImgY, slot.Img.width(), slot.Img.height()))
            g.drawImage(slot.ImgX, slot.ImgY, slot.Img);
    }

    for (int32_t i = ZoneTable::FirstZone; i <= ZoneTable::LastZone; ++i) {
        const auto& zone = calcs.Zones[i];
        if (!zone || zone->Value <= 0 || zone->LastChip.isNull())
            continue;
        const int32_t left = zone->SpotX - ZoneTable::ChipHalf;
        const int32_t top = zone->SpotY - ZoneTable::ChipHalf;
        if (Meets(x, y, w, h, left, top, ZoneTable::ChipSize, ZoneTable::ChipSize))
            g.drawImage(left, top, zone->LastChip);
    }
}

void DragCanvas::Animate(const FlightPath::Frames& frames,
                         const std::function<const QImage&(const FlightPath::Frame&)>& pictureOf,
                         int32_t pauseUnits) {
    CalcsModule& calcs = CalcsModule::Shared();
    QImage& buffer = TableShared::Shared().Buffer;
    if (buffer.isNull()) {
        buffer = QImage(ZoneTable::TableWidth, ZoneTable::TableHeight,
                        QImage::Format_ARGB32_Premultiplied);
        buffer.fill(Qt::black);
    }
    // The table without the flying picture, as it stands now: every frame after the first
    // starts from it, and the buffer holds it when the flight ends. The first frame is drawn
    // over the table as the last drawing left it.
    QImage clean(buffer.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter g(&clean);
        RedrawTable(g, 0, 0, ZoneTable::TableWidth, ZoneTable::TableHeight);
    }
    if (mShown.cacheKey() != buffer.cacheKey())
        ShowPicture(buffer);
    bool first = true;
    for (const FlightPath::Frame& frame : frames) {
        if (pauseUnits > 0)
            calcs.WaitFor(pauseUnits);
        if (!first && mShown.cacheKey() != clean.cacheKey())
            ShowPicture(clean);
        first = false;
        ShowSprite(pictureOf(frame), frame.X, frame.Y);
        PaintPending();
        ++mFramesShown;
        mLastFrame = frame;
        calcs.Clock().Yield();
    }
    buffer = clean;
}

void DragCanvas::RollDices() {
    CalcsModule& calcs = CalcsModule::Shared();
    if (!calcs.Images.empty())
        calcs.Images[0].Active = false;
    const QImage* tumbling[4] = {&calcs.DblDies01, &calcs.DblDies02, &calcs.DblDies03,
                                 &calcs.DblDies04};
    Animate(
        FlightPath::DiceFlight(),
        [&tumbling](const FlightPath::Frame& f) -> const QImage& {
            return *tumbling[(f.Picture - 1) & 3];
        },
        FlightPath::DiceFrameUnits);
}

void DragCanvas::FlyPicture(const QImage& picture, const FlightPath::Frames& frames) {
    Animate(
        frames, [&picture](const FlightPath::Frame&) -> const QImage& { return picture; }, 0);
}

void DragCanvas::ShowPicture(const QImage& picture) {
    mShown = picture;
    mSprite = QImage();
    mPending = QRegion(rect());
    update();
}

void DragCanvas::ShowSprite(const QImage& picture, int32_t x, int32_t y) {
    if (!mSprite.isNull())
        mPending += QRect(mSpriteAt, mSprite.size());
    mSprite = picture;
    mSpriteAt = QPoint(x, y);
    if (!mSprite.isNull())
        mPending += QRect(mSpriteAt, mSprite.size());
    update(mPending);
}

void DragCanvas::ClearSprite() {
    ShowSprite(QImage(), 0, 0);
}

void DragCanvas::PaintPending() {
    const QRegion pending = mPending & rect();
    mPending = QRegion();
    if (!pending.isEmpty())
        repaint(pending);
}

void DragCanvas::paintEvent(QPaintEvent* event) {
    QPainter g(this);
    const QRect dirty = event->rect();
    if (!mShown.isNull()) {
        g.drawImage(dirty, mShown, dirty);
        if (!mSprite.isNull())
            g.drawImage(mSpriteAt, mSprite);
        return;
    }
    // Nothing composed yet: the bare table picture, or black where there is none.
    g.fillRect(dirty, Qt::black);
    const QImage& table = TableMedia::CrapsTableTop();
    if (!table.isNull())
        g.drawImage(dirty, table, dirty);
}

void DragCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    mMouseClaimed = Event_MouseDown(p.x(), p.y());
}

void DragCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!mMouseClaimed)
        return;
    const QPoint p = event->position().toPoint();
    Event_MouseDrag(p.x(), p.y());
}

void DragCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!mMouseClaimed)
        return;
    mMouseClaimed = false;
    const QPoint p = event->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}

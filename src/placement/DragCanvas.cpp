#include "DragCanvas.h"

#include "CalcsModule.h"
#include "HandPlacement.h"
#include "TableGeometry.h"
#include "TableMedia.h"
#include "TableShared.h"
#include "ZoneTable.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The key that makes a left click contextual: Ctrl, which the toolkit reports as Meta on macOS.
#ifdef Q_OS_MACOS
constexpr Qt::KeyboardModifier ContextModifier = Qt::MetaModifier;
#else
constexpr Qt::KeyboardModifier ContextModifier = Qt::ControlModifier;
#endif

} // namespace

DragCanvas::DragCanvas(CalcsModule& calcs, TableShared& shared, PresetAmountText presetAmountText,
                       QWidget* parent)
    : QWidget(parent), mCalcs(calcs), mShared(shared),
      mPresetAmountText(std::move(presetAmountText)) {
    setObjectName("Canvas1");
    // The canvas paints every pixel itself; nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

bool DragCanvas::Event_MouseDown(int32_t x, int32_t y) {
    CalcsModule& calcs = mCalcs;
    const int32_t zone = CalcsModule::GetZone(x, y);
    mDragging = RailChipHit(x, y);
    if (!mDragging) {
        // Just above the rail a plain click is taken for a slip of the hand reaching for a chip.
        if (zone >= ZoneTable::FirstZone && (mContextualClick || y < TableGeometry::ChipRow - 10))
            calcs.TakeDownBet(x, y);
        return false;
    }
    const DragChip& picked = *mDragging;
    mDragging = nullptr;

    const TableShared& shared = mShared;
    int32_t amount = 0;
    QImage picture;
    switch (picked.ChipVal) {
    case 1:
        amount = 1;
        picture = shared.Chip1;
        break;
    case 5:
        amount = 5;
        picture = shared.Chip5;
        break;
    case 25:
        amount = 25;
        picture = shared.Chip25;
        break;
    case 100:
        amount = 100;
        picture = shared.Chip100;
        break;
    case -6:
        picture = TableMedia::ChipBuy();
        break;
    case -1:
    case -2:
    case -3:
    case -4:
    case -5:
        // An empty field (or one reading 0) picks up nothing; the player fixes it first.
        amount = HandPlacement::PresetAmount(mPresetAmountText(-picked.ChipVal));
        if (amount < 1)
            return false;
        picture = calcs.Screen().ChipFace(amount);
        break;
    default:
        return false;
    }
    if (const auto refusal = HandPlacement::RailRefusal(calcs.Rail, amount)) {
        calcs.Screen().ShowMessage(*refusal);
        return false;
    }

    mNewChip = std::make_unique<DragChip>();
    mNewChip->ChipImg = picture;
    mNewChip->ChipX = x;
    mNewChip->ChipY = y;
    mNewChip->ChipVal = amount;
    mNewChip->Zone = ZoneTable::InHand;
    mNewChip->Type = picked.Type;
    // Drawn by the first drag event wherever it is, also where the last drag ended.
    mChipDrawn = false;
    return true;
}

void DragCanvas::Event_MouseDrag(int32_t x, int32_t y) {
    if (!mNewChip)
        return;
    const int32_t left = x - ZoneTable::ChipHalf;
    const int32_t top = y - ZoneTable::ChipHalf;
    if (mChipDrawn && left == mLastX && top == mLastY)
        return;
    mNewChip->ChipX = x;
    mNewChip->ChipY = y;
    // Over the table, never in it: the box it leaves and the box it enters are all that change.
    ShowSprite(mNewChip->ChipImg, left, top);
    PaintPending();
    mLastX = left;
    mLastY = top;
    mChipDrawn = true;
}

void DragCanvas::Event_MouseUp(int32_t x, int32_t y) {
    CalcsModule& calcs = mCalcs;
    const int32_t zone = CalcsModule::GetZone(x, y);
    // The chip leaves the hand whatever the drop does: a later gesture starts from nothing.
    const std::unique_ptr<DragChip> chip = std::move(mNewChip);
    if (chip)
        HandPlacement(calcs).Drop(zone, chip->ChipVal, chip->Type, TableMedia::ChipBuy());
    else
        calcs.Screen().RedrawTable();
    ClearSprite();
    mChipDrawn = false;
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

void DragCanvas::Animate(const FlightPath::Frames& frames,
                         const std::function<const QImage&(const FlightPath::Frame&)>& pictureOf,
                         FramePace pace) {
    CalcsModule& calcs = mCalcs;
    TableShared& shared = mShared;
    QImage& buffer = shared.Buffer;
    if (buffer.isNull()) {
        buffer = QImage(ZoneTable::TableWidth, ZoneTable::TableHeight,
                        QImage::Format_ARGB32_Premultiplied);
        buffer.fill(Qt::black);
    }
    // The first frame is drawn over the table as the last drawing left it; every later frame
    // starts from the table without the flying picture, as it stands now, and the buffer holds
    // that table when the flight ends.
    if (mShown.cacheKey() != buffer.cacheKey())
        ShowPicture(buffer);
    bool clean = false;
    bool first = true;
    for (const FlightPath::Frame& frame : frames) {
        if (pace == FramePace::PauseBefore)
            calcs.WaitFor(FlightPath::DiceFrameUnits);
        if (!first && !clean) {
            ShowComposed(buffer, TableComposer::Dice::WhenActive);
            clean = true;
        }
        first = false;
        ShowSprite(pictureOf(frame), frame.X, frame.Y);
        PaintPending();
        ++mFramesShown;
        mLastFrame = frame;
        calcs.Clock().Yield();
        if (pace == FramePace::ShowForAWhile)
            calcs.WaitChipFrame();
    }
    // A flight of one frame leaves it on show: the buffer gets the clean table on a copy.
    if (!clean)
        shared.Composer.Compose(calcs, buffer, TableComposer::Dice::WhenActive);
}

void DragCanvas::RollDices() {
    CalcsModule& calcs = mCalcs;
    if (!calcs.Images.empty())
        calcs.Images[0].Active = false;
    const QImage* tumbling[4] = {&calcs.DblDies01, &calcs.DblDies02, &calcs.DblDies03,
                                 &calcs.DblDies04};
    Animate(
        FlightPath::DiceFlight(),
        [&tumbling](const FlightPath::Frame& f) -> const QImage& {
            return *tumbling[(f.Picture - 1) & 3];
        },
        FramePace::PauseBefore);
}

void DragCanvas::FlyPicture(const QImage& picture, const FlightPath::Frames& frames) {
    Animate(
        frames, [&picture](const FlightPath::Frame&) -> const QImage& { return picture; },
        FramePace::ShowForAWhile);
}

void DragCanvas::ShowPicture(const QImage& picture) {
    mShown = picture;
    mSprite = QImage();
    mPending = QRegion(rect());
    update();
}

void DragCanvas::ShowComposed(QImage& buffer, TableComposer::Dice dice) {
    const bool onShow = !mShown.isNull() && mShown.cacheKey() == buffer.cacheKey();
    mShown = QImage();
    const QRegion changed = mShared.Composer.Compose(mCalcs, buffer, dice);
    mShown = buffer;
    if (!mSprite.isNull()) {
        mPending += QRect(mSpriteAt, mSprite.size());
        mSprite = QImage();
    }
    mPending += onShow ? changed : QRegion(rect());
    update(mPending);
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
    // What this paint covers is no longer pending.
    mPending -= event->region();
    QPainter g(this);
    const QRect dirty = event->rect();
    if (!mShown.isNull()) {
        // The composed table is opaque: copied, not blended, and only where it changed (two dice
        // far apart would otherwise bring everything between them).
        g.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& box : event->region())
            g.drawImage(box, mShown, box);
        g.setCompositionMode(QPainter::CompositionMode_SourceOver);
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
    // The gesture belongs to the press that started it: another button pressed meanwhile
    // neither starts a second one nor takes anything down.
    if (mGestureButton != Qt::NoButton) {
        if (event->buttons() & mGestureButton)
            return;
        // Its button is up without a release having come: that gesture is over, unbooked.
        mGestureButton = Qt::NoButton;
        mNewChip.reset();
        ClearSprite();
    }
    const QPoint p = event->position().toPoint();
    mContextualClick =
        event->button() == Qt::RightButton ||
        (event->button() == Qt::LeftButton && (event->modifiers() & ContextModifier));
    // A declined press owns no gesture, so its release can never book an earlier chip.
    mNewChip.reset();
    const bool claimed = Event_MouseDown(p.x(), p.y());
    mContextualClick = false;
    if (claimed)
        mGestureButton = event->button();
}

void DragCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (mGestureButton == Qt::NoButton)
        return;
    const QPoint p = event->position().toPoint();
    Event_MouseDrag(p.x(), p.y());
}

void DragCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (mGestureButton == Qt::NoButton || event->button() != mGestureButton)
        return;
    mGestureButton = Qt::NoButton;
    const QPoint p = event->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}

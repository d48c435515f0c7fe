#pragma once

#include "DragChip.h"
#include "FlightPath.h"
#include "TableComposer.h"

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CalcsModule;
struct TableShared;

// The table surface: the rail chips, the drags, the flights and what the table currently shows.
// The table picture (its backdrop) is the window's backdrop too, so the rail chips drawn into it
// are part of every later view of the table.
class DragCanvas : public QWidget {
    Q_OBJECT

public:
    // The text of a preset coin's amount (1 to 5) as the window shows it now.
    using PresetAmountText = std::function<QString(int32_t coin)>;

    // The game state it drops chips into and flies them over, the table's shared pictures and
    // buffer, and where the preset coins' amounts are read.
    DragCanvas(CalcsModule& calcs, TableShared& shared, PresetAmountText presetAmountText,
               QWidget* parent = nullptr);

    // A press on a rail chip picks up a chip (true: the press owns the drag that follows); a
    // press off the rail chips may take the bet under it down. Declined presses return false.
    bool Event_MouseDown(int32_t x, int32_t y);
    // The chip in the hand follows the pointer, drawn over the table: only the boxes it leaves
    // and enters are repainted.
    void Event_MouseDrag(int32_t x, int32_t y);
    // The chip in the hand is dropped on the zone under the point: refused or booked.
    void Event_MouseUp(int32_t x, int32_t y);
    // The chip in the hand, or nullptr between gestures.
    const DragChip* ChipInHand() const { return mNewChip.get(); }

    // Lays a chip on the rail and draws it into the table picture; it shows at the next repaint.
    void AddRailChip(const QImage& pic, int32_t x, int32_t y, int32_t value, const QString& type);
    // The first rail chip whose box (both edges included) holds the point, or nullptr.
    const DragChip* RailChipHit(int32_t x, int32_t y) const;

    // The dice flight: 44 frames of the tumbling dice, each after a pause of 2 units. Overlay
    // slot 0 (the last roll's dice) is switched off first.
    void RollDices();
    // A picture flying over the table frame by frame, each frame shown for a short while so the
    // eye can follow it, whatever the dice speed.
    void FlyPicture(const QImage& picture, const FlightPath::Frames& frames);

    // What the canvas shows from now on (a frame of the table); repainted at the next paint.
    void ShowPicture(const QImage& picture);
    // The table composed again into its buffer, drawn in place (a picture the canvas still held
    // would be copied first) and shown: only the part the composer changed is repainted, and
    // the box of a sprite it drops. A buffer that was not on show is repainted whole.
    void ShowComposed(QImage& buffer, TableComposer::Dice dice);
    // A picture shown over the table at (x, y) until the next ShowPicture or sprite; only the
    // boxes it leaves and enters need repainting, so a flight frame costs two small boxes.
    void ShowSprite(const QImage& picture, int32_t x, int32_t y);
    void ClearSprite();
    // Paints every pending part of the canvas now.
    void PaintPending();
    const QImage& ShownPicture() const { return mShown; }

    const std::vector<DragChip>& RailChips() const { return mRailChips; }
    // Animation frames shown so far and the last one, for whoever watches the table move.
    int64_t FramesShown() const { return mFramesShown; }
    const FlightPath::Frame& LastFrame() const { return mLastFrame; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The dice wait before each frame; chips, the puck and odds show each frame for a while.
    enum class FramePace { PauseBefore, ShowForAWhile };
    // Each frame: the picture drawn over the table as the last drawing left it, shown at once;
    // from then on frames start from the clean table (table, active overlays, zone chips).
    void Animate(const FlightPath::Frames& frames,
                 const std::function<const QImage&(const FlightPath::Frame&)>& pictureOf,
                 FramePace pace);

    CalcsModule& mCalcs;
    TableShared& mShared;
    PresetAmountText mPresetAmountText;
    const DragChip* mDragging = nullptr;
    int32_t mLastX = 0;
    int32_t mLastY = 0;
    std::vector<DragChip> mRailChips;
    std::unique_ptr<DragChip> mNewChip;
    QImage mShown;
    QImage mSprite;
    QPoint mSpriteAt;
    QRegion mPending;
    int64_t mFramesShown = 0;
    FlightPath::Frame mLastFrame;
    // The button whose press owns the current gesture; none between gestures.
    Qt::MouseButton mGestureButton = Qt::NoButton;
    bool mContextualClick = false;
    bool mChipDrawn = false; // the chip in the hand has been drawn at (mLastX, mLastY)
};

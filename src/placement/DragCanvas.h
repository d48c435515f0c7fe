#pragma once

#include "DragChip.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

// The table surface: the rail chips, the repaint of any rectangle of the table and what the
// table currently shows. The table picture (its backdrop) is the window's backdrop too, so the
// rail chips drawn into it are part of every later view of the table.
class DragCanvas : public QWidget {
    Q_OBJECT

public:
    explicit DragCanvas(QWidget* parent = nullptr);

    // Mouse handling of chip placement; the drags and drops come with their own step.
    bool Event_MouseDown(int32_t x, int32_t y);
    void Event_MouseDrag(int32_t x, int32_t y);
    void Event_MouseUp(int32_t x, int32_t y);

    // Lays a chip on the rail and draws it into the table picture; it shows at the next repaint.
    void AddRailChip(const QImage& pic, int32_t x, int32_t y, int32_t value, const QString& type);
    // The first rail chip whose box (both edges included) holds the point, or nullptr.
    const DragChip* RailChipHit(int32_t x, int32_t y) const;
    // Repaints the table inside the rectangle into g: table picture, active overlays, zone chips.
    // Pictures that meet the rectangle are drawn whole, not clipped.
    static void RedrawTable(QPainter& g, int32_t x, int32_t y, int32_t w, int32_t h);

    // What the canvas shows from now on (a frame of the table); repainted at the next paint.
    void ShowPicture(const QImage& picture);
    const QImage& ShownPicture() const { return mShown; }

    const std::vector<DragChip>& RailChips() const { return mRailChips; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<DragChip> mDragging;
    int32_t mLastX = 0;
    int32_t mLastY = 0;
    std::vector<DragChip> mRailChips;
    std::unique_ptr<DragChip> mNewChip;
    QImage mShown;
    bool mMouseClaimed = false;
};

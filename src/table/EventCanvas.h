#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

// A plain drawing surface whose events are handed to the window's methods: the money panel and
// the picture buttons. A mouse-down handler that returns true receives the mouse-up too, wherever
// the mouse is released.
class EventCanvas : public QWidget {
    Q_OBJECT

public:
    explicit EventCanvas(QWidget* parent = nullptr);

    std::function<void(QPainter&)> Paint;
    std::function<bool(int32_t x, int32_t y)> MouseDown;
    std::function<void(int32_t x, int32_t y)> MouseUp;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;

    // The window system's time of the mouse event being handled, in milliseconds (0: not known).
    uint64_t MouseEventTime() const { return mMouseEventTime; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool mClaimed = false;
    uint64_t mMouseEventTime = 0;
};

/*
 * Forwards the widget's paint, press, release, enter and leave events to the optional function
 * fields, doing nothing where a field is unset, and records each handled mouse event's time for
 * MouseEventTime.
 */
#include "EventCanvas.h"

#include <QMouseEvent>
#include <QPainter>

EventCanvas::EventCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void EventCanvas::paintEvent(QPaintEvent*) {
    if (!Paint)
        return;
    QPainter g(this);
    Paint(g);
}

void EventCanvas::mousePressEvent(QMouseEvent* event) {
    mMouseEventTime = event->timestamp();
    const QPoint p = event->position().toPoint();
    // With MouseDown unset or returning false the press stays unclaimed, so its release reaches no
    // handler and keeps the press's time.
    mClaimed = MouseDown && MouseDown(p.x(), p.y());
}

void EventCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!mClaimed)
        return;
    mClaimed = false;
    mMouseEventTime = event->timestamp();
    const QPoint p = event->position().toPoint();
    if (MouseUp)
        MouseUp(p.x(), p.y());
}

void EventCanvas::enterEvent(QEnterEvent*) {
    if (MouseEnter)
        MouseEnter();
}

void EventCanvas::leaveEvent(QEvent*) {
    if (MouseExit)
        MouseExit();
}

#include "FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdlib>

FirstPaintExit::FirstPaintExit(QCoreApplication& app) : QObject(&app) {
    app.installEventFilter(this);
}

bool FirstPaintExit::eventFilter(QObject* watched, QEvent* event) {
    // A window paints itself before its children in one pass; the queued exit runs after it.
    if (!mPainted && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        mPainted = true;
        // Ended at once, as soon as the paint is on the screen: what runs after the first paint,
        // or at the program's end, is no part of its start.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
    }
    return false;
}

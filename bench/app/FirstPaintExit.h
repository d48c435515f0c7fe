#pragma once

#include <QObject>

class QCoreApplication;

// Ends the program right after the first paint of its first window: the exit is queued, so it
// runs once that paint, children and all, has been put on the screen.
class FirstPaintExit : public QObject {
    Q_OBJECT

public:
    explicit FirstPaintExit(QCoreApplication& app);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mPainted = false;
};

#pragma once

#include "PageOpener.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>

class SessionProcess;

// One page handed to the desktop's opener, xdg-open, which is watched for a few seconds. It says
// that no browser took the page only by its exit status (3 where it finds no way to open it, and
// non-zero where gio fails under GNOME), so that, or a start that fails, is the failure. One still
// running when the watch ends is taken as opened, for it may run the browser in the foreground for
// as long as the browser lives: it is left running, in a session of its own, and reaped once it
// ends; the game's end leaves it and its browser alone.
class DesktopOpener : public QObject {
    Q_OBJECT
public:
    // How long the opener's answer is waited for.
    static constexpr std::chrono::seconds Watch{5};

    // Opens the page; `failed` runs from the event loop when the opener fails within the watch.
    // Without xdg-open on the PATH the toolkit's own opener is asked, which answers at once.
    static void Open(const QUrl& page, PageOpener::Failed failed);

private:
    DesktopOpener(SessionProcess& opener, PageOpener::Failed failed);
    void Ended(bool succeeded);
    void WatchEnded();

    QPointer<SessionProcess> mOpener;
    PageOpener::Failed mFailed;
};

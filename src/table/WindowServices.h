#pragma once

#include "Notifier.h"
#include "PageOpener.h"

#include <QUrl>

#include <functional>

class QWidget;

// What the window asks of the desktop: message boxes, the browser and the modal dialogs. The
// defaults are the real ones; tests put recorders in so nothing blocks.
struct WindowServices {
    // Where every message of the window goes: the settings file's, the loaders', the dialogs'
    // and the rules'. The desktop's is the window's modal message box.
    Notifier* Messages = nullptr;
    // Asks the browser to open the address. The desktop's watches its opener for a few seconds
    // and runs the failure callback when the opener fails.
    PageOpener OpenUrl;
    // Opens a new cashier dialog modally and returns when it has closed.
    std::function<void()> RunCashier;
    // The about box and the preferences dialog, modal in the same way.
    std::function<void()> RunAbout;
    std::function<void()> RunPreferences;

    static WindowServices& Current();
    // Back to the real message box, browser and dialogs.
    static void UseDesktop();
    static WindowServices Desktop();
    // The window the real dialogs open over, and how it says whether a roll plays. The cashier and
    // the about box open only while a window is set.
    static void SetDialogHost(QWidget* window, std::function<bool()> rollPlays);
    // Opens the page in the browser; a page that cannot be opened is named in a message box,
    // which waits for the end of a roll that plays when the desktop says so.
    static void OpenPage(const QUrl& page);
};

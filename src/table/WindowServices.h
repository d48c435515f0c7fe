#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class Notifier;
class QWidget;

// What the window asks of the desktop: modal boxes, the browser and the modal dialogs. The
// defaults are the real ones; tests put recorders in so nothing blocks.
struct WindowServices {
    // A modal message box; a carriage return in the text starts a new line.
    std::function<void(const QString&)> ShowMessage;
    std::function<void(const QUrl&)> OpenUrl;
    // Opens a new cashier dialog modally and returns when it has closed.
    std::function<void()> RunCashier;
    // The about box and the preferences dialog, modal in the same way.
    std::function<void()> RunAbout;
    std::function<void()> RunPreferences;

    static WindowServices& Current();
    // Back to the real message box, browser and dialogs.
    static void UseDesktop();
    static WindowServices Desktop();
    // The window the real dialogs open over and the notifier they are handed. The cashier and
    // the about box open only while a notifier is set: the window sets both.
    static void SetDialogHost(QWidget* window, Notifier* notifier);

    // "a\rb" shows as two lines.
    static QString WithLineBreaks(const QString& text);
};

#pragma once

#include <QString>
#include <QUrl>

// What the settings file and the dialogs ask of the desktop: a modal message box and the user's
// browser. The main window hands in its own; tests record.
class Notifier {
public:
    virtual ~Notifier() = default;
    // A modal message box; returns when the player has dismissed it. A carriage return in the
    // text starts a new line.
    virtual void ShowMessage(const QString& text) = 0;
    // Opens the address in the user's browser; whether that worked is not looked at.
    virtual void OpenUrl(const QUrl& url) = 0;
};

#pragma once

#include <QString>

// Where a message for the player goes: the window shows a modal box, tests record. The rules'
// screen, the settings file, the dialogs and the media loaders all speak through it.
class Notifier {
public:
    virtual ~Notifier() = default;
    // A modal message box; returns when the player has dismissed it. A carriage return in the
    // text starts a new line.
    virtual void ShowMessage(const QString& text) = 0;
};

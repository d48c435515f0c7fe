#pragma once

#include "Notifier.h"

// The window's message box: modal over the active window and in its colours, without an icon,
// its text plain.
class WindowNotifier : public Notifier {
public:
    void ShowMessage(const QString& text) override;
};

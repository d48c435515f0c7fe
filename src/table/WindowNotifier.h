#pragma once

#include "Notifier.h"

// The window's message box: modal over the active window, without an icon.
class WindowNotifier : public Notifier {
public:
    void ShowMessage(const QString& text) override;
};

#pragma once

#include "Notifier.h"

// Before the main window attaches its own: says nothing, opens nothing.
class NullNotifier : public Notifier {
public:
    void ShowMessage(const QString& text) override;
    void OpenUrl(const QUrl& url) override;
};

#pragma once

#include "MediaNotifier.h"
#include "Notifier.h"

// Hands the messages of the settings file, the dialogs and the media loaders to the window's
// services, so one recorder in a test sees them all.
class WindowNotifier : public Notifier, public MediaNotifier {
public:
    static WindowNotifier& Shared();
    void ShowMessage(const QString& text) override;
    void OpenUrl(const QUrl& url) override;
};

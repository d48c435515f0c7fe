#pragma once

#include "Notifier.h"

#include <QStringList>

// Remembers the message boxes asked for, in order, and shows none.
class RecordingNotifier : public Notifier {
public:
    void ShowMessage(const QString& text) override { Messages << text; }

    QStringList Messages;
};

#pragma once

#include "Notifier.h"

// Shows no message box, as one would wait for a click no benchmark gives; counts the messages and
// keeps the last, so a benchmark can tell a run that went wrong and say why.
class SilentNotifier : public Notifier {
public:
    void ShowMessage(const QString& message) override {
        ++Count;
        Last = message;
    }

    int Count = 0;
    QString Last;
};

#pragma once

#include "Notifier.h"

// Shows no message box, as one would wait for a click no benchmark gives; counts the messages so
// a benchmark can tell a run that went wrong.
class SilentNotifier : public Notifier {
public:
    void ShowMessage(const QString&) override { ++Count; }

    int Count = 0;
};

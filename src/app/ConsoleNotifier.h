#pragma once

#include "Notifier.h"

// Messages for a game the desktop is ending: no one is left to answer a box, and a box would
// hold the end up (or, with the display gone, could not show at all). They go to the standard
// error, a line each.
class ConsoleNotifier : public Notifier {
public:
    void ShowMessage(const QString& text) override;
};

#pragma once

#include "DragCanvas.h"

#include <QWidget>

class CalcsModule;
struct TableShared;

// The table window's controls as one table: name, kind, place, size, caption, tooltip and font
// of each. Building makes them inside the content area in the table's order, which is also
// their stacking and focus order; the window then finds them by name and wires their events.
class ControlTable {
public:
    // What the controls show that is not their own: the game state (the results control shows
    // its log), and the shared pictures and preset amounts the table canvas reads.
    struct Sources {
        CalcsModule& Calcs;
        TableShared& Shared;
        DragCanvas::PresetAmountText PresetAmountText;
    };

    static void Build(QWidget* content, const Sources& sources);

    template <class Control> static Control* Find(const QWidget* content, const char* name) {
        return content->findChild<Control*>(QLatin1String(name));
    }
};

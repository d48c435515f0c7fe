#pragma once

#include <QWidget>

// The table window's controls as one table: name, kind, place, size, caption, tooltip and font
// of each. Building makes them inside the content area in the table's order, which is also
// their stacking and focus order; the window then finds them by name and wires their events.
class ControlTable {
public:
    static void Build(QWidget* content);

    template <class Control> static Control* Find(const QWidget* content, const char* name) {
        return content->findChild<Control*>(QLatin1String(name));
    }
};

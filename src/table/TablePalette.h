#pragma once

#include <QPalette>

// The colours the table window's look was made for: the toolkit's own light palette, written
// out because its defaults follow the desktop's theme. The table's texts that carry a colour of
// their own (the status line's blue, the history's black on coloured rows) and the speaker on
// the sound button read only on these grounds.
class TablePalette {
public:
    static QPalette Light();
};

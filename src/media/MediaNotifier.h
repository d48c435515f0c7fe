#pragma once

#include <QString>

// Where the loaders' messages go: the window shows a modal box, tests record them.
class MediaNotifier {
public:
    virtual ~MediaNotifier() = default;
    // A carriage return in the text starts a new line.
    virtual void ShowMessage(const QString& text) = 0;
};

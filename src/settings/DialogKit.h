#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// Small helpers the three dialogs share to lay out their fixed-size forms.
namespace DialogKit {

// A fixed-size dialog window with the given title-bar boxes (the close box always).
void SetUpWindow(QWidget* window, const QString& title, int width, int height, bool minimizeBox);

// Places a control by window coordinates, whatever box it lies in.
void Place(QWidget* control, QWidget* window, int left, int top, int width, int height);

// Text sizes are 72-dpi points, so one point is one pixel of the fixed layout.
void SetTextSize(QWidget* control, int pixels, bool bold = false);

// Shrinks the text of every single-line control of the window that would overflow its fixed
// width: the form was drawn for a narrower system font than most desktops have.
void FitTexts(QWidget* window);

void SetTextColour(QWidget* control, const QColor& colour);

} // namespace DialogKit

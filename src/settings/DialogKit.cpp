/*
 * Lays out fixed-size dialog forms. It sets a window's title-bar boxes and size, places controls
 * by window coordinates whatever box they sit in, and gives text an exact pixel size. It can also
 * shrink single-line texts that overflow their width and set a text colour. Callers place and size
 * every control first and call FitTexts last, because it measures each control's current width and
 * text.
 */
#include "DialogKit.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace DialogKit {

void SetUpWindow(QWidget* window, const QString& title, int width, int height, bool minimizeBox) {
    // With CustomizeWindowHint, only the hints listed here appear in the title bar.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    window->setWindowTitle(title);
    window->setFixedSize(width, height);
}

void Place(QWidget* control, QWidget* window, int left, int top, int width, int height) {
    QPoint origin(left, top);
    // mapFrom needs the window to be an ancestor of the parent; a control with the window as its
    // parent keeps the coordinates as given.
    if (QWidget* parent = control->parentWidget(); parent && parent != window)
        origin = parent->mapFrom(window, origin);
    control->setGeometry(origin.x(), origin.y(), width, height);
}

void SetTextSize(QWidget* control, int pixels, bool bold) {
    QFont font = control->font();
    // Pixel size, not points, so the fixed layout does not grow with the screen's dots per inch.
    font.setPixelSize(pixels);
    font.setBold(bold);
    control->setFont(font);
}

namespace {

// No text is shrunk below 9 pixels, even if it still overflows.
constexpr int SmallestPixels = 9;

// The room the control's text has on one line; 0 for a control whose text wraps or scrolls.
int TextRoom(QWidget* control, QString& text) {
    QStyle* style = control->style();
    if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        text = radio->text();
        // The room left after the indicator, its spacing and a 2-pixel margin.
        return radio->width() -
               style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) -
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) - 2;
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        // Mnemonic ampersands are not drawn, so they are left out of the measured text.
        text = button->text().remove('&');
        return button->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    }
    if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap()) {
        text = label->text();
        return label->width();
    }
    if (auto* box = qobject_cast<QGroupBox*>(control)) {
        text = box->title();
        // 8 pixels are kept for the frame on either side of the title.
        return box->width() - 8;
    }
    // Wrapping labels and all other controls get 0 and are skipped.
    return 0;
}

} // namespace

void FitTexts(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>()) {
        QString text;
        const int room = TextRoom(control, text);
        if (room <= 0 || text.isEmpty())
            continue;
        QFont font = control->font();
        // A font set by point size reports pixelSize -1, so the size actually drawn is taken from
        // QFontInfo.
        int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
        bool changed = false;
        // One pixel at a time: a 16-pixel caption one pixel too wide may end at 15 if that fits.
        while (pixels > SmallestPixels && QFontMetrics(font).horizontalAdvance(text) > room) {
            font.setPixelSize(--pixels);
            changed = true;
        }
        // Controls that already fit keep the font they inherit.
        if (changed)
            control->setFont(font);
    }
}

void SetTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    // WindowText colours labels and Text colours editable text, so one call serves both.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
}

} // namespace DialogKit

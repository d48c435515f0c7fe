/*
 * Builds one fixed light palette: a single grey ground gives the derived shades, the nine-brush
 * constructor fills every colour group, single-role calls then set all groups, and the Disabled
 * overrides come last.
 */
#include "TablePalette.h"

#include <QColor>

QPalette TablePalette::Light() {
    // Shades derived as the toolkit derives them, so each is the very colour a light desktop
    // gives, to the last bit the style paints with.
    const QColor ground(239, 239, 239);
    // darker(150) scales the brightness by 100/150, so 239 becomes 159; darker(130) below gives
    // 183.
    const QColor dark = ground.darker(150);
    const QColor mid = ground.darker(130);
    const QColor shadow = dark.darker(135);
    const QColor disabledText(190, 190, 190);
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);

    // Arguments in the constructor's order: window text, button, light, dark, mid, text, bright
    // text, base, window.
    QPalette palette(Qt::black, ground, ground.lighter(150), dark, mid, Qt::black, Qt::white,
                     Qt::white, ground);
    palette.setColor(QPalette::Midlight, mid.lighter(110));
    palette.setColor(QPalette::Shadow, shadow);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::Link, Qt::blue);
    palette.setColor(QPalette::LinkVisited, Qt::magenta);
    palette.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, placeholder);

    // These must follow the group-less calls above, which set a role in every group and would
    // overwrite a disabled colour set earlier.
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, ground);
    palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

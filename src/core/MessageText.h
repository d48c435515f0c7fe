#pragma once

#include <QChar>
#include <QString>

#include <cstdint>

// The pieces every message and log line is made of: a carriage return starts a new line in a
// message box, and numbers are plain decimal text without separators.
namespace MessageText {

inline constexpr QChar CR{13};

// The text as the toolkit shows it: it breaks lines at line feeds. "a\rb" shows as two lines.
inline QString WithLineBreaks(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(CR, QChar(u'\n'));
    return shown;
}

inline QString Num(int64_t n) {
    return QString::number(static_cast<qint64>(n));
}

} // namespace MessageText

#pragma once

#include <QString>

#include <cctype>
#include <string>
#include <string_view>

// Names of parameterized cases, which may hold letters, digits and underscores only, so that a
// failing case reads as what it checks.
namespace TestNames {

// Free text: every run of other characters becomes one underscore; no text gives "Empty".
inline std::string Words(std::string_view text) {
    std::string name;
    for (const char ch : text) {
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += ch;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "Empty" : name;
}

// A typed value, character by character, so that "0", " 0" and "-0" stay apart.
inline std::string Value(std::string_view text) {
    if (text.empty())
        return "Empty";
    std::string name;
    for (const char ch : text) {
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += ch;
        else if (ch == ' ')
            name += "Space";
        else if (ch == '-')
            name += "Minus";
        else if (ch == '.')
            name += "Dot";
        else
            name += '_';
    }
    return name;
}
inline std::string Value(const char* text) {
    return Value(std::string_view(text));
}
inline std::string Value(const QString& text) {
    return Value(text.toStdString());
}

// A whole number: "Minus3" for -3.
inline std::string Number(long long n) {
    if (n >= 0)
        return std::to_string(n);
    return "Minus" + std::to_string(0ULL - static_cast<unsigned long long>(n));
}

} // namespace TestNames

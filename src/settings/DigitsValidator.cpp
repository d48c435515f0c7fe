#include "DigitsValidator.h"

#include <algorithm>

DigitsValidator::DigitsValidator(QObject* parent, int maxDigits)
    : QValidator(parent), mMaxDigits(maxDigits) {
}

QValidator::State DigitsValidator::validate(QString& input, int&) const {
    // Only ASCII digits: other scripts' digits would not read back as an amount.
    const bool digits =
        std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const bool fits = mMaxDigits < 0 || input.size() <= mMaxDigits;
    return digits && fits ? Acceptable : Invalid;
}

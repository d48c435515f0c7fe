/*
 * Checks the digits-only validator directly, by calling validate on fixed strings with and without
 * a digit limit, and installed on a line edit, where a paste must pass the same check as typing.
 * The table shows that only plain ASCII digits pass: signs, blanks, points, letters and digits
 * from other scripts are all Invalid, and a text over the limit is Invalid rather than
 * Intermediate.
 */
#include "DigitsValidator.h"

#include "TestNames.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* What;
    QString Text;
    int MaxDigits; // -1: any number of digits
    QValidator::State Expected;
};

class DigitsValidatorCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(DigitsValidatorCases, TakesPlainDigitsUpToTheLimitOnly) {
    const TextCase& c = GetParam();
    // A null parent leaves the validator owned by this stack frame; -1 lifts the digit limit.
    DigitsValidator validator(nullptr, c.MaxDigits);
    QString text = c.Text;
    int position = 0;
    EXPECT_EQ(validator.validate(text, position), c.Expected);
    EXPECT_EQ(text, c.Text); // never rewritten behind the player's back
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DigitsValidatorCases,
    ::testing::Values(
        TextCase{"empty", "", 3, QValidator::Acceptable},
        TextCase{"three digits at a limit of three", "250", 3, QValidator::Acceptable},
        TextCase{"four digits at a limit of three", "2500", 3, QValidator::Invalid},
        TextCase{"many digits without a limit", "123456789012", -1, QValidator::Acceptable},
        TextCase{"a sign", "-5", -1, QValidator::Invalid},
        TextCase{"a blank", "5 0", -1, QValidator::Invalid},
        TextCase{"a decimal point", "5.0", -1, QValidator::Invalid},
        TextCase{"a letter", "5a", -1, QValidator::Invalid},
        TextCase{"Arabic-Indic digits", QString::fromUtf8("\u0665\u0660"), -1, QValidator::Invalid},
        TextCase{"full-width digits", QString::fromUtf8("\uFF15\uFF10"), -1, QValidator::Invalid}),
    [](const auto& info) { return TestNames::Words(info.param.What); });

// Pasted text goes through the same check as typed text: a paste with anything but digits in it
// leaves the field as it was.
TEST(DigitsValidator, APasteWithOtherCharactersLeavesTheFieldAsItWas) {
    QLineEdit field;
    // Parenting the validator to the field makes the field delete it, as Qt parents delete their
    // children.
    field.setValidator(new DigitsValidator(&field, 3));
    field.setText("12");
    field.selectAll();
    // With everything selected, insert replaces the selection, so a rejected "4x" leaves "12"
    // while an accepted "45" replaces it whole.
    field.insert("4x");
    EXPECT_EQ(field.text(), "12");
    field.selectAll();
    field.insert("45");
    EXPECT_EQ(field.text(), "45");
}

} // namespace

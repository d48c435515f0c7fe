#pragma once

#include <QValidator>

// Lets an amount field take digits only, up to a number of them (none: any number). A mask of
// digit places would also let a sign or a blank in; a regular expression would be compiled on
// the window's first start for no more than this.
class DigitsValidator : public QValidator {
public:
    explicit DigitsValidator(QObject* parent, int maxDigits = -1);

    State validate(QString& input, int& position) const override;

private:
    int mMaxDigits;
};

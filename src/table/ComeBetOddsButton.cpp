/*
 * Keeps the pair index in a field and an "index" property.
 */
#include "ComeBetOddsButton.h"

ComeBetOddsButton::ComeBetOddsButton(int32_t index, QWidget* parent)
    : QRadioButton(parent), mIndex(index) {
    setObjectName("ComeBetOddsButton");
    setProperty("index", index);
}

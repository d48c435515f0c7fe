#pragma once

#include <QRadioButton>

#include <cstdint>

// A member of the window's two-member "Off"/"On" choice; the index tells the members apart.
class ComeBetOddsButton : public QRadioButton {
    Q_OBJECT

public:
    ComeBetOddsButton(int32_t index, QWidget* parent);
    int32_t Index() const { return mIndex; }

private:
    int32_t mIndex;
};

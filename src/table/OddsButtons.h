#pragma once

#include <array>

class CalcsModule;
class QAbstractButton;
class QWidget;

// The window's odds controls: the maximum-odds button, the come-odds button and the come-odds
// Off/On pair. The rules lay the odds and fly the chips; this only turns clicks into them.
class OddsButtons {
public:
    // offOn: the pair's members 0 ("Off") and 1 ("On").
    OddsButtons(CalcsModule& calcs, QWidget& comeOddsButton,
                const std::array<QAbstractButton*, 2>& offOn);

    // The largest odds behind the pass line and the don't pass bet.
    void MaxOddsClicked();
    // Odds behind every come and don't come bet on its number that has none.
    void MakeComeOdds();
    // The come-odds button's click: the odds, the placard, and the button hides until the next
    // statistics refresh shows it again.
    void ComeOddsButtonReleased();
    // Either member of the pair fired: the option follows whichever member is selected.
    void ComeBetOddsChosen();

private:
    CalcsModule& mCalcs;
    QWidget& mComeOddsButton;
    std::array<QAbstractButton*, 2> mOffOn;
};

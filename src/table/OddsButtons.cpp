/*
 * Turns the odds controls' clicks into calls on the game state: odds builders made on the spot
 * over the shared state, the placard toggle, and the Off/On option.
 */
#include "OddsButtons.h"

#include "CalcsModule.h"
#include "ComeBetOdds.h"
#include "MaxLineOdds.h"

#include <QAbstractButton>
#include <QWidget>

OddsButtons::OddsButtons(CalcsModule& calcs, QWidget& comeOddsButton,
                         const std::array<QAbstractButton*, 2>& offOn)
    : mCalcs(calcs), mComeOddsButton(comeOddsButton), mOffOn(offOn) {
}

void OddsButtons::MaxOddsClicked() {
    MaxLineOdds(mCalcs).Make();
}

void OddsButtons::MakeComeOdds() {
    ComeBetOdds(mCalcs).MakeAll();
}

void OddsButtons::ComeOddsButtonReleased() {
    MakeComeOdds();
    mCalcs.ComeOddsPlacardOnOff();
    mComeOddsButton.hide();
}

void OddsButtons::ComeBetOddsChosen() {
    // Both members are read: with neither selected the option keeps its value.
    if (mOffOn[0]->isChecked())
        mCalcs.ComeBetOddsOn = false;
    // When both members read checked, On wins, being read last.
    if (mOffOn[1]->isChecked())
        mCalcs.ComeBetOddsOn = true;
}

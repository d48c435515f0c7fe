/*
 * Gives the shared line preset dialog the Dont Pass texts, so the dialog reads and writes
 * GameState::Preset2Amt.
 */
#include "Preset2.h"

namespace {

const LinePresetDialog::Texts DontPassTexts{
    "Dont Pass Preset Bet",
    "Enter the Amount in Dollars to put on the Dont Pass when Coming Out.\r\r"
    "The puck is black showing \"OFF\" when Coming Out.",
    167,
    "Preset2Val",
    &GameState::Preset2Amt,
};

} // namespace

Preset2::Preset2(Notifier& notifier, QWidget* owner)
    : LinePresetDialog(DontPassTexts, notifier, owner) {
}

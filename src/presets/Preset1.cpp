/*
 * Gives the shared line preset dialog the Pass Line texts, so the dialog reads and writes
 * GameState::Preset1Amt.
 */
#include "Preset1.h"

namespace {

const LinePresetDialog::Texts PassLineTexts{
    "Pass Line Preset Bet",
    "Enter the Amount in Dollars to put on the Pass Line when Coming Out.\r\r"
    "The puck is black showing \"OFF\" when Coming Out.",
    145,
    "Preset1Val",
    &GameState::Preset1Amt,
};

} // namespace

Preset1::Preset1(Notifier& notifier, QWidget* owner)
    : LinePresetDialog(PassLineTexts, notifier, owner) {
}

/*
 * Passes the window's start and save steps on to the settings file and the media loaders,
 * attaching the current window services' notifier before each settings call and turning each
 * loader's status into a yes or no, where anything but MediaStatus::Loaded ends the start.
 */
#include "StartSteps.h"

#include "CalcsModule.h"
#include "GameFolder.h"
#include "HardwayPictures.h"
#include "ImageLoader.h"
#include "SettingsFile.h"
#include "SoundLoader.h"
#include "TableMedia.h"
#include "WindowServices.h"

StartSteps::StartSteps(CalcsModule& calcs, SettingsFile& settings, HardwayPictures& hardways)
    : mCalcs(calcs), mSettings(settings), mHardways(hardways) {
}

void StartSteps::LoadConfig() {
    // Attached again before each load and save, so the settings file speaks through whatever
    // notifier the window services hold at that moment.
    mSettings.AttachNotifier(WindowServices::Current().Messages);
    mSettings.LoadConfig();
}

void StartSteps::UnLoadConfig(const std::array<QString, 5>& presetChipTexts) {
    mSettings.AttachNotifier(WindowServices::Current().Messages);
    mSettings.UnLoadConfig(presetChipTexts);
}

bool StartSteps::LoadTableImages() {
    return ImageLoader::LoadTableImages(GameFolder::Path(), mCalcs, TableMedia::Loaded(),
                                        *WindowServices::Current().Messages) == MediaStatus::Loaded;
}

bool StartSteps::LoadLateMedia() {
    const QString folder = GameFolder::Path();
    Notifier& messages = *WindowServices::Current().Messages;
    // The || stops early: when the dice pictures fail the sounds are not loaded, and the hardway
    // pictures are asked for only after both succeed.
    if (ImageLoader::LoadDiceImages(folder, mCalcs, messages) != MediaStatus::Loaded ||
        SoundLoader::LoadSounds(folder, mCalcs, messages) != MediaStatus::Loaded)
        return false;
    // Each hardway picture is asked for once and the returned image dropped; none of them can make
    // this return false.
    for (QImage (HardwayPictures::*picture)() : {&HardwayPictures::Hard4, &HardwayPictures::Hard6,
                                                 &HardwayPictures::Hard8, &HardwayPictures::Hard10})
        (mHardways.*picture)();
    return true;
}

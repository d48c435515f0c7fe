#include "StartSteps.h"

#include "CalcsModule.h"
#include "GameFolder.h"
#include "HardwayPictures.h"
#include "ImageLoader.h"
#include "SettingsFile.h"
#include "SoundLoader.h"
#include "TableMedia.h"
#include "WindowNotifier.h"

namespace StartSteps {

void LoadConfig() {
    SettingsFile& settings = SettingsFile::Shared();
    settings.AttachNotifier(&WindowNotifier::Shared());
    settings.LoadConfig();
}

void UnLoadConfig(const std::array<QString, 5>& presetChipTexts) {
    SettingsFile& settings = SettingsFile::Shared();
    settings.AttachNotifier(&WindowNotifier::Shared());
    settings.UnLoadConfig(presetChipTexts);
}

bool LoadTableImages() {
    return ImageLoader::LoadTableImages(GameFolder::Path(), CalcsModule::Shared(),
                                        TableMedia::Loaded(),
                                        WindowNotifier::Shared()) == MediaStatus::Loaded;
}

bool LoadLateMedia() {
    const QString folder = GameFolder::Path();
    CalcsModule& calcs = CalcsModule::Shared();
    if (ImageLoader::LoadDiceImages(folder, calcs, WindowNotifier::Shared()) !=
            MediaStatus::Loaded ||
        SoundLoader::LoadSounds(folder, calcs, WindowNotifier::Shared()) != MediaStatus::Loaded)
        return false;
    HardwayPictures& hardways = HardwayPictures::Shared();
    for (QImage (HardwayPictures::*picture)() : {&HardwayPictures::Hard4, &HardwayPictures::Hard6,
                                                 &HardwayPictures::Hard8, &HardwayPictures::Hard10})
        (hardways.*picture)();
    return true;
}

} // namespace StartSteps

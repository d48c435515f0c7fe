#include "StartSteps.h"

#include "CalcsModule.h"
#include "GameFolder.h"
#include "HardwayPictures.h"
#include "ImageLoader.h"
#include "SettingsFile.h"
#include "SoundLoader.h"
#include "TableMedia.h"
#include "WindowServices.h"

namespace StartSteps {

void LoadConfig() {
    SettingsFile& settings = SettingsFile::Shared();
    settings.AttachNotifier(WindowServices::Current().Messages);
    settings.LoadConfig();
}

void UnLoadConfig(const std::array<QString, 5>& presetChipTexts) {
    SettingsFile& settings = SettingsFile::Shared();
    settings.AttachNotifier(WindowServices::Current().Messages);
    settings.UnLoadConfig(presetChipTexts);
}

bool LoadTableImages() {
    return ImageLoader::LoadTableImages(GameFolder::Path(), CalcsModule::Shared(),
                                        TableMedia::Loaded(),
                                        *WindowServices::Current().Messages) == MediaStatus::Loaded;
}

bool LoadLateMedia() {
    const QString folder = GameFolder::Path();
    CalcsModule& calcs = CalcsModule::Shared();
    Notifier& messages = *WindowServices::Current().Messages;
    if (ImageLoader::LoadDiceImages(folder, calcs, messages) != MediaStatus::Loaded ||
        SoundLoader::LoadSounds(folder, calcs, messages) != MediaStatus::Loaded)
        return false;
    HardwayPictures& hardways = HardwayPictures::Shared();
    for (QImage (HardwayPictures::*picture)() : {&HardwayPictures::Hard4, &HardwayPictures::Hard6,
                                                 &HardwayPictures::Hard8, &HardwayPictures::Hard10})
        (hardways.*picture)();
    return true;
}

} // namespace StartSteps

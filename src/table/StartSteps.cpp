#include "StartSteps.h"

#include "CalcsModule.h"
#include "GameFolder.h"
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

bool LoadImages() {
    return ImageLoader::LoadImages(GameFolder::Path(), CalcsModule::Shared(), TableMedia::Loaded(),
                                   WindowNotifier::Shared()) == MediaStatus::Loaded;
}

bool LoadSounds() {
    return SoundLoader::LoadSounds(GameFolder::Path(), CalcsModule::Shared(),
                                   WindowNotifier::Shared()) == MediaStatus::Loaded;
}

} // namespace StartSteps

#pragma once

#include <QString>

#include <array>

class CalcsModule;
class HardwayPictures;
class SettingsFile;

// The window's calls into the settings file and the media loaders, kept in one place. The game
// state, the settings file and the hardway pictures are the window's, handed in.
class StartSteps {
public:
    StartSteps(CalcsModule& calcs, SettingsFile& settings, HardwayPictures& hardways);

    void LoadConfig();
    // Writes the settings file; the preset amounts come from the texts of the five amount fields.
    void UnLoadConfig(const std::array<QString, 5>& presetChipTexts);
    // False when a loader has shown its "Quitting the program." message: the start ends there.
    // The pictures the table's first paint needs.
    bool LoadTableImages();
    // The rest, in the order of a start that loads everything at once: the dice pictures and the
    // winner's highlight, the sounds, and the hardway pictures (which say nothing when missing).
    bool LoadLateMedia();

private:
    CalcsModule& mCalcs;
    SettingsFile& mSettings;
    HardwayPictures& mHardways;
};

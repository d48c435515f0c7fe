#include "SoundModule.h"

#include "GameState.h"
#include "MediaFiles.h"
#include "MediaTestApp.h"
#include "SoundLoader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <typeinfo>

namespace {

// A sound module that cannot be used leaves every sound silent and says so once on stderr; the
// game goes on with its usual messages only.
struct UnusableModule {
    const char* Name;
    // The module's path, given a scratch folder where a case may first write a file of its own.
    QString (*Path)(const QString& scratch);
    // Part of what the loader said went wrong, expected in the warning.
    const char* Error;
};

void PrintTo(const UnusableModule& c, std::ostream* out) {
    *out << c.Name;
}

QStringList* Warnings = nullptr;

void CollectWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg && Warnings)
        *Warnings << text;
}

class UnusableModuleLoading : public ::testing::TestWithParam<UnusableModule> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(MediaTestApp::CopyFolders(Dir.path(), {"Audio"}));
        Warnings = &Said;
        mPrevious = qInstallMessageHandler(CollectWarning);
    }
    void TearDown() override {
        qInstallMessageHandler(mPrevious);
        Warnings = nullptr;
    }

    QTemporaryDir Dir;
    GameState State;
    RecordingNotifier Notifier;
    QStringList Said;

private:
    QtMessageHandler mPrevious = nullptr;
};

} // namespace

TEST_P(UnusableModuleLoading, GivesSilentSoundsAndOneWarningNamingTheModule) {
    const QString path = GetParam().Path(Dir.path());
    SoundModule module(path);
    ASSERT_EQ(SoundLoader::LoadSounds(Dir.path(), State, Notifier,
                                      [&](const QString& file) { return module.MakeClip(file); }),
              MediaStatus::Loaded);
    // A second load asks the same module again: it is not tried, nor reported, twice.
    GameState again;
    SoundLoader::LoadSounds(Dir.path(), again, Notifier,
                            [&](const QString& file) { return module.MakeClip(file); });

    // Other warnings of the toolkit may come meanwhile; one line names the module.
    const QStringList aboutModule = Said.filter(path);
    ASSERT_EQ(aboutModule.size(), 1) << Said.join("\n").toStdString();
    EXPECT_TRUE(aboutModule[0].contains(GetParam().Error)) << aboutModule[0].toStdString();
    EXPECT_FALSE(aboutModule[0].contains('\n'));
    EXPECT_EQ(Notifier.Messages, QStringList{});
    for (size_t i = 0; i < MediaFiles::Sounds.size(); ++i) {
        const Sound& sound = SoundLoader::Global(State, i);
        ASSERT_TRUE(sound) << MediaFiles::Sounds[i];
        EXPECT_EQ(typeid(*sound), typeid(SoundClip)) << MediaFiles::Sounds[i];
        EXPECT_TRUE(sound->FileName().endsWith(QString("/") + MediaFiles::Sounds[i]));
    }
    State.Snd_7Out->Play(); // plays nothing, and goes on
}

INSTANTIATE_TEST_SUITE_P(
    Modules, UnusableModuleLoading,
    ::testing::Values(UnusableModule{"Missing",
                                     [](const QString& scratch) {
                                         return scratch + "/PlugIns/libvelloran_sound.so";
                                     },
                                     "No such file"},
                      UnusableModule{"NotALibrary",
                                     [](const QString& scratch) {
                                         QFile file(scratch + "/libvelloran_sound.so");
                                         if (file.open(QIODevice::WriteOnly))
                                             file.write("RIFF is not a library");
                                         return file.fileName();
                                     },
                                     "libvelloran_sound.so"},
                      UnusableModule{"WithoutTheMaker",
                                     [](const QString&) {
                                         return QStringLiteral(VELLORAN_MODULE_WITHOUT_MAKER);
                                     },
                                     "VelloranMakeSoundClip"}),
    [](const auto& info) { return std::string(info.param.Name); });

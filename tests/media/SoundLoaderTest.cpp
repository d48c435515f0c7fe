#include "SoundLoader.h"

#include "DeathTestChild.h"
#include "GameState.h"
#include "MediaFiles.h"
#include "MediaTestApp.h"
#include "QtSoundClip.h"
#include "SoundModule.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>

#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

const QString CR(QChar(u'\r'));

class SoundLoading : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(MediaTestApp::CopyFolders(Dir.path(), {"Audio"}));
    }
    void Remove(const QString& name) {
        ASSERT_TRUE(QFile::remove(Dir.path() + "/Audio/" + name)) << name.toStdString();
    }
    // Records the order in which sounds are made; plain clips keep the tests quick.
    MediaStatus Load(const QString& gameDir) {
        return SoundLoader::LoadSounds(gameDir, State, Notifier, [&](const QString& path) {
            Opened << QFileInfo(path).fileName();
            Notifier.Messages << "open:" + QFileInfo(path).fileName();
            return std::make_shared<SoundClip>(path);
        });
    }
    MediaStatus Load() { return Load(Dir.path()); }
    // Loads the sounds, 7Out.wav missing, as the game does on a machine without an audio
    // output, and checks what is said.
    void LoadWithoutAnOutput();
    // 7Out.wav's message stands where the sound would have been made, and only that sound is
    // missing.
    void ExpectOnlySevenOutMissing() {
        const qsizetype at = Notifier.Messages.indexOf("Cannot find file 7Out.wav");
        ASSERT_GT(at, 0);
        EXPECT_EQ(Notifier.Messages.at(at - 1), "open:7FLW7.wav");
        EXPECT_EQ(Notifier.Messages.at(at + 1), "open:8Easy8.wav");
        EXPECT_EQ(Notifier.Messages.filter("Cannot").size(), 1);
        EXPECT_FALSE(State.Snd_7Out);
    }

    QTemporaryDir Dir;
    GameState State;
    RecordingNotifier Notifier;
    QStringList Opened;
};

QStringList AllSounds() {
    QStringList names;
    for (const char* name : MediaFiles::Sounds)
        names << name;
    return names;
}

} // namespace

TEST_F(SoundLoading, FullFolderFillsEverySoundInOrderWithoutAMessage) {
    EXPECT_EQ(Load(), MediaStatus::Loaded);
    EXPECT_EQ(Opened, AllSounds());
    EXPECT_EQ(Notifier.Messages.filter("Cannot"), QStringList{});
    for (size_t i = 0; i < MediaFiles::Sounds.size(); ++i) {
        const Sound& sound = SoundLoader::Global(State, i);
        ASSERT_TRUE(sound);
        EXPECT_EQ(QFileInfo(sound->FileName()).fileName(), MediaFiles::Sounds[i]);
    }
    // The names the rules play by.
    EXPECT_TRUE(State.Snd_7FLW7->FileName().endsWith("/7FLW7.wav"));
    EXPECT_TRUE(State.Snd_Five->FileName().endsWith("/Five.wav"));
    EXPECT_TRUE(State.Snd_9Winner9->FileName().endsWith("/9Winner9.wav"));
    EXPECT_TRUE(State.Snd_Cash->FileName().endsWith("/Cash.wav"));
}

TEST_F(SoundLoading, MissingFileGivesItsMessageInItsPlace) {
    Remove("7Out.wav");
    EXPECT_EQ(Load(), MediaStatus::Loaded);
    ExpectOnlySevenOutMissing();
    EXPECT_EQ(Opened.size(), 26);
}

// A sound file that is there but holds no whole PCM sound is reported like a missing one and
// never reaches the sound library, which would wait for ever for the bytes it lacks.
struct SpoiledSound {
    const char* Name;
    QByteArray Bytes;
};

void PrintTo(const SpoiledSound& c, std::ostream* out) {
    *out << c.Name;
}

class SpoiledSoundLoading : public SoundLoading,
                            public ::testing::WithParamInterface<SpoiledSound> {};

TEST_P(SpoiledSoundLoading, GivesTheMissingFileMessageAndGoesOn) {
    QFile file(Dir.path() + "/Audio/7Out.wav");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(GetParam().Bytes);
    file.close();
    EXPECT_EQ(Load(), MediaStatus::Loaded);
    ExpectOnlySevenOutMissing();
    EXPECT_FALSE(Opened.contains("7Out.wav"));
}

QByteArray RealSound() {
    QFile file(MediaTestApp::Audio() + "/7Out.wav");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

INSTANTIATE_TEST_SUITE_P(Files, SpoiledSoundLoading,
                         ::testing::Values(SpoiledSound{"ZeroBytes", QByteArray()},
                                           SpoiledSound{"Garbage", QByteArray("RIFF not a sound")},
                                           // A copy of a good sound cut in the middle of its data.
                                           SpoiledSound{"CutShort",
                                                        RealSound().left(RealSound().size() / 2)}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SoundLoading, EmptyFolderGivesOneMessagePerFileAndGoesOn) {
    ASSERT_TRUE(QDir(Dir.path() + "/Audio").removeRecursively());
    ASSERT_TRUE(QDir(Dir.path()).mkdir("Audio"));
    EXPECT_EQ(Load(), MediaStatus::Loaded);
    QStringList expected;
    for (const QString& name : AllSounds())
        expected << "Cannot find file " + name;
    EXPECT_EQ(Notifier.Messages, expected);
}

TEST_F(SoundLoading, MissingFolderQuitsWithOneMessage) {
    ASSERT_TRUE(QDir(Dir.path() + "/Audio").removeRecursively());
    EXPECT_EQ(Load(), MediaStatus::QuitRequested);
    EXPECT_EQ(Notifier.Messages,
              QStringList{"Cannot find file the Audio folder." + CR + "Quitting the program."});
    EXPECT_TRUE(Opened.isEmpty());
}

TEST_F(SoundLoading, MissingGameFolderQuits) {
    EXPECT_EQ(Load(Dir.path() + "/gone"), MediaStatus::QuitRequested);
    EXPECT_EQ(Notifier.Messages, QStringList{"An Audio File is missing "});
    EXPECT_FALSE(State.Snd_2Craps2);
}

TEST_F(SoundLoading, DefaultClipsPlayThroughQtMultimedia) {
    EXPECT_EQ(SoundLoader::LoadSounds(Dir.path(), State, Notifier), MediaStatus::Loaded);
    auto* cash = dynamic_cast<QtSoundClip*>(State.Snd_Cash.get());
    ASSERT_NE(cash, nullptr);
    // Made by the sound module from beside the test program, as the game's are from beside the
    // game, not by the copy of the clip linked into the tests.
    Dl_info made{};
    ASSERT_NE(dladdr(&typeid(*cash), &made), 0);
    ASSERT_FALSE(SoundModule::BesideExecutable().isEmpty());
    EXPECT_EQ(QFileInfo(made.dli_fname).canonicalFilePath(),
              QFileInfo(SoundModule::BesideExecutable()).canonicalFilePath());
    EXPECT_EQ(cash->Effect().source(), QUrl::fromLocalFile(Dir.path() + "/Audio/Cash.wav"));
    // Qt drops a sample whose decoding is still running when its effect goes: let them finish.
    for (int i = 0; i < 200 && cash->Effect().status() != QSoundEffect::Ready; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    for (size_t i = 0; i < MediaFiles::Sounds.size(); ++i) {
        auto* clip = dynamic_cast<QtSoundClip*>(SoundLoader::Global(State, i).get());
        ASSERT_NE(clip, nullptr);
        for (int k = 0; k < 200 && clip->Effect().status() == QSoundEffect::Loading; ++k)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    cash->Play(); // must not block or crash without a sound card
}

QStringList* Said = nullptr;

void CollectMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    *Said << text;
}

void SoundLoading::LoadWithoutAnOutput() {
    Remove("7Out.wav");
    QStringList said;
    Said = &said;
    const QtMessageHandler previous = qInstallMessageHandler(CollectMessage);
    EXPECT_EQ(SoundLoader::LoadSounds(Dir.path(), State, Notifier), MediaStatus::Loaded);
    // The toolkit's line comes once a sound has loaded.
    for (size_t i = 0; i < MediaFiles::Sounds.size(); ++i) {
        auto* clip = dynamic_cast<QtSoundClip*>(SoundLoader::Global(State, i).get());
        for (int k = 0; clip && k < 200 && clip->Effect().status() == QSoundEffect::Loading; ++k)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);
    Said = nullptr;

    EXPECT_EQ(said.filter("audio", Qt::CaseInsensitive).join(" | ").toStdString(),
              "No audio output: the game plays silently.");
    EXPECT_EQ(Notifier.Messages, QStringList{"Cannot find file 7Out.wav"});
    for (size_t i = 0; i < MediaFiles::Sounds.size(); ++i)
        EXPECT_EQ(SoundLoader::Global(State, i) == nullptr, i == 12) << MediaFiles::Sounds[i];
}

// Without an audio output the toolkit would say so once per sound; the game says it once, and
// the sounds and their messages are as they are with an output. The game looks for an output
// once per process, so the test runs in a process of its own, where it is the first to look.
TEST_F(SoundLoading, WithoutAnAudioOutputOneLineSaysTheGamePlaysSilently) {
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has an audio output";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool held = DeathTestChild::Check([this] { LoadWithoutAnOutput(); });
            // The child's own copy of the folder; _Exit runs no destructor to remove it.
            Dir.remove();
            std::_Exit(held ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(QtSoundClip, BrokenFilePlaysNothing) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/Broken.wav";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF not a sound");
    file.close();
    QtSoundClip clip(path);
    for (int i = 0; i < 20 && clip.Effect().status() != QSoundEffect::Error; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_NE(clip.Effect().status(), QSoundEffect::Ready);
    clip.Play();
    EXPECT_FALSE(clip.Effect().isPlaying());
}

#include "SettingsFile.h"
#include "SettingsFileFixture.h"
#include "TestNames.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <functional>
#include <gtest/gtest.h>
#include <string>

// Files the game did not write the way it writes them: broken, hostile or foreign.
namespace {

// An unreadable file that cannot be moved out of the way, as on a folder without the rights.
class StuckFile : public SettingsFile {
public:
    using SettingsFile::SettingsFile;

protected:
    bool KeepAside(const QString&, const QString&) override { return false; }
};

// A writer that says it wrote the document but put other bytes on the disk.
class ManglingFile : public SettingsFile {
public:
    ManglingFile(GameState& state, Notifier* notifier,
                 std::function<QByteArray(const QByteArray&)> mangle)
        : SettingsFile(state, notifier), mMangle(std::move(mangle)) {}

protected:
    bool WriteBytes(QIODevice& out, const QByteArray& bytes) override {
        out.write(mMangle(bytes));
        return true;
    }

private:
    std::function<QByteArray(const QByteArray&)> mMangle;
};

// ---------------------------------------------------------------- unreadable files

class CorruptFile : public SettingsFileTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CorruptFile, IsKeptBesideAndTheGameStartsOnDefaults) {
    const QByteArray bytes(GetParam());
    WriteRaw(bytes);

    File.LoadConfig();

    EXPECT_EQ(ReadRaw(Path() + ".bad"), bytes);
    ASSERT_EQ(Notes.Messages.size(), 1);
    EXPECT_TRUE(Notes.Messages[0].contains("Velloran_config.xml.bad"));
    ExpectDefaults(State);
    // The run's values are saved into a fresh file; the kept one is not touched.
    State.BankRoll = 1500;
    EXPECT_TRUE(File.UnLoadConfig(StartChips));
    EXPECT_EQ(DiskText("BankRoll"), "1500");
    EXPECT_EQ(ReadRaw(Path() + ".bad"), bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptFile,
                         ::testing::Values("", "BankRoll=1000", "<root><BankRoll>5</root>",
                                           "<?xml version=\"1.0\"?>", "<!-- only a note -->",
                                           "<root>\xff\xfe</root>"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return TestNames::Words(info.param);
                         });

TEST_F(SettingsFileTest, CorruptFileThatCannotBeMovedAsideIsNeverSavedOver) {
    const QByteArray bytes("<root><BankRoll>25000</Bank");
    WriteRaw(bytes);
    GameState state;
    StuckFile file(state, &Notes);

    file.LoadConfig();
    ExpectDefaults(state);
    ASSERT_EQ(Notes.Messages.size(), 1);
    EXPECT_TRUE(Notes.Messages[0].contains("will not save over"));

    EXPECT_FALSE(file.UnLoadConfig(StartChips));
    EXPECT_EQ(Notes.Messages.last(), "Velloran_config.xml File writing error.");
    EXPECT_EQ(ReadRaw(Path()), bytes);
}

TEST_F(SettingsFileTest, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    const QByteArray broken[] = {"<root><BankRoll>4000</Bank", "<root>7000", "garbage"};
    const char* kept[] = {".bad", ".bad.1", ".bad.2"};
    for (int run = 0; run < 3; ++run) {
        WriteRaw(broken[run]);
        GameState state;
        RecordingNotifier notes;
        SettingsFile file(state, &notes);
        file.LoadConfig();
        ASSERT_EQ(notes.Messages.size(), 1);
        EXPECT_TRUE(notes.Messages[0].startsWith(
            QString("Velloran_config.xml could not be read and was kept as Velloran_config.xml") +
            kept[run] + "."))
            << notes.Messages[0].toStdString();
        EXPECT_TRUE(file.UnLoadConfig(StartChips));
    }
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(ReadRaw(Path() + kept[run]), broken[run]) << kept[run];
}

// ---------------------------------------------------------------- deep nesting

struct NestingCase {
    int Depth; // levels of elements, the document element counted
    bool Readable;
};

class NestedFile : public SettingsFileTest, public ::testing::WithParamInterface<NestingCase> {};

TEST_P(NestedFile, DeeperThanTheLimitIsKeptAsideAndTheCloseStillSaves) {
    // The money comes first, then an unknown element nested down to the depth.
    const int inner = GetParam().Depth - 1;
    QByteArray bytes = "<root><BankRoll>2500</BankRoll>";
    bytes += QByteArray("<a>").repeated(inner) + QByteArray("</a>").repeated(inner) + "</root>";
    WriteRaw(bytes);

    File.LoadConfig();
    if (GetParam().Readable) {
        EXPECT_EQ(State.BankRoll, 2500);
        EXPECT_TRUE(Notes.Messages.isEmpty());
    } else {
        ExpectDefaults(State);
        EXPECT_EQ(ReadRaw(Path() + ".bad"), bytes);
        ASSERT_EQ(Notes.Messages.size(), 1);
        EXPECT_TRUE(Notes.Messages[0].contains("kept as Velloran_config.xml.bad."));
    }
    State.BankRoll = 1800;
    EXPECT_TRUE(File.UnLoadConfig(StartChips));
    EXPECT_EQ(DiskText("BankRoll"), "1800");
}

INSTANTIATE_TEST_SUITE_P(Depths, NestedFile,
                         ::testing::Values(NestingCase{SettingsFile::MaxNesting, true},
                                           NestingCase{SettingsFile::MaxNesting + 1, false},
                                           NestingCase{5000, false}, NestingCase{100000, false}),
                         [](const auto& info) {
                             return "Depth" + std::to_string(info.param.Depth);
                         });

// ---------------------------------------------------------------- encodings

struct EncodingCase {
    const char* Name;
    const char* Declared;
    QStringConverter::Encoding Encoding;
    bool Bom;
};

class ForeignEncoding : public SettingsFileTest,
                        public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(ForeignEncoding, IsSavedAsUtf8ThatTheNextStartReadsAlike) {
    const EncodingCase& c = GetParam();
    const QString text = QString("<?xml version=\"1.0\" encoding=\"") + c.Declared +
                         "\"?>\n<root><BankRoll>2500</BankRoll><StdFont>Genève</StdFont></root>";
    QStringEncoder encode(c.Encoding, c.Bom ? QStringConverter::Flag::WriteBom
                                            : QStringConverter::Flag::Default);
    WriteRaw(encode(text));
    ASSERT_TRUE(File.LoadConfig());
    ASSERT_EQ(State.StdFont, "Genève");

    State.BankRoll = 3000;
    ASSERT_TRUE(File.UnLoadConfig(StartChips));
    EXPECT_TRUE(ReadRaw(Path()).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>"));

    // Two more runs: nothing is lost or garbled from one start to the next.
    for (int run = 0; run < 2; ++run) {
        GameState state;
        SettingsFile file(state, &Notes);
        EXPECT_TRUE(file.LoadConfig());
        EXPECT_EQ(state.BankRoll, 3000);
        EXPECT_EQ(state.StdFont, "Genève");
        EXPECT_TRUE(file.UnLoadConfig(StartChips));
    }
    EXPECT_TRUE(Notes.Messages.isEmpty()) << Notes.Messages.join(" | ").toStdString();
    EXPECT_FALSE(QFile::exists(Path() + ".bad"));
}

INSTANTIATE_TEST_SUITE_P(
    Declarations, ForeignEncoding,
    ::testing::Values(EncodingCase{"Latin1", "ISO-8859-1", QStringConverter::Latin1, false},
                      EncodingCase{"Utf16", "UTF-16", QStringConverter::Utf16LE, true},
                      EncodingCase{"Utf16BigEndian", "UTF-16", QStringConverter::Utf16BE, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------- reading the save back

struct ManglingCase {
    const char* Name;
    std::function<QByteArray(const QByteArray&)> Mangle;
};

class UnreadableSave : public SettingsFileTest,
                       public ::testing::WithParamInterface<ManglingCase> {};

TEST_P(UnreadableSave, IsNotCommittedAndReportsTheWritingError) {
    WriteRaw(QString("<root><BankRoll>700</BankRoll><StdFont>Genève</StdFont></root>").toUtf8());
    GameState state;
    ManglingFile file(state, &Notes, GetParam().Mangle);
    ExpectFailedSaveKeepsTheOldFile(file, state);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, UnreadableSave,
    ::testing::Values(
        ManglingCase{"CutShort", [](const QByteArray& b) { return b.left(b.size() - 9); }},
        ManglingCase{"Latin1Bytes",
                     [](const QByteArray& b) { return QString::fromUtf8(b).toLatin1(); }},
        ManglingCase{"OtherMoney",
                     [](const QByteArray& b) {
                         return QByteArray(b).replace("<BankRoll>5<", "<BankRoll>50<");
                     }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

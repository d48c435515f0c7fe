/*
 * Feeds the settings file reader and writer files the game did not write itself: damaged ones,
 * ones nested too deep, ones in other encodings, saves that a writer altered, and nodes that are
 * not regular files. Tests build on SettingsFileTest's temporary home, File, State and Notes, and
 * two subclasses override SettingsFile hooks to make moving a file aside fail or to change the
 * bytes written. Each case checks what LoadConfig leaves in the state, what it tells the notifier,
 * what is kept beside the settings path, and whether UnLoadConfig then saves or refuses.
 */
#include "SettingsFile.h"
#include "SettingsFileFixture.h"
#include "TestNames.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Files the game did not write the way it writes them: broken, hostile or foreign.
namespace {

// An unreadable file that cannot be moved out of the way, as on a folder without the rights.
class StuckFile : public SettingsFile {
public:
    using SettingsFile::SettingsFile;

protected:
    // Refuses every move, so an unreadable file has to stay where it is.
    bool KeepAside(const QString&, const QString&) override { return false; }
};

// A writer that says it wrote the document but put other bytes on the disk.
class ManglingFile : public SettingsFile {
public:
    ManglingFile(GameState& state, Notifier* notifier,
                 std::function<QByteArray(const QByteArray&)> mangle)
        : SettingsFile(state, notifier), mMangle(std::move(mangle)) {}

protected:
    // Reports success whatever was written, so a bad save can only be caught by what follows the
    // write.
    bool WriteBytes(QIODevice& out, const QByteArray& bytes) override {
        out.write(mMangle(bytes));
        return true;
    }

private:
    std::function<QByteArray(const QByteArray&)> mMangle;
};

// ---------------------------------------------------------------- unreadable files

class CorruptFile : public SettingsFileTest, public ::testing::WithParamInterface<const char*> {};

// The damaged bytes are kept byte for byte under .bad, one message names that file, and the state
// falls back to defaults. The close then saves 1500 into a fresh file and leaves the kept one as
// it was.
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

// When the damaged file cannot be moved, the load says it will not save over it, and the close
// refuses with a writing error and leaves the bytes on disk unchanged.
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

// Three runs, each with a fresh state and notifier, keep their damaged file as .bad, .bad.1 and
// .bad.2, so no earlier kept file is replaced. Each close saves a fresh file that the next run's
// WriteRaw overwrites.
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
    // One level for the document element plus one for each nested a element.
    int Depth; // levels of elements, the document element counted
    bool Readable;
};

class NestedFile : public SettingsFileTest, public ::testing::WithParamInterface<NestingCase> {};

TEST_P(NestedFile, DeeperThanTheLimitIsKeptAsideAndTheCloseStillSaves) {
    // The money comes first, then an unknown element nested down to the depth.
    const int inner = GetParam().Depth - 1;
    QByteArray bytes = "<root><BankRoll>2500</BankRoll>";
    // For a depth of 3 this writes <root><BankRoll>2500</BankRoll><a><a></a></a></root>.
    bytes += QByteArray("<a>").repeated(inner) + QByteArray("</a>").repeated(inner) + "</root>";
    WriteRaw(bytes);

    File.LoadConfig();
    // At MaxNesting the money is read. One level deeper, the whole file counts as unreadable and
    // is kept aside, and either way the close saves 1800.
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

// Takes the limit, one past it, and two depths far beyond it.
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

// The declaration names the encoding, and the accented letter in the font name would show any
// wrong decoding. After one load and save the file must start with a UTF-8 declaration, and two
// more full runs must read the same money and font with no message and no .bad file.
TEST_P(ForeignEncoding, IsSavedAsUtf8ThatTheNextStartReadsAlike) {
    const EncodingCase& c = GetParam();
    const QString text = QString("<?xml version=\"1.0\" encoding=\"") + c.Declared +
                         "\"?>\n<root><BankRoll>2500</BankRoll><StdFont>Genève</StdFont></root>";
    // The UTF-16 cases carry a byte-order mark so both byte orders can be told apart; Latin-1 has
    // none.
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
    // The old file on disk has 700 in it and a non-ASCII font name, so a failed save must leave
    // exactly these bytes.
    WriteRaw(QString("<root><BankRoll>700</BankRoll><StdFont>Genève</StdFont></root>").toUtf8());
    GameState state;
    ManglingFile file(state, &Notes, GetParam().Mangle);
    ExpectFailedSaveKeepsTheOldFile(file, state);
}

// CutShort drops the last 9 bytes; Latin1Bytes re-encodes the text so the accented letter no
// longer reads back as written; OtherMoney turns a bankroll written as 5 into 50, leaving a
// well-formed document with other money. It alters nothing if that exact text is not there.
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

// ---------------------------------------------------------------- what is not a file

// What stat tells of a node: a node put in its place would differ.
struct NodeId {
    dev_t Device;
    ino_t Inode;
    mode_t Mode;
    dev_t Names; // the device a device node stands for
    bool operator==(const NodeId&) const = default;
};

// Pass lstat to describe a symbolic link itself, or stat to describe what it points to. A failing
// call is reported but still returns the zeroed fields.
NodeId Id(const QString& path, int (*look)(const char*, struct stat*)) {
    struct stat st {};
    EXPECT_EQ(look(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return {st.st_dev, st.st_ino, st.st_mode, st.st_rdev};
}

struct NodeCase {
    const char* Name;
    // Makes the node at the path; false when this machine does not allow it.
    bool (*MakeNode)(const QString& path);
    bool Linked; // the settings path is a symbolic link to the node
};

bool Fifo(const QString& path) {
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}
bool Folder(const QString& path) {
    return QDir().mkpath(path);
}
// A copy of the null device of our own: the real /dev is never touched.
bool NullDevice(const QString& path) {
    // Making a character device commonly needs privileges; a false return makes the test skip
    // instead of fail.
    return mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

class NotAFile : public SettingsFileTest, public ::testing::WithParamInterface<NodeCase> {};

// The node sits at the settings path itself, or in scratch with a symbolic link at the settings
// path. Load and close must both fail with exactly the two messages, the link and its target keep
// their identity, and neither folder gains an entry.
TEST_P(NotAFile, IsNeverSavedOverAndTheCloseSaysSo) {
    const NodeCase& c = GetParam();
    const QString scratch = Home.path() + "/scratch";
    ASSERT_TRUE(QDir().mkpath(scratch));
    ASSERT_TRUE(QDir().mkpath(Folder()));
    const QString node = c.Linked ? scratch + "/node" : Path();
    if (!c.MakeNode(node)) {
        GTEST_SKIP() << "this machine lets no such node be made here: " << std::strerror(errno);
    }
    if (c.Linked) {
        ASSERT_TRUE(QFile::link(node, Path()));
    }
    const NodeId settingsPath = Id(Path(), lstat);
    const NodeId target = Id(Path(), stat);

    EXPECT_FALSE(File.LoadConfig());
    ExpectDefaults(State);
    State.BankRoll = 5;
    EXPECT_FALSE(File.UnLoadConfig(StartChips));

    EXPECT_EQ(Notes.Messages, QStringList({"Velloran_config.xml file handle error.",
                                           "Velloran_config.xml File writing error."}));
    EXPECT_EQ(Id(Path(), lstat), settingsPath);
    EXPECT_EQ(Id(Path(), stat), target);
    // Hidden and System are included so hidden leftovers, special files and broken links would
    // also be listed.
    const auto names = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    EXPECT_EQ(QDir(Folder()).entryList(names), QStringList{"Velloran_config.xml"});
    EXPECT_EQ(QDir(scratch).entryList(names), c.Linked ? QStringList{"node"} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Nodes, NotAFile,
                         ::testing::Values(NodeCase{"Fifo", Fifo, false},
                                           NodeCase{"LinkToFifo", Fifo, true},
                                           NodeCase{"LinkToDevice", NullDevice, true},
                                           NodeCase{"LinkToFolder", Folder, true},
                                           NodeCase{"Folder", Folder, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A link to a regular file is read and saved through. Afterwards the link still points to the same
// file, and that file holds the new 5000.
TEST_F(SettingsFileTest, LinkToARegularFileIsSavedThroughTheLink) {
    const QString real = Home.path() + "/elsewhere/mine.xml";
    ASSERT_TRUE(QDir().mkpath(Home.path() + "/elsewhere"));
    ASSERT_TRUE(QDir().mkpath(Folder()));
    {
        QFile file(real);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<root><BankRoll>4321</BankRoll></root>");
    }
    ASSERT_TRUE(QFile::link(real, Path()));

    ASSERT_TRUE(File.LoadConfig());
    EXPECT_EQ(State.BankRoll, 4321);
    State.BankRoll = 5000;
    EXPECT_TRUE(File.UnLoadConfig(StartChips));

    EXPECT_EQ(QFileInfo(Path()).symLinkTarget(), real);
    EXPECT_EQ(DiskText("BankRoll"), "5000");
    EXPECT_TRUE(Notes.Messages.isEmpty());
}

} // namespace

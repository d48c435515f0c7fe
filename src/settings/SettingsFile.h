#pragma once

#include "GameState.h"
#include "Notifier.h"

#include <QByteArray>
#include <QDomDocument>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <array>

// The settings file Velloran_config.xml: read once when the main window opens, written once when
// it closes. The document read at start is the state's settings document: it stays in memory and
// is written back with the known keys' texts replaced, so unknown elements and the element order
// survive. Runs without widgets; messages go through the attached notifier.
class SettingsFile {
public:
    using PresetChipTexts = std::array<QString, 5>;

    static const QString FileName;
    static const QString HandleErrorText;
    static const QString WritingErrorText;
    // The file has two levels; a document nested deeper than this is taken as unreadable, so
    // no hostile file can make the start crawl or the recursive writer overflow at the close.
    static constexpr int MaxNesting = 16;

    explicit SettingsFile(GameState& state, Notifier* notifier = nullptr);
    virtual ~SettingsFile() = default;
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // The one instance, bound to CalcsModule::Shared().
    static SettingsFile& Shared();
    void AttachNotifier(Notifier* notifier); // nullptr: say nothing

    // The user's application-support folder + "/Velloran"; empty when the platform has none.
    static QString FolderPath();
    static QString FilePath();

    // Makes sure the file exists and feeds its values into the state. Whatever goes wrong, the
    // state ends with the file's values or the defaults (bankroll 1000), never a half of each.
    // True when the file on disk was read.
    bool LoadConfig();
    // Writes the state back through the loaded document. The five texts are the preset chip
    // fields; each becomes its chip's amount, at least 1, in the state too. The old file stays
    // intact until the new one is complete. True when the file was written.
    bool UnLoadConfig(const PresetChipTexts& presetChipTexts);

    // The text of the first element of that name under the document element (its first text
    // child), or "" when there is none.
    static QString Xlocate(const QDomDocument& doc, const QString& key);
    // Sets that element's text to the text read as a number; a key the document lacks is
    // appended, so nothing set during the run is silently dropped.
    static void XUpdate(QDomDocument& doc, const QString& key, const QString& text);
    // A document holding the 36 keys in file order with the texts of a new file.
    static QDomDocument DefaultDocument();
    // Whether the loader takes the file at the path as it stands; one it cannot read is kept
    // aside and a new one written in its place.
    static bool ReadsAsSettings(const QString& path);

protected:
    // Puts the document's bytes on the device; they are read back before the file is replaced.
    virtual bool WriteBytes(QIODevice& out, const QByteArray& bytes);
    // Moves an unreadable file to where it is kept.
    virtual bool KeepAside(const QString& path, const QString& keptPath);
    // Puts the bytes the file still buffers on the disk; false when the disk refused them.
    virtual bool Flush(QFileDevice& file);

private:
    enum class ReadResult { Read, Missing, NotAFile, Unreadable };

    static ReadResult ReadFile(const QString& path, QDomDocument& doc);
    static ReadResult ReadBytes(const QByteArray& bytes, QDomDocument& doc);
    bool WriteFile(QDomDocument& doc, const QString& path);
    // Where an unreadable file is kept: ".bad" beside it, then ".bad.1", ".bad.2", ...
    static QString KeptCopyPath(int number);
    // The first of them that is free: a kept copy is never replaced.
    static QString FreeKeptCopyPath();
    void ApplyDocument(const QDomDocument& doc);
    void UseDefaults();
    void Tell(const QString& text);

    GameState& mState;
    Notifier* mNotifier; // nullptr: say nothing
    QDomDocument mDoc;
    // Set when an unreadable file could not be moved aside: saving over it would lose it.
    bool mKeepFileOnDisk = false;
};

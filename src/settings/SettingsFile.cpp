#include "SettingsFile.h"

#include "CalcsModule.h"
#include "MessageText.h"
#include "SettingsKeys.h"

#include <QBuffer>
#include <QDir>
#include <QDomElement>
#include <QDomProcessingInstruction>
#include <QDomText>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>

using MessageText::CR;

namespace {

int32_t Number(const QString& text) {
    return CalcsModule::LeadingNumber(text);
}

QDomElement KeyElement(const QDomDocument& doc, const QString& key) {
    return doc.documentElement().firstChildElement(key);
}

// The first text child, so a comment in front of the value does not hide it.
QDomText FirstText(const QDomElement& element) {
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText())
            return n.toText();
    }
    return {};
}

void SetKeyText(QDomDocument& doc, const QString& key, const QString& text) {
    QDomElement root = doc.documentElement();
    QDomElement element = root.firstChildElement(key);
    if (element.isNull()) {
        element = doc.createElement(key);
        root.appendChild(element);
    }
    QDomText value = FirstText(element);
    if (value.isNull())
        element.appendChild(doc.createTextNode(text));
    else
        value.setData(text);
}

QString Flag(bool on) {
    return on ? "1" : "0";
}

// Stops at the first element past the limit, so even a huge hostile file is turned away at once.
// Errors are left to the document reader.
bool NestedWithin(const QByteArray& bytes, int limit) {
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > limit)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

// The writer puts out UTF-8 whatever the loaded file declared; an old declaration of another
// encoding would make the saved file unreadable or garble its text at every save.
void UseFreshDeclaration(QDomDocument& doc) {
    QDomNode node = doc.firstChild();
    while (!node.isNull()) {
        const QDomNode next = node.nextSibling();
        if (node.isProcessingInstruction() && node.toProcessingInstruction().target() == "xml")
            doc.removeChild(node);
        node = next;
    }
    doc.insertBefore(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""),
                     doc.firstChild());
}

bool SameKeyTexts(const QDomDocument& a, const QDomDocument& b) {
    for (const SettingsKey& key : SettingsKeys::Table()) {
        if (SettingsFile::Xlocate(a, key.Name) != SettingsFile::Xlocate(b, key.Name))
            return false;
    }
    return true;
}

} // namespace

const QString SettingsFile::FileName = "Velloran_config.xml";
const QString SettingsFile::HandleErrorText = "Velloran_config.xml file handle error.";
const QString SettingsFile::WritingErrorText = "Velloran_config.xml File writing error.";

SettingsFile::SettingsFile(GameState& state, Notifier* notifier)
    : mState(state), mNotifier(notifier) {
}

SettingsFile& SettingsFile::Shared() {
    static SettingsFile file(CalcsModule::Shared());
    return file;
}

void SettingsFile::AttachNotifier(Notifier* notifier) {
    mNotifier = notifier;
}

QString SettingsFile::FolderPath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + "/Velloran";
}

QString SettingsFile::FilePath() {
    const QString folder = FolderPath();
    return folder.isEmpty() ? QString() : folder + "/" + FileName;
}

QString SettingsFile::KeptCopyPath(int number) {
    const QString file = FilePath();
    if (file.isEmpty())
        return {};
    return number == 0 ? file + ".bad" : file + ".bad." + QString::number(number);
}

QString SettingsFile::FreeKeptCopyPath() {
    int number = 0;
    while (QFileInfo::exists(KeptCopyPath(number)))
        ++number;
    return KeptCopyPath(number);
}

bool SettingsFile::LoadConfig() {
    mKeepFileOnDisk = false;
    const QString folder = FolderPath();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        Tell(HandleErrorText);
        UseDefaults();
        return false;
    }
    const QString path = FilePath();

    QDomDocument doc;
    bool told = false;
    switch (ReadFile(path, doc)) {
    case ReadResult::Read:
        mDoc = doc;
        ApplyDocument(mDoc);
        return true;
    case ReadResult::NotAFile:
        Tell(HandleErrorText);
        UseDefaults();
        return false;
    case ReadResult::Unreadable: {
        // The player's data is kept beside, never replaced by defaults; nor is an earlier copy.
        const QString kept = FreeKeptCopyPath();
        if (!KeepAside(path, kept)) {
            Tell(FileName + " could not be read." + CR +
                 "The game starts with the default settings and will not save over that file.");
            mKeepFileOnDisk = true;
            UseDefaults();
            return false;
        }
        Tell(FileName + " could not be read and was kept as " + QFileInfo(kept).fileName() + "." +
             CR + "The game starts with the default settings.");
        told = true;
        break;
    }
    case ReadResult::Missing:
        break;
    }

    // A new file is written with the defaults and then read back like any other.
    QDomDocument fresh = DefaultDocument();
    if (!WriteFile(fresh, path) || ReadFile(path, doc) != ReadResult::Read) {
        if (!told)
            Tell(HandleErrorText);
        UseDefaults();
        return false;
    }
    mDoc = doc;
    ApplyDocument(mDoc);
    return true;
}

bool SettingsFile::UnLoadConfig(const PresetChipTexts& presetChipTexts) {
    // Nothing was loaded: writing the start values would replace the player's money with 0.
    if (mDoc.isNull())
        return false;

    for (std::size_t i = 0; i < presetChipTexts.size(); ++i)
        mState.*SettingsKeys::PresetChips()[i] = std::max(Number(presetChipTexts[i]), 1);

    for (const SettingsKey& key : SettingsKeys::Table()) {
        switch (key.WriteRule) {
        case SettingsKey::Write::Decimal:
        case SettingsKey::Write::PresetChip:
            XUpdate(mDoc, key.Name, QString::number(mState.*key.Number));
            break;
        case SettingsKey::Write::FreeOdds:
            XUpdate(mDoc, key.Name,
                    mState.StdOdds ? QString("0") : QString::number(mState.FreeOddsLimit));
            break;
        case SettingsKey::Write::Flag:
            XUpdate(mDoc, key.Name, Flag(mState.*key.Flag));
            break;
        case SettingsKey::Write::Kept:
            // Only a font key the file lacks is written: with the font this run used.
            if (KeyElement(mDoc, key.Name).isNull())
                SetKeyText(mDoc, key.Name, key.Text ? mState.*key.Text : QString(key.NewText));
            break;
        }
    }

    const QString folder = FolderPath();
    if (mKeepFileOnDisk || folder.isEmpty() || !QDir().mkpath(folder) ||
        !WriteFile(mDoc, FilePath())) {
        Tell(WritingErrorText);
        return false;
    }
    return true;
}

QString SettingsFile::Xlocate(const QDomDocument& doc, const QString& key) {
    const QDomElement element = KeyElement(doc, key);
    if (element.isNull())
        return {};
    const QDomText value = FirstText(element);
    return value.isNull() ? QString() : value.data();
}

void SettingsFile::XUpdate(QDomDocument& doc, const QString& key, const QString& text) {
    if (doc.documentElement().isNull())
        return;
    SetKeyText(doc, key, QString::number(Number(text)));
}

QDomDocument SettingsFile::DefaultDocument() {
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"UTF-8\""));
    QDomElement root = doc.createElement("root");
    doc.appendChild(root);
    for (const SettingsKey& key : SettingsKeys::Table()) {
        QDomElement element = doc.createElement(key.Name);
        element.appendChild(doc.createTextNode(key.NewText));
        root.appendChild(element);
    }
    return doc;
}

bool SettingsFile::WriteBytes(QIODevice& out, const QByteArray& bytes) {
    return out.write(bytes) == bytes.size();
}

bool SettingsFile::KeepAside(const QString& path, const QString& keptPath) {
    return QFile::rename(path, keptPath);
}

bool SettingsFile::Flush(QFileDevice& file) {
    return file.flush();
}

bool SettingsFile::ReadsAsSettings(const QString& path) {
    QDomDocument doc;
    return ReadFile(path, doc) == ReadResult::Read;
}

SettingsFile::ReadResult SettingsFile::ReadFile(const QString& path, QDomDocument& doc) {
    const QFileInfo info(path);
    if (!info.exists())
        return ReadResult::Missing;
    if (!info.isFile())
        return ReadResult::NotAFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    return ReadBytes(file.readAll(), doc);
}

SettingsFile::ReadResult SettingsFile::ReadBytes(const QByteArray& bytes, QDomDocument& doc) {
    QDomDocument read;
    if (!NestedWithin(bytes, MaxNesting) || !read.setContent(bytes) ||
        read.documentElement().isNull())
        return ReadResult::Unreadable;
    doc = read;
    return ReadResult::Read;
}

bool SettingsFile::WriteFile(QDomDocument& doc, const QString& path) {
    // Only a regular file is saved over, never a device, a pipe or a folder in its place.
    const QFileInfo target(path);
    const bool existed = target.exists();
    if (existed && !target.isFile())
        return false;

    UseFreshDeclaration(doc);
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    if (!WriteBytes(written, doc.toByteArray(2)))
        return false;
    // Only bytes that read back to the same values replace the player's file.
    QDomDocument readBack;
    if (ReadBytes(written.data(), readBack) != ReadResult::Read || !SameKeyTexts(doc, readBack))
        return false;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A full disk takes the bytes into the buffer and refuses them at the flush; the commit's own
    // flush would not stop the empty file from replacing the player's.
    if (file.write(written.data()) != written.data().size() || !Flush(file) ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        file.commit(); // cancelled: removes the temporary file, keeps the old one
        return false;
    }
    if (!file.commit())
        return false;
    // The disk must hold what was written; a file that this save made and the disk spoilt goes,
    // so no empty one is left.
    QFile saved(path);
    if (saved.open(QIODevice::ReadOnly) && saved.readAll() == written.data())
        return true;
    saved.close();
    if (!existed)
        QFile::remove(path);
    return false;
}

void SettingsFile::ApplyDocument(const QDomDocument& doc) {
    for (const SettingsKey& key : SettingsKeys::Table()) {
        const QString text = Xlocate(doc, key.Name);
        switch (key.ReadRule) {
        case SettingsKey::Read::Number:
            if (!text.isEmpty())
                mState.*key.Number = Number(text);
            break;
        case SettingsKey::Read::NumberElseFive:
            mState.*key.Number = text.isEmpty() ? 5 : Number(text);
            break;
        case SettingsKey::Read::NumberAlways:
            mState.*key.Number = Number(text);
            break;
        case SettingsKey::Read::Text:
            if (!text.isEmpty())
                mState.*key.Text = text;
            break;
        case SettingsKey::Read::Unused:
            break;
        case SettingsKey::Read::TrueUnlessZero:
            mState.*key.Flag = text != "0";
            break;
        case SettingsKey::Read::FalseUnlessOne:
            mState.*key.Flag = text == "1";
            break;
        }
    }
}

void SettingsFile::UseDefaults() {
    mDoc = DefaultDocument();
    ApplyDocument(mDoc);
}

void SettingsFile::Tell(const QString& text) {
    if (mNotifier)
        mNotifier->ShowMessage(text);
}

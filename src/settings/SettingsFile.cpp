#include "SettingsFile.h"

#include "CalcsModule.h"
#include "SettingsKeys.h"

#include <QDir>
#include <QDomElement>
#include <QDomText>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QChar CR(13);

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

} // namespace

const QString SettingsFile::FileName = "Velloran_config.xml";
const QString SettingsFile::HandleErrorText = "Velloran_config.xml file handle error.";
const QString SettingsFile::WritingErrorText = "Velloran_config.xml File writing error.";

SettingsFile::SettingsFile(GameState& state, Notifier* notifier)
    : mState(state), mNotifier(notifier ? notifier : &mSilent) {
}

SettingsFile& SettingsFile::Shared() {
    static SettingsFile file(CalcsModule::Shared());
    return file;
}

void SettingsFile::AttachNotifier(Notifier* notifier) {
    mNotifier = notifier ? notifier : &mSilent;
}

QString SettingsFile::FolderPath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + "/Velloran";
}

QString SettingsFile::FilePath() {
    const QString folder = FolderPath();
    return folder.isEmpty() ? QString() : folder + "/" + FileName;
}

QString SettingsFile::BadFilePath() {
    const QString file = FilePath();
    return file.isEmpty() ? QString() : file + ".bad";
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
    case ReadResult::Unreadable:
        // The player's data is kept beside, never replaced by defaults.
        QFile::remove(BadFilePath());
        if (!QFile::rename(path, BadFilePath())) {
            Tell(FileName + " could not be read." + CR +
                 "The game starts with the default settings and will not save over that file.");
            mKeepFileOnDisk = true;
            UseDefaults();
            return false;
        }
        Tell(FileName + " could not be read and was kept as " + FileName + ".bad." + CR +
             "The game starts with the default settings.");
        told = true;
        break;
    case ReadResult::Missing:
        break;
    }

    // A new file is written with the defaults and then read back like any other.
    if (!WriteFile(DefaultDocument(), path) || ReadFile(path, doc) != ReadResult::Read) {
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

SettingsFile::ReadResult SettingsFile::ReadFile(const QString& path, QDomDocument& doc) const {
    const QFileInfo info(path);
    if (!info.exists())
        return ReadResult::Missing;
    if (!info.isFile())
        return ReadResult::NotAFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Unreadable;
    QDomDocument read;
    if (!read.setContent(&file) || read.documentElement().isNull())
        return ReadResult::Unreadable;
    doc = read;
    return ReadResult::Read;
}

bool SettingsFile::WriteFile(const QDomDocument& doc, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!WriteBytes(file, doc.toByteArray(2))) {
        file.cancelWriting();
        file.commit(); // cancelled: removes the temporary file, keeps the old one
        return false;
    }
    return file.commit();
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
    mNotifier->ShowMessage(text);
}

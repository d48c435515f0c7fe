#pragma once

#include "DataHomeFixture.h"
#include "RecordingNotifier.h"
#include "SettingsFile.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>

#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

inline const SettingsFile::PresetChipTexts StartChips{"10", "20", "30", "50", "60"};

// The settings file of a game, in a data folder of the test's own.
class SettingsFileTest : public DataHomeFixture {
protected:
    QString Folder() const { return Home.path() + "/Velloran"; }
    QString Path() const { return Folder() + "/Velloran_config.xml"; }

    void WriteRaw(const QByteArray& bytes) const {
        ASSERT_TRUE(QDir().mkpath(Folder()));
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadRaw(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A file of the new texts with some keys changed; a null text leaves the key out.
    void WriteKeys(const std::vector<std::pair<const char*, std::optional<QString>>>& changes) {
        QDomDocument doc = SettingsFile::DefaultDocument();
        QDomElement root = doc.documentElement();
        for (const auto& [key, text] : changes) {
            QDomElement element = root.firstChildElement(key);
            if (!text) {
                root.removeChild(element);
                continue;
            }
            while (element.hasChildNodes())
                element.removeChild(element.firstChild());
            if (!text->isEmpty())
                element.appendChild(doc.createTextNode(*text));
        }
        WriteRaw(doc.toByteArray());
    }
    // The elements under the document element of the file on disk, as (name, text) pairs.
    std::vector<std::pair<QString, QString>> Elements() const {
        QDomDocument doc;
        EXPECT_TRUE(doc.setContent(ReadRaw(Path())));
        std::vector<std::pair<QString, QString>> out;
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull();
             e = e.nextSiblingElement())
            out.emplace_back(e.tagName(), e.text());
        return out;
    }
    QString DiskText(const char* key) const {
        QDomDocument doc;
        EXPECT_TRUE(doc.setContent(ReadRaw(Path())));
        return SettingsFile::Xlocate(doc, key);
    }

    // A save of a changed game through a file that cannot write: the player is told, and the
    // folder holds the settings file as it was and nothing else.
    void ExpectFailedSaveKeepsTheOldFile(SettingsFile& file, GameState& state) {
        const QByteArray before = ReadRaw(Path());
        ASSERT_TRUE(file.LoadConfig());
        state.BankRoll = 5;

        EXPECT_FALSE(file.UnLoadConfig(StartChips));
        EXPECT_EQ(Notes.Messages, QStringList{"Velloran_config.xml File writing error."});
        EXPECT_EQ(ReadRaw(Path()), before);
        EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Velloran_config.xml"})
            << "no half-written file is left behind";
    }

    GameState State;
    RecordingNotifier Notes;
    SettingsFile File{State, &Notes};
};

inline void ExpectDefaults(const GameState& s) {
    EXPECT_EQ(s.BankRoll, 1000);
    EXPECT_EQ(s.Winnings, 0);
    EXPECT_EQ(s.Losses, 0);
    for (int32_t v :
         {s.Preset1Amt, s.Preset2Amt, s.Preset3_4Amt, s.Preset3_5Amt, s.Preset3_6Amt,
          s.Preset3_8Amt, s.Preset3_9Amt, s.Preset3_10Amt, s.Preset4_4Amt, s.Preset4_6Amt,
          s.Preset4_8Amt, s.Preset4_10Amt, s.Preset5_1Amt, s.Preset5_2Amt, s.Preset5_3Amt,
          s.Preset5_4Amt, s.Preset5_5Amt, s.Preset5_6Amt, s.Preset5_7Amt})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(std::vector<int32_t>({s.PAmt1, s.PAmt2, s.PAmt3, s.PAmt4, s.PAmt5}),
              std::vector<int32_t>({10, 20, 30, 50, 60}));
    EXPECT_EQ(s.RollSpeed, 5);
    EXPECT_TRUE(s.StdOdds);
    EXPECT_EQ(s.FreeOddsLimit, 0);
    EXPECT_FALSE(s.ComeBetOddsOn);
    EXPECT_TRUE(s.PutBuyAuto);
    EXPECT_TRUE(s.ComeOutDropPlace);
    EXPECT_EQ(s.ComeBetOddsX, 0);
    EXPECT_EQ(s.StdFont, "System");
}

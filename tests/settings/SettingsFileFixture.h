#pragma once

#include "RecordingNotifier.h"
#include "SettingsFile.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

inline const SettingsFile::PresetChipTexts StartChips{"10", "20", "30", "50", "60"};

// The application-support folder points into a fresh temporary folder for each test.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Home.isValid());
        mOldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", Home.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", mOldDataHome); }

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

    QTemporaryDir Home;
    GameState State;
    RecordingNotifier Notes;
    SettingsFile File{State, &Notes};

private:
    QByteArray mOldDataHome;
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

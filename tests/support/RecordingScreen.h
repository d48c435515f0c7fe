/*
 * Stands in for the game screen: each call the rules make is recorded in public fields and nothing
 * is drawn, so a test can compare the fields with what it expects. Messages, log lines, sounds,
 * chip flights and redraws are also appended to Events, which gives one ordered timeline across
 * those kinds. Status text, statistics, the placard, winner flashes and UpdateNow are not in that
 * timeline. The fields only grow, and a test reads them once the rules have run.
 */
#pragma once

#include "GameScreen.h"
#include "QtPrinters.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// A screen that remembers what the rules asked of it, in order.
class RecordingScreen : public GameScreen {
public:
    // One chip flight to the rail or the house. Only whether the chip image was non-null is kept,
    // not the image itself. The defaulted equality lets a test compare the whole Flights vector
    // with an expected list.
    struct Flight {
        bool ToHouse = false;
        int32_t X = 0;
        int32_t Y = 0;
        bool HadChip = false;
        bool operator==(const Flight&) const = default;
    };
    struct FlashFrame {
        int32_t X = 0;
        int32_t Y = 0;
        bool Lit = false;
        bool operator==(const FlashFrame&) const = default;
    };

    QStringList Log; // newest last, as they were prepended
    QString Status;
    QStringList Messages; // modal boxes
    QStringList Sounds;   // file names of the sounds played
    std::vector<Flight> Flights;
    std::vector<FlashFrame> Flashes;
    std::vector<FlightPath::Frames> ChipPaths;
    std::vector<StatsFigures> Stats;
    bool PlacardVisible = false;
    bool ComeOddsOn = false;
    // Counts SelectComeBetOdds calls, repeats included, so a test can tell one call with false
    // apart from no call, since ComeOddsOn reads false either way.
    int PlacardSelections = 0;
    bool ComeOddsButtonVisible = false;
    int Redraws = 0;
    int Updates = 0;
    // A coarse timeline: "log:<line>", "message:<text>", "sound:<file>", "house:<x>,<y>",
    // "rail:<x>,<y>", "fly:<frames>", "redraw".
    QStringList Events;

    void LogPrepended(const QString& message) override {
        Log << message;
        Events << "log:" + message;
    }
    void SetStatusText(const QString& text) override { Status = text; }
    void ShowStatistics(const StatsFigures& figures) override { Stats.push_back(figures); }
    void ShowMessage(const QString& text) override {
        Messages << text;
        Events << "message:" + text;
    }
    void SetComeOddsPlacardVisible(bool visible) override { PlacardVisible = visible; }
    void SelectComeBetOdds(bool on) override {
        ComeOddsOn = on;
        ++PlacardSelections;
    }
    void SetComeOddsButtonVisible(bool visible) override { ComeOddsButtonVisible = visible; }
    void PlaySound(SoundClip& sound) override {
        Sounds << sound.FileName();
        Events << "sound:" + sound.FileName();
    }
    void FlyChipToRail(const QImage& chip, int32_t x, int32_t y) override {
        Flights.push_back({false, x, y, !chip.isNull()});
        Events << QString("rail:%1,%2").arg(x).arg(y);
    }
    void FlyChipToHouse(const QImage& chip, int32_t x, int32_t y) override {
        Flights.push_back({true, x, y, !chip.isNull()});
        Events << QString("house:%1,%2").arg(x).arg(y);
    }
    void FlyChip(const QImage& chip, const FlightPath::Frames& frames) override {
        ChipPaths.push_back(frames);
        // For example, a path of 12 frames with a null chip is logged as "fly:12:empty", and with
        // a drawn chip as "fly:12".
        Events << QString("fly:%1").arg(frames.size()) + (chip.isNull() ? ":empty" : "");
    }
    void ShowWinnerFrame(const QImage&, int32_t x, int32_t y, bool lit) override {
        Flashes.push_back({x, y, lit});
    }
    // Ignores the amount and gives every amount the same filled 44 by 44 image, so a chip handed
    // on from here is non-null.
    QImage ChipFace(int32_t) override {
        QImage face(44, 44, QImage::Format_ARGB32);
        face.fill(Qt::red);
        return face;
    }
    void RedrawTable() override {
        ++Redraws;
        Events << "redraw";
    }
    // Only counted: UpdateNow never shows up in Events.
    void UpdateNow() override { ++Updates; }
};

#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

// The signals a desktop ends a program with: TERM (a shutdown, a `kill`), HUP (its terminal
// closed) and INT (Ctrl+C). While an object of this class lives, they no longer end the process
// at once: each is handed to the event loop, which says so through Arrived. The handler only
// writes the signal's number to a socket pair whose other end the loop watches, so no toolkit
// code ever runs inside it. One object at a time; its end brings back the handlers it found.
class EndSignals : public QObject {
    Q_OBJECT

public:
    static constexpr std::array<int, 3> Handled{SIGTERM, SIGHUP, SIGINT};

    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

signals:
    // On the thread the object lives on, once per signal received.
    void Arrived(int signalNumber);

private:
    static void Handle(int signalNumber);
    void ReadArrived();

    QSocketNotifier* mNotifier = nullptr;
    std::array<struct sigaction, Handled.size()> mFormer{};
};

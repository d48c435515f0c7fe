#pragma once

#include <QObject>

#include <array>
#include <csignal>

// The signals a desktop ends a program with: TERM (a shutdown, a `kill`), HUP (its terminal
// closed) and INT (Ctrl+C). Until the first object of this class is made they end the process
// as by default: a start that has taken nothing has nothing to save, and one stuck on a display
// that never answers must still be ended. The first object hands each of them to a socket pair
// for the rest of the process, so none ends the game at once from then on, however late it
// comes; one that was ignored when the program started (`nohup`, a background job) stays
// ignored. The handler only sends the signal's number, so no toolkit code ever runs inside it.
// While an object lives, the event loop reads the pair and says so through Arrived; what came
// between two objects waits there for the next. One object at a time.
class EndSignals : public QObject {
    Q_OBJECT

public:
    static constexpr std::array<int, 3> Handled{SIGTERM, SIGHUP, SIGINT};

    // Signals that come once the object is gone wait in the pair for the next one, or for nobody.
    explicit EndSignals(QObject* parent = nullptr);
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

signals:
    // On the thread the object lives on, once per signal received.
    void Arrived(int signalNumber);

private:
    // Idempotent; without a socket pair the signals keep ending the process as they always did.
    static void TakeOver();
    static void Handle(int signalNumber);
    void ReadArrived();
};

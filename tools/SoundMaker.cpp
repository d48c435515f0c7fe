/*
 * Makes the game's audio. Spoken dice calls come from an external espeak-ng process and are
 * trimmed and normalized; a cash-register sound is synthesized from filtered noise and sine
 * partials. A fixed table maps each sound file name to its words. MakeCalls walks
 * MediaFiles::Sounds, skips names that have no words and writes one WAV per call into the audio
 * directory. Cash needs no process and returns its samples in memory.
 */
#include "SoundMaker.h"

#include "MediaFiles.h"

#include <QProcess>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

const std::map<QString, QString>& Calls() {
    static const std::map<QString, QString> calls{
        {"2Craps2.wav", "Craps! Aces, two craps two!"},
        {"3Craps3.wav", "Three craps three! Ace deuce!"},
        {"4Easy4.wav", "Four! Easy four!"},
        {"4Hard4.wav", "Four, the hard way!"},
        {"4WinnerEasy.wav", "Four, easy four, winner! Pay the line!"},
        {"4WinnerHard.wav", "Four, the hard way, winner! Pay the line!"},
        {"5Winner5.wav", "Five, winner five! Pay the line!"},
        {"6Easy6.wav", "Six! Easy six!"},
        {"6Hard6.wav", "Six, the hard way!"},
        {"6WinnerEasy.wav", "Six, easy six, winner!"},
        {"6WinnerHard.wav", "Six, the hard way, winner!"},
        {"7FLW7.wav", "Seven! Front line winner!"},
        {"7Out.wav", "Seven out, line away!"},
        {"8Easy8.wav", "Eight! Easy eight!"},
        {"8Hard8.wav", "Eight, the hard way!"},
        {"8WinnerEasy.wav", "Eight, easy eight, winner!"},
        {"8WinnerHard.wav", "Eight, the hard way, winner!"},
        {"9Winner9.wav", "Nine, winner nine! Pay the line!"},
        {"10Easy10.wav", "Ten! Easy ten!"},
        {"10Hard10.wav", "Ten, the hard way!"},
        {"10WinnerEasy.wav", "Ten, easy ten, winner! Pay the line!"},
        {"10WinnerHard.wav", "Ten, the hard way, winner! Pay the line!"},
        {"11Yo11.wav", "Yo eleven! Yo!"},
        {"12Craps12.wav", "Twelve craps, midnight!"},
        {"Five.wav", "Five! No field five!"},
        {"Nine.wav", "Nine! Centre field nine!"},
    };
    return calls;
}

// Louder and without the dead air espeak-ng leaves around the words.
void Finish(WavFile& wav) {
    auto& s = wav.Samples;
    // A sample counts as sound when its magnitude exceeds 300; anything quieter at either end is
    // treated as silence.
    const auto loud = [](int16_t v) { return std::abs(int(v)) > 300; };
    const auto first = std::find_if(s.begin(), s.end(), loud);
    // last points one past the final loud sample. If no sample is loud, first is end and last is
    // begin, so nothing is trimmed and only the gain applies.
    const auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    if (first < last) {
        // Keeps up to 20 ms before the first loud sample and up to 100 ms after the last, which is
        // 441 and 2205 samples at 22050 Hz. The end is cut first; lead is already a count, so that
        // erase does not disturb the front cut.
        const auto lead = std::max<std::ptrdiff_t>(0, first - s.begin() - wav.SampleRate / 50);
        const auto tail = std::min<std::ptrdiff_t>(s.end() - last, wav.SampleRate / 10);
        s.erase(s.end() - ((s.end() - last) - tail), s.end());
        s.erase(s.begin(), s.begin() + lead);
    }
    // peak starts at 1, so an all-zero sound cannot divide by zero. The gain puts the loudest
    // sample at 90% of full scale: a peak of 16000 gives a gain of about 1.84.
    int peak = 1;
    for (int16_t v : s)
        peak = std::max(peak, std::abs(int(v)));
    const double gain = 0.9 * 32767.0 / peak;
    for (int16_t& v : s)
        v = int16_t(std::clamp(std::lround(v * gain), -32767L, 32767L));
}

} // namespace

QString SoundMaker::Words(const QString& fileName) {
    const auto it = Calls().find(fileName);
    return it == Calls().end() ? QString() : it->second;
}

bool SoundMaker::MakeCalls(const QString& audioDir, QStringList& errors) const {
    struct Job {
        QString File;
        std::unique_ptr<QProcess> Process;
    };
    // Every process is started before any is awaited, so the calls render in parallel; each is
    // then waited for in turn, up to 60 s.
    std::vector<Job> jobs;
    for (const char* name : MediaFiles::Sounds) {
        const QString words = Words(name);
        if (words.isEmpty())
            continue;
        Job job{name, std::make_unique<QProcess>()};
        // A brisk, slightly high male voice: the stickman keeps the game moving.
        job.Process->start(mEspeak, {"-v", "en-us+m3", "-s", "168", "-p", "62", "-g", "3", "-a",
                                     "180", "--stdout", words});
        jobs.push_back(std::move(job));
    }
    for (Job& job : jobs) {
        // A process that failed to start, timed out, crashed or exited non-zero adds one error
        // with its stderr and Qt's error text, and the remaining jobs still run.
        if (!job.Process->waitForFinished(60000) ||
            job.Process->exitStatus() != QProcess::NormalExit || job.Process->exitCode() != 0) {
            errors << job.File + ": espeak-ng failed: " +
                          QString::fromLocal8Bit(job.Process->readAllStandardError()) +
                          job.Process->errorString();
            continue;
        }
        // The --stdout output is parsed as a WAV file; if parsing fails or yields no samples, the
        // call counts as failed.
        std::optional<WavFile> wav = WavFile::Parse(job.Process->readAllStandardOutput());
        if (!wav || wav->Samples.empty()) {
            errors << job.File + ": espeak-ng gave no 16-bit PCM sound";
            continue;
        }
        Finish(*wav);
        if (!wav->Save(audioDir + "/" + job.File))
            errors << job.File + ": cannot write";
    }
    // Success means errors is empty, so entries already in the list before the call also produce
    // false.
    return errors.isEmpty();
}

WavFile SoundMaker::Cash() {
    WavFile wav;
    wav.SampleRate = 22050;
    const double rate = wav.SampleRate;
    // 0.95 s at 22050 Hz gives n = 20947 samples; every later write is kept below n.
    const int n = int(rate * 0.95);
    std::vector<double> mix(size_t(n), 0.0);
    // A fixed seed gives the same noise, coin timing and pitches on every run.
    QRandomGenerator noise(4242);
    // The drawer's clunk: a short burst of dull noise.
    double low = 0;
    for (int i = 0; i < int(rate * 0.07); ++i) {
        const double t = i / rate;
        // A one-pole low-pass over white noise (each step moves a quarter of the way to the new
        // value) dulls the hiss; exp(-60 t) falls to about 1.5% by the end of the 70 ms burst.
        low += 0.25 * (noise.generateDouble() * 2 - 1 - low);
        mix[size_t(i)] += 0.9 * low * std::exp(-t * 60);
    }
    // The bell: two strikes of a bright chime with inharmonic partials.
    const auto bell = [&](double start, double f, double level) {
        // Each partial is a ratio to f and a level. Higher partials decay faster, as exp(-t (3.5 +
        // ratio)), and min(1, 400 t) fades each strike in over 2.5 ms.
        const double partials[][2] = {{1.0, 1.0}, {2.76, 0.45}, {5.4, 0.25}, {8.93, 0.12}};
        for (int i = int(start * rate); i < n; ++i) {
            const double t = i / rate - start;
            double v = 0;
            for (const auto& [ratio, amp] : partials)
                v += amp * std::sin(2 * M_PI * f * ratio * t) * std::exp(-t * (3.5 + ratio));
            mix[size_t(i)] += level * v * std::min(1.0, t * 400);
        }
    };
    bell(0.06, 1568.0, 0.45);
    bell(0.20, 2093.0, 0.5);
    // Coins settling in the drawer.
    for (int k = 0; k < 9; ++k) {
        // Nine pings spaced 50 ms apart from 0.25 s, each shifted by up to 20 ms, pitched from
        // 3000 to 5500 Hz and lasting 50 ms; the loop bound keeps them inside n.
        const double start = 0.25 + 0.05 * k + 0.02 * noise.generateDouble();
        const double f = 3000 + 2500 * noise.generateDouble();
        for (int i = int(start * rate); i < std::min(n, int((start + 0.05) * rate)); ++i) {
            const double t = i / rate - start;
            mix[size_t(i)] += 0.12 * std::sin(2 * M_PI * f * t) * std::exp(-t * 90);
        }
    }
    // The mix is scaled to 85% of full scale; the 1e-9 floor protects a silent mix from division
    // by zero.
    double peak = 1e-9;
    for (double v : mix)
        peak = std::max(peak, std::abs(v));
    wav.Samples.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        // A linear fade over the last 50 ms (1102.5 samples) brings the sound down to near zero at
        // the end instead of cutting it off.
        const double fade = std::min(1.0, (n - i) / (rate * 0.05));
        wav.Samples[size_t(i)] = int16_t(std::lround(mix[size_t(i)] / peak * 0.85 * 32767 * fade));
    }
    return wav;
}

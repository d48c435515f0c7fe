#pragma once

// Without an audio output, Qt Multimedia says so once for every sound it loads. The game says it
// once instead: the first clip looks for an output, and when there is none, one line on stderr
// says the game plays silently and the toolkit's own lines about it are kept out of the terminal.
// The clips still load; they play nothing.
class AudioOutputCheck {
public:
    // True when the system has an audio output. Looked for once per process.
    static bool CheckOnce();
};

#pragma once

// What a loader leaves its caller to do. On QuitRequested the message has been shown already;
// the caller closes the main window and ends the program (also before the event loop runs).
enum class MediaStatus {
    Loaded,
    QuitRequested,
};

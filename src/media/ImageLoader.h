#pragma once

#include "GameState.h"
#include "LoadedMedia.h"
#include "MediaStatus.h"
#include "Notifier.h"

#include <QString>

// Reads every picture of the game folder's Images folder into the game state and the window's
// media, once at start.
class ImageLoader {
public:
    // gameDir: the game folder (the application bundle). Returns QuitRequested after the quitting
    // message when the Images folder, the game folder or the table picture is missing; any other
    // missing file gets its own message and loading goes on without it. A file that yields no
    // picture (garbage, or a size past the decoder's allocation limit) counts as missing.
    static MediaStatus LoadImages(const QString& gameDir, GameState& state, LoadedMedia& media,
                                  Notifier& notifier);
    // The same in two parts, for a table shown before all of it is read: first what the table's
    // first paint needs, then the dice pictures and the winner's highlight, in the same order.
    static MediaStatus LoadTableImages(const QString& gameDir, GameState& state, LoadedMedia& media,
                                       Notifier& notifier);
    static MediaStatus LoadDiceImages(const QString& gameDir, GameState& state, Notifier& notifier);

    // Starts decoding the pictures of LoadTableImages on worker threads: it takes each when it
    // gets there.
    static void PrefetchTableImages(const QString& gameDir);

    // The two decodings of a PNG: with its alpha channel as the mask (premultiplied, as it is
    // drawn), or plain.
    static QImage DecodeWithMask(const QString& path);
    static QImage DecodePlain(const QString& path);
    // A BMP file.
    static QImage DecodeBmp(const QString& path);
};

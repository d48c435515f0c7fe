#pragma once

#include <QString>
#include <QUrl>

// Who makes the game, as the about box and the sponsor button show it.
namespace Producer {

inline constexpr const char* Name = "the Velloran team";
inline constexpr const char* ContactEmail = "velloran@example.org";
inline constexpr const char* ReleaseMonth = "December 2026";
// The about box's button to the web page: a name a player reads, not the address itself.
inline constexpr const char* WebCaption = "Velloran Web Site";

// The producer's web page. Until the game has a public home this is the help page that ships
// with it, so the button always opens something real.
QUrl WebUrl();

} // namespace Producer

// What the platform does for the game beyond the world: quitting, the browser, the screen.
#pragma once
#include <string>

namespace engine {

// Opens an http or https address in the system browser (xdg-open, given as one argument,
// never through a shell). Anything else is refused and logged. Returns whether it was started.
bool OpenUrl(const std::string& url);
// True for a well-formed http:// or https:// address without control characters or spaces.
bool IsSafeWebAddress(const std::string& url);
// The platform's per-user data folder for the game (SDL_GetPrefPath("Porcelain", "Porcelain"),
// on Linux ~/.local/share/Porcelain/Porcelain), without a trailing slash; empty when unknown.
std::string UserDataDir();

}  // namespace engine

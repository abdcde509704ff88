// What the platform does for the game beyond the world: quitting, the browser, the screen.
#pragma once
#include <string>
#include <vector>

namespace engine {

// Opens an http or https address in the system browser (xdg-open, given as one argument,
// never through a shell). Anything else is refused and logged. Returns whether it was started.
bool OpenUrl(const std::string& url, const char* opener = "xdg-open");
// True for a well-formed http:// or https:// address without control characters or spaces.
bool IsSafeWebAddress(const std::string& url);
// The platform's per-user data folder for the game (SDL_GetPrefPath("Porcelain", "Porcelain"),
// on Linux ~/.local/share/Porcelain/Porcelain), without a trailing slash; empty when unknown.
std::string UserDataDir();

// The languages the user's system prefers, most wanted first, as POSIX locale names from the
// environment ($LANGUAGE's list, then $LC_ALL, $LC_MESSAGES, $LANG; "C" and "POSIX" left out),
// e.g. {"pt_BR.UTF-8", "en"}.
std::vector<std::string> PreferredLocales();
// The first of `locales` that one of `codes` (language tags: "en", "zh-Hans", "pt-BR") serves,
// as an index into `codes`; -1 when none does. A region picks its own tag where there is one
// ("pt_BR" -> "pt-BR", "zh_TW" -> "zh-Hant"), else the bare language ("de_AT" -> "de").
int MatchLocale(const std::vector<std::string>& locales, const std::vector<std::string>& codes);

}  // namespace engine

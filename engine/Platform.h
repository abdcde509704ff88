// What the game runs on, behind one interface: the window and drawing, its input, the sound
// device, the data folder, opening a link and quitting. SdlPlatform (engine/sdl/SdlPlatform.h)
// is a window with SDL; HeadlessPlatform (engine/HeadlessPlatform.h) runs without a window or
// a sound device, for scripts, tests and tools. The runner owns one for a run and drives it
// once a frame; the game reaches it through World::platform(). Only engine/sdl/ sees SDL.
//
// Also the helpers the platforms share: the browser opener, the address check and the
// user's languages.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class AudioBackend;
class World;
struct RawInput;

class Platform {
public:
    virtual ~Platform() = default;

    // -- the window and drawing
    // A player plays in real time: frames take the real time, and the run goes on until the
    // window closes. False headless, where frames take a fixed time.
    virtual bool interactive() const = 0;
    // Shows the frame the world is in now, with the pointer's picture (headless: nothing).
    virtual void Present(World& w) = 0;
    // Writes a PNG of the world as it is now; false (and a log line) when it cannot.
    virtual bool Screenshot(World& w, const std::string& pngPath) = 0;
    // The game's resolution and full-screen options.
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;

    // -- input
    // Takes the window's pending events: keys, the pointer and gamepads go into `raw` unless
    // `takeInput` is false (a script plays); resizes and full-screen switches set the world's
    // screen size. False once the window was closed.
    virtual bool PumpEvents(World& w, RawInput& raw, bool takeInput) = 0;
    // Puts the system's pointer where the game's pointer now is (screen pixels, y up).
    virtual void WarpPointer(Vec2 screen) = 0;

    // -- the sound device
    // A backend that plays on the device; nullptr when there is none (the world then keeps
    // the silent backend, which still knows every clip's length).
    virtual std::unique_ptr<AudioBackend> OpenAudio() = 0;

    // -- files and the data folder
    // The per-user data folder for saves and the log, without a trailing slash; empty when
    // unknown (the runner then asks for --data-dir).
    virtual std::string UserDataDir() = 0;

    // -- the game's requests
    // Opens a plain http or https address in the browser; whether it was (or, headless,
    // would be) opened.
    virtual bool OpenUrl(const std::string& url) = 0;
    // Ends the run after this frame.
    virtual void Quit() = 0;
    virtual bool quitting() const = 0;
};

// Opens an http or https address in the system browser (xdg-open, given as one argument,
// never through a shell). Anything else is refused and logged. Returns whether it was started.
bool OpenUrl(const std::string& url, const char* opener = "xdg-open");
// Only checks the address and logs what would be opened ("would open ...", or "refused to
// open an unsafe address"); no browser starts. Runs a script drives open links this way.
bool WouldOpenUrl(const std::string& url);
// True for a well-formed http:// or https:// address without control characters or spaces.
bool IsSafeWebAddress(const std::string& url);

// The languages the user's system prefers, most wanted first, as POSIX locale names from the
// environment ($LANGUAGE's list, then $LC_ALL, $LC_MESSAGES, $LANG; "C" and "POSIX" left out),
// e.g. {"pt_BR.UTF-8", "en"}.
std::vector<std::string> PreferredLocales();
// The first of `locales` that one of `codes` (language tags: "en", "zh-Hans", "pt-BR") serves,
// as an index into `codes`; -1 when none does. A region picks its own tag where there is one
// ("pt_BR" -> "pt-BR", "zh_TW" -> "zh-Hant"), else the bare language ("de_AT" -> "de").
int MatchLocale(const std::vector<std::string>& locales, const std::vector<std::string>& codes);

}  // namespace engine

// The platform's calls the options make: the screen resolution, quitting, the browser, and
// the test for the desktop edition.
#pragma once
#include <string>

#include "engine/Ref.h"

namespace engine {
class World;
}

namespace game {

// The desktop edition is marked by its `steamManager` object being active.
bool IsDesktopEdition(engine::ObjRef steamManager);
void SetScreenResolution(engine::World& w, int width, int height, bool fullScreen);
void QuitApplication(engine::World& w);
// Opens only plain http and https addresses (anything else is refused and logged), through the
// platform: a window's opens the browser, a headless or scripted run only logs it.
bool OpenWebAddress(engine::World& w, const std::string& url);

}  // namespace game

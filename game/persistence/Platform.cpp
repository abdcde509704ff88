/*
 * Forwards the options' requests to the world's platform object; in a world without one they come
 * down to a log line.
 */
#include "game/persistence/Platform.h"

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/World.h"

namespace game {

bool IsDesktopEdition(engine::ObjRef steamManager) {
    // An empty reference counts as not the desktop edition, the same as an inactive object.
    engine::GameObject* o = steamManager.get();
    return o && o->activeInHierarchy();
}

void SetScreenResolution(engine::World& w, int width, int height, bool fullScreen) {
    if (engine::Platform* p = w.platform()) p->SetResolution(width, height, fullScreen);
    else engine::LogOnce("no platform to set the screen resolution");
}

void QuitApplication(engine::World& w) {
    if (engine::Platform* p = w.platform()) p->Quit();
    else engine::LogOnce("no platform to quit");
}

bool OpenWebAddress(engine::World& w, const std::string& url) {
    // The address is checked before the platform is looked up, so a refused one never reaches
    // OpenUrl.
    if (!engine::IsSafeWebAddress(url)) {
        engine::Log("refused to open a web address that is not a plain http or https address");
        return false;
    }
    if (engine::Platform* p = w.platform()) return p->OpenUrl(url);
    // a world without a platform (a test's) never starts a browser
    engine::LogOnce("no platform to open web addresses");
    return false;
}

}  // namespace game

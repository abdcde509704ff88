#include "engine/HeadlessPlatform.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SdlPlatform.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(int shotWidth, int shotHeight) : shotW_(shotWidth), shotH_(shotHeight) {}
HeadlessPlatform::~HeadlessPlatform() = default;

bool HeadlessPlatform::Screenshot(World& w, const std::string& pngPath) {
    // SDL's software renderer, which needs no display
    if (!renderer_) renderer_ = Renderer::CreateHeadless(shotW_, shotH_);
    if (!renderer_) return false;
    renderer_->Draw(w);
    return renderer_->SaveScreenshot(pngPath);
}

void HeadlessPlatform::SetResolution(int width, int height, bool fullScreen) {
    Log("resolution " + std::to_string(width) + " x " + std::to_string(height) +
        (fullScreen ? ", full screen" : ", windowed"));
}

std::unique_ptr<AudioBackend> HeadlessPlatform::OpenAudio() { return nullptr; }

// the same folder a window's run saves in
std::string HeadlessPlatform::UserDataDir() { return PreferencePath(); }

// never a browser in a headless run: only whether it would open
bool HeadlessPlatform::OpenUrl(const std::string& url) { return WouldOpenUrl(url); }

void HeadlessPlatform::Quit() {
    Log("quit");
    quit_ = true;
}

}  // namespace engine

// The platform without a window or a sound device, for scripts, tests and tools: frames take a
// fixed time and the input comes from a script (or a test). A resolution request and quitting
// are written to the log, a link is checked but never opened, and a screenshot is drawn off
// screen, at the size given, by the same renderer a window uses.
#pragma once
#include <memory>
#include <string>

#include "engine/Platform.h"

namespace engine {

class Renderer;

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(int shotWidth = 1920, int shotHeight = 1080);
    ~HeadlessPlatform() override;

    bool interactive() const override { return false; }
    void Present(World&) override {}
    bool Screenshot(World& w, const std::string& pngPath) override;
    void SetResolution(int width, int height, bool fullScreen) override;
    bool PumpEvents(World&, RawInput&, bool) override { return true; }
    void WarpPointer(Vec2) override {}
    std::unique_ptr<AudioBackend> OpenAudio() override;
    std::string UserDataDir() override;
    bool OpenUrl(const std::string& url) override;
    void Quit() override;
    bool quitting() const override { return quit_; }

private:
    int shotW_, shotH_;
    std::unique_ptr<Renderer> renderer_;  // made for the first screenshot
    bool quit_ = false;
};

}  // namespace engine

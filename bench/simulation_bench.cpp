// Headless simulation speed with rendering off: game seconds simulated per CPU second.
//
//  1. The "Game" scene as the player first meets it, left running (the frame loop, the
//     per-frame checks of every component, pointer hit tests).
//  2. A busy world: 300 objects with click areas, each turning and moving under its own
//     sequence, with the pointer sweeping over them so that every frame hit-tests.
//
//     simulation_bench [--seconds S]
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;

struct Spinner : Component {
    static void Describe(Schema<Spinner>&) {}
    void Start() override { StartSequence(Loop()); }
    Seq Loop() {
        for (;;) {
            float e = 0;
            Vec3 p = gameObject().localPosition();
            while (e < 1) {
                e += world().deltaTime();
                Vec3 r = gameObject().localEulerRaw();
                gameObject().setLocalEulerAngles({r.x, r.y, r.z + 90 * world().deltaTime()});
                gameObject().setLocalPosition({p.x + 10 * e, p.y, p.z});
                co_await NextFrame();
            }
            gameObject().setLocalPosition(p);
            co_await Wait(0.1);
        }
    }
};
PORCELAIN_COMPONENT(Spinner)

double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

void Report(const char* what, double gameSeconds, double cpu) {
    std::printf("%-34s %8.1f game s in %6.3f CPU s = %8.0f game seconds per CPU second (%.3f ms a frame)\n", what,
                gameSeconds, cpu, gameSeconds / cpu, cpu / (gameSeconds / kDt) * 1000.0);
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 120;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--seconds") seconds = std::atof(argv[i + 1]);
    SetLogToStderr(false);
    char tmpl[] = "/tmp/porcelain-sim-XXXXXX";
    if (const char* d = mkdtemp(tmpl)) SetDataDir(d);

    {
        World w;
        InstallSceneLoader(w);
        if (!w.LoadSceneNow("Game")) {
            std::fprintf(stderr, "the Game scene did not load\n");
            return 1;
        }
        int frames = int(seconds / kDt);
        double t0 = CpuSeconds();
        for (int f = 0; f < frames; ++f) w.Step(kDt);
        Report("Game scene, idle", frames * kDt, CpuSeconds() - t0);
    }
    {
        World w;
        ObjRef cam = w.CreateObject("Main Camera");
        w.Get(cam)->camera = CameraPart{};
        w.Get(cam)->setLocalPosition({0, 0, -10});
        for (int i = 0; i < 300; ++i) {
            ObjRef o = w.CreateObject("thing" + std::to_string(i));
            w.Get(o)->setLocalPosition({float(i % 20) * 180 - 1800, float(i / 20) * 130 - 1000, 0});
            w.Get(o)->sprite = Sprite{"", {1, 1, 1, 0.8f}, i % 7};
            w.Get(o)->setArea(ClickArea::Box(150, 100));
            w.Get(o)->AddComponent<Spinner>();
        }
        int frames = int(seconds / kDt);
        double t0 = CpuSeconds();
        for (int f = 0; f < frames; ++f) {
            float x = float(f % 240) / 240.0f * float(w.screenWidth());
            w.input().SetPointer({x, float(w.screenHeight()) / 2}, (f / 30) % 2 == 0);
            w.Step(kDt);
        }
        Report("300 moving clickable objects", frames * kDt, CpuSeconds() - t0);
    }
    return 0;
}

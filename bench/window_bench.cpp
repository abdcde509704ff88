// The whole canonical walkthrough played in a real window: peak memory and frame times.
//
// It has the player (`walkthrough --canonical --keep`) write the canonical script, then runs
// `porcelain --script THAT --dt 1/60` in a window (the display must be there: run it under
// xvfb-run), optionally pinned to the first N cores, and reports
//   - the peak resident memory of the program (the kernel's high-water mark, from wait4),
//   - the frame times (between two presents) over the run: median, p99, max, the number over
//     25 ms, and the same over the frames around a view change (the camera moved, and the 30
//     frames after it),
//   - where the memory peaked (the frame and the resident memory along the way).
// The renderer writes one line a frame to the file named by PORCELAIN_FRAME_LOG.
//
//     window_bench [--cores N] [--first-core K] [--steps S] [--runs R] [--exe PATH] [--size 1920x1080]
//
// (from the build folder). --first-core pins to cores K .. K+N-1 instead of 0 .. N-1, so that two
// builds can be measured side by side in the same minutes; --steps plays only the first S steps
// of the walkthrough.
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Frame {
    double interval = 0, draw = 0;
    int moved = 0;
    long rss = 0, art = 0, text = 0;
    int drawn = 0, hidden = 0;  // sprites drawn, and sprites and texts hidden under an opaque cover
    double copied = 0, blended = 0, exact = 0;  // screens of pixels
    int madeHere = 0;           // pictures rasterised on the main thread
    double uploaded = 0;        // MB of finished pictures made textures
    long hwm = 0;               // the high-water mark of resident memory so far (kB; 0: not written)
    long anon = 0, file = 0, shmem = 0;  // resident memory after it by kind (kB)
    long artHeld = 0;           // the most the art cache held in it, pictures in flight included (kB)
};

double Pct(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

void Summary(const char* what, const std::vector<double>& v) {
    size_t over = size_t(std::count_if(v.begin(), v.end(), [](double x) { return x > 25.0; }));
    std::printf("  %-34s %6zu frames  median %6.2f  p99 %6.2f  max %7.2f ms  over 25 ms: %zu\n", what, v.size(),
                Pct(v, 0.5), Pct(v, 0.99), v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()), over);
}

}  // namespace

int main(int argc, char** argv) {
    int cores = 0, runs = 1, firstCore = 0, steps = 0;
    std::string size = "1920x1080";
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    fs::path exe = here / "porcelain";
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--cores") cores = std::atoi(argv[i + 1]);
        else if (a == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--exe") exe = argv[i + 1];
        else if (a == "--size") size = argv[i + 1];
        else if (a == "--first-core") firstCore = std::max(0, std::atoi(argv[i + 1]));
        else if (a == "--steps") steps = std::max(0, std::atoi(argv[i + 1]));
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "window_bench needs a display: xvfb-run -a -s \"-screen 0 1920x1080x24\" %s\n", argv[0]);
        return 2;
    }
    const fs::path tmp = fs::temp_directory_path() / ("porcelain-window-bench-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp);
    std::string cmd = "'" + (here / "walkthrough").string() + "' --canonical --quiet --keep --out '" +
                      (tmp / "runs").string() + "' > '" + (tmp / "canonical.txt").string() + "' 2>&1";
    if (std::system(cmd.c_str()) != 0) {
        std::fprintf(stderr, "the canonical walkthrough failed (see %s)\n", (tmp / "canonical.txt").c_str());
        return 1;
    }
    std::string script = (tmp / "runs/canonical/session-1.script").string();
    if (steps > 0) {
        // the script up to the header of step S + 1
        std::ifstream in(script);
        std::ofstream out(tmp / "first-steps.script");
        std::string line;
        int seen = 0;
        while (std::getline(in, line)) {
            if (line.rfind("# ==== step ", 0) == 0 && ++seen > steps) break;
            out << line << "\n";
        }
        script = (tmp / "first-steps.script").string();
    }

    for (int run = 0; run < runs; ++run) {
        const fs::path data = tmp / ("data-" + std::to_string(run));
        fs::create_directories(data);
        const std::string log = (tmp / ("frames-" + std::to_string(run) + ".txt")).string();
        auto t0 = std::chrono::steady_clock::now();
        pid_t pid = fork();
        if (pid == 0) {
            if (cores > 0) {
                cpu_set_t set;
                CPU_ZERO(&set);
                for (int c = 0; c < cores; ++c) CPU_SET(firstCore + c, &set);
                sched_setaffinity(0, sizeof set, &set);
            }
            setenv("PORCELAIN_FRAME_LOG", log.c_str(), 1);
            std::freopen((tmp / "out.txt").c_str(), "w", stderr);
            std::freopen((tmp / "out.txt").c_str(), "a", stdout);
            execl(exe.c_str(), exe.c_str(), "--script", script.c_str(), "--data-dir", data.c_str(), "--dt",
                  "0.0166667", "--size", size.c_str(), (char*)nullptr);
            _exit(127);
        }
        int status = 0;
        rusage ru{};
        wait4(pid, &status, 0, &ru);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "the windowed run failed (exit %d); see %s\n", WEXITSTATUS(status),
                         (tmp / "out.txt").c_str());
            return 1;
        }
        std::vector<Frame> frames;
        std::ifstream in(log);
        std::string line;
        while (std::getline(in, line)) {
            Frame f;
            std::istringstream ls(line);
            if (!(ls >> f.interval >> f.draw >> f.moved >> f.rss >> f.art >> f.text)) break;
            ls >> f.drawn >> f.hidden >> f.copied >> f.blended >> f.exact >> f.madeHere >> f.uploaded >> f.hwm >> f.anon >> f.file >> f.shmem >> f.artHeld;  // when written
            frames.push_back(f);
        }
        std::vector<double> all, nearChange;
        int since = 1 << 30;
        size_t peakAt = 0;
        for (size_t i = 0; i < frames.size(); ++i) {
            since = frames[i].moved ? 0 : since + 1;
            if (i > 0) all.push_back(frames[i].interval);  // the first frame is start-up
            if (i > 0 && since <= 30) nearChange.push_back(frames[i].interval);
            if (frames[i].rss > frames[peakAt].rss) peakAt = i;
        }
        std::string pinned = cores > 0 ? std::to_string(firstCore) + "-" + std::to_string(firstCore + cores - 1) : "all";
        std::printf("run %d: %zu frames in %.1f s, %s, cores %s\n", run + 1, frames.size(), wall, size.c_str(),
                    pinned.c_str());
        long artMax = 0, textMax = 0, heldMax = 0;
        for (const Frame& x : frames) {
            artMax = std::max(artMax, x.art);
            textMax = std::max(textMax, x.text);
            heldMax = std::max(heldMax, x.artHeld);
        }
        std::printf("  peak resident memory %.1f MB (high-water mark); largest sampled %.1f MB at frame %zu of %zu "
                    "(art cache %.1f MB, texts %.1f MB then), %.1f MB at the end\n",
                    double(ru.ru_maxrss) / 1024.0, frames.empty() ? 0.0 : double(frames[peakAt].rss) / 1024.0, peakAt,
                    frames.size(), frames.empty() ? 0.0 : double(frames[peakAt].art) / 1024.0,
                    frames.empty() ? 0.0 : double(frames[peakAt].text) / 1024.0,
                    frames.empty() ? 0.0 : double(frames.back().rss) / 1024.0);
        // the frame in which the high-water mark last rose: the peak was reached inside it
        size_t hwmAt = 0;
        for (size_t i = 1; i < frames.size(); ++i)
            if (frames[i].hwm > frames[hwmAt].hwm) hwmAt = i;
        if (!frames.empty() && frames[hwmAt].hwm > 0)
            std::printf("  the high-water mark reached %.1f MB in frame %zu (resident %.1f MB after it, art cache %.1f MB, "
                        "texts %.1f MB, %.1f MB made textures in it; anonymous %.1f, files %.1f, shared %.1f MB)\n",
                        double(frames[hwmAt].hwm) / 1024.0, hwmAt, double(frames[hwmAt].rss) / 1024.0,
                        double(frames[hwmAt].art) / 1024.0, double(frames[hwmAt].text) / 1024.0, frames[hwmAt].uploaded,
                        double(frames[hwmAt].anon) / 1024.0, double(frames[hwmAt].file) / 1024.0,
                        double(frames[hwmAt].shmem) / 1024.0);
        std::printf("  the art cache held at most %.1f MB after a frame (%.1f MB within one, pictures in flight "
                    "included), the text cache %.1f MB; resident at the first frame %.1f MB\n",
                    double(artMax) / 1024.0, double(heldMax) / 1024.0, double(textMax) / 1024.0,
                    frames.empty() ? 0.0 : double(frames.front().rss) / 1024.0);
        size_t hiding = size_t(std::count_if(frames.begin(), frames.end(), [](const Frame& x) { return x.hidden > 0; }));
        std::printf("  frames with a cover hiding what is under it: %zu\n", hiding);
        {
            double copied = 0, blended = 0, exact = 0, up = 0, upNear = 0;
            long made = 0, madeNear = 0;
            int since2 = 1 << 30;
            for (const Frame& x : frames) {
                since2 = x.moved ? 0 : since2 + 1;
                copied += x.copied, blended += x.blended, exact += x.exact, made += x.madeHere, up += x.uploaded;
                if (since2 <= 30) madeNear += x.madeHere, upNear += x.uploaded;
            }
            const double n = std::max<size_t>(1, frames.size());
            std::printf("  screens of pixels a frame: %.2f copied, %.2f blended, %.2f of them texel for pixel\n", copied / n,
                        blended / n, exact / n);
            std::printf("  pictures rasterised on the main thread: %ld (%ld around view changes); made textures: %.0f MB "
                        "(%.0f MB around view changes)\n", made, madeNear, up, upNear);
        }
        Summary("every frame", all);
        Summary("view changes (30 frames after a move)", nearChange);
        // the worst frames, with where they were
        std::vector<size_t> order(frames.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return frames[a].interval > frames[b].interval; });
        std::printf("  slowest frames:");
        for (size_t k = 0, n = 0; k < order.size() && n < 8; ++k) {
            if (order[k] == 0) continue;
            std::printf(" #%zu %.1f ms (draw %.1f)", order[k], frames[order[k]].interval, frames[order[k]].draw);
            ++n;
        }
        std::printf("\n");
        // resident memory through the run, in tenths
        std::printf("  resident MB through the run:");
        for (int k = 0; k <= 10 && !frames.empty(); ++k)
        {
            const Frame& x = frames[std::min(frames.size() - 1, frames.size() * size_t(k) / 10)];
            std::printf(" %.0f (art %.0f", double(x.rss) / 1024.0, double(x.art) / 1024.0);
            if (x.hwm > 0) std::printf(", anon %.0f", double(x.anon) / 1024.0);
            std::printf(")");
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    if (!std::getenv("WINDOW_BENCH_KEEP")) fs::remove_all(tmp);
    else std::printf("kept %s\n", tmp.c_str());
    return 0;
}

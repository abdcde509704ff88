// Start-up benchmark: the time from process start to the first presented frame of the real
// program, run in a window (under Xvfb: see docs/benchmarks.md).
//
//     startup_bench [--runs N] [--scene NAME] [--exe PATH] [-- extra porcelain flags]
//
// Starts `porcelain --scene NAME --frames 1` N times (default 21, scene Demo), each with a
// fresh data folder of its own, and times each from just before the spawn to the moment the
// renderer presented its first frame (it writes that moment, on the monotonic clock every
// process shares, to the file PORCELAIN_FIRST_FRAME_STAMP names) and to the exit. Prints
// the median, the quartiles and the fastest run of both, the CPU time the children used and
// the load average before and after: the machine is shared, so one run says little.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string ExeDir() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string p(buf, size_t(n));
    return p.substr(0, p.rfind('/'));
}

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string LoadAverage() {
    std::ifstream f("/proc/loadavg");
    double a = 0, b = 0, c = 0;
    f >> a >> b >> c;
    char s[64];
    std::snprintf(s, sizeof s, "%.2f %.2f %.2f", a, b, c);
    return s;
}

struct Run {
    double first = -1, exit = -1, cpu = -1;  // ms
};

// One start: spawn, wait, read the stamp. A failed start returns exit < 0.
Run StartOnce(const std::vector<std::string>& args, const std::string& stamp) {
    Run r;
    std::remove(stamp.c_str());
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    double t0 = NowMs();
    int err = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (err != 0) return r;
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    double t1 = NowMs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return r;
    r.exit = t1 - t0;
    r.cpu = double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1000.0 +
            double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1000.0;
    std::ifstream f(stamp);
    double at = 0;
    if (f >> at) r.first = at - t0;
    return r;
}

struct Spread {
    double q1, median, q3, min;
};

Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if (v.empty()) return {0, 0, 0, 0};
    auto at = [&](double q) { return v[size_t(q * double(v.size() - 1) + 0.5)]; };
    return {at(0.25), at(0.5), at(0.75), v.front()};
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 21;
    std::string scene = "Demo", exe = ExeDir() + "/porcelain";
    std::vector<std::string> extra;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--scene") && i + 1 < argc) scene = argv[++i];
        else if (!std::strcmp(argv[i], "--exe") && i + 1 < argc) exe = argv[++i];
        else if (!std::strcmp(argv[i], "--")) {
            extra.assign(argv + i + 1, argv + argc);
            break;
        } else {
            std::fprintf(stderr, "usage: startup_bench [--runs N] [--scene NAME] [--exe PATH] [-- porcelain flags]\n");
            return 2;
        }
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "startup_bench: no display (run it under xvfb-run)\n");
        return 1;
    }
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("porcelain-startup-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string stamp = (dir / "first-frame").string();
    setenv("PORCELAIN_FIRST_FRAME_STAMP", stamp.c_str(), 1);

    std::string loadBefore = LoadAverage();
    std::vector<double> first, exit, cpu;
    // one start first, not counted: the files it reads are then in the page cache, as they
    // are for every later start
    for (int i = 0; i <= runs; ++i) {
        fs::path data = dir / ("data-" + std::to_string(i));
        std::vector<std::string> args = {exe, "--scene", scene, "--frames", "1", "--data-dir", data.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        Run r = StartOnce(args, stamp);
        if (r.exit < 0 || r.first < 0) {
            std::fprintf(stderr, "startup_bench: %s did not run to its first frame\n", exe.c_str());
            fs::remove_all(dir);
            return 1;
        }
        if (i == 0) continue;
        first.push_back(r.first);
        exit.push_back(r.exit);
        cpu.push_back(r.cpu);
    }
    fs::remove_all(dir);
    Spread f = SpreadOf(first), e = SpreadOf(exit), c = SpreadOf(cpu);
    std::printf("porcelain --scene %s --frames 1, %d starts (load average before %s, after %s)\n", scene.c_str(), runs,
                loadBefore.c_str(), LoadAverage().c_str());
    std::printf("  first frame presented: median %.1f ms (quartiles %.1f-%.1f, fastest %.1f)\n", f.median, f.q1, f.q3,
                f.min);
    std::printf("  exit:                  median %.1f ms (quartiles %.1f-%.1f, fastest %.1f)\n", e.median, e.q1, e.q3,
                e.min);
    std::printf("  CPU time to exit:      median %.1f ms (quartiles %.1f-%.1f)\n", c.median, c.q1, c.q3);
    return 0;
}

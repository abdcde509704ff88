// sfxgen command line.
//
//   sfxgen -o out.wav in.sfx        render one recipe or score
//   sfxgen --list assets/audio      markdown table of every sound and piece
//   sfxgen --stats in.sfx ...       peak and RMS of the rendered result
#include "sfxgen.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>

namespace fs = std::filesystem;

namespace {

// Wrong usage exits with 2, so a script can tell it from a failed parse or render, which exits
// with 1.
int usage() {
    std::cerr << "usage: sfxgen -o <out.wav> <in.sfx|in.score>\n"
                 "       sfxgen --list <audio dir>\n"
                 "       sfxgen --stats <file>...\n";
    return 2;
}

// Keyed by number so that the table runs 2, 10 and not 10, 2 as names would sort. A missing folder
// gives an empty map. A matching file whose name does not start with a number makes std::stoi
// throw, which main reports.
std::map<int, fs::path> numbered(const fs::path& dir, const std::string& ext) {
    std::map<int, fs::path> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ext) files[std::stoi(entry.path().stem().string())] = entry.path();
    return files;
}

std::string cell(std::string s) {
    // A '|' inside a name would end the table cell early.
    std::replace(s.begin(), s.end(), '|', '/');
    return s;
}

int list(const fs::path& dir) {
    std::cout << "| Sound | Description | Accompanies | Length (s) |\n|---:|---|---|---:|\n";
    for (const auto& [number, path] : numbered(dir / "sfx", ".sfx")) {
        sfxgen::Recipe r = sfxgen::parseRecipe(sfxgen::readTextFile(path), path.string());
        // A recipe is rendered in full just to learn its length, while a score below is only
        // parsed.
        sfxgen::Audio a = sfxgen::renderRecipe(r);
        char len[32];
        std::snprintf(len, sizeof len, "%.3f", a.seconds());
        std::cout << "| " << number << " | " << cell(r.name) << " | " << cell(r.use) << " | " << len << " |\n";
    }
    std::cout << "\n| Music | Description | Plays | Length (s) |\n|---:|---|---|---:|\n";
    for (const auto& [number, path] : numbered(dir / "music", ".score")) {
        sfxgen::Score s = sfxgen::parseScore(sfxgen::readTextFile(path), path.string());
        char len[32];
        // Rounded to whole samples first, as rendered sound can't hold part of one.
        std::snprintf(len, sizeof len, "%.3f", std::round(s.lengthSeconds() * sfxgen::kSampleRate) / sfxgen::kSampleRate);
        std::cout << "| " << number << " | " << cell(s.name) << " | " << cell(s.use) << " | " << len << " |\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // A known option with the wrong number of arguments matches no branch and falls through to
        // usage.
        if (args.size() == 3 && args[0] == "-o") {
            sfxgen::writeWav(args[1], sfxgen::renderFile(args[2]));
            return 0;
        }
        if (args.size() == 2 && args[0] == "--list") return list(args[1]);
        if (args.size() >= 2 && args[0] == "--stats") {
            for (std::size_t i = 1; i < args.size(); ++i) {
                sfxgen::Audio a = sfxgen::renderFile(args[i]);
                sfxgen::Stats s = sfxgen::measure(a);
                // Silence has no logarithm, so an rms of 0 prints as -999. An rms of 0.5 prints as
                // -6.0 dBFS.
                std::printf("%-40s %7.3f s  peak %.3f  rms %.3f (%.1f dBFS)\n", args[i].c_str(), a.seconds(), s.peak,
                            s.rms, s.rms > 0 ? 20 * std::log10(s.rms) : -999.0);
            }
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "sfxgen: " << e.what() << "\n";
        return 1;
    }
    return usage();
}

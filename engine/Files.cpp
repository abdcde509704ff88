#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {
std::string& DataDirRef() {
    static std::string d = ".";
    return d;
}
// Where the assets are: $PORCELAIN_ASSETS when it is set; for an installed game the
// <prefix>/share/porcelain beside the executable's bin/ folder; otherwise (a build run from
// its build tree, or from anywhere) the source tree's assets and the build's generated ones.
std::vector<std::string> DefaultAssetDirs() {
    if (const char* env = std::getenv("PORCELAIN_ASSETS"); env && *env) return {env};
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path share = exe.parent_path().parent_path() / "share" / "porcelain";
        if (fs::is_directory(share / "scenes", ec)) return {share.string()};
    }
    return {
#ifdef PORCELAIN_SOURCE_DIR
        std::string(PORCELAIN_SOURCE_DIR) + "/assets",
#endif
#ifdef PORCELAIN_BINARY_DIR
        std::string(PORCELAIN_BINARY_DIR) + "/assets",
#endif
    };
}
std::vector<std::string>& AssetDirsRef() {
    static std::vector<std::string> d = DefaultAssetDirs();
    return d;
}
}  // namespace

const std::string& DataDir() { return DataDirRef(); }

void SetDataDir(const std::string& dir) {
    std::string d = dir;
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    std::error_code ec;
    fs::create_directories(d, ec);
    DataDirRef() = d;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool ReadAllText(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::ostringstream ss;
    ss << f.rdbuf();
    out = ss.str();
    return !f.bad();
}

bool WriteAllTextAtomic(const std::string& path, const std::string& text) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log("could not write " + tmp);
        return false;
    }
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            Log("could not write " + tmp);
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        Log("could not replace " + path);
        return false;
    }
    return true;
}

bool DeleteFile(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool RenameFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

void SetAssetDirs(std::vector<std::string> dirs) { AssetDirsRef() = std::move(dirs); }
const std::vector<std::string>& AssetDirs() { return AssetDirsRef(); }

std::string AssetPath(const std::string& rel) {
    for (auto& d : AssetDirsRef()) {
        std::string p = d + "/" + rel;
        if (FileExists(p)) return p;
    }
    return {};
}

}  // namespace engine

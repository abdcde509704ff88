#include "engine/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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
struct DataLock {
    enum State { NotTried, Held, Busy } state = NotTried;
    int fd = -1;
    std::string why;
};
DataLock& Lock() {
    static DataLock l;
    return l;
}
void ReleaseDataLock() {
    DataLock& l = Lock();
    if (l.fd >= 0) ::close(l.fd);  // closing lets go of the lock
    l = DataLock{};
}
std::string Dirname(const std::string& p) {
    size_t s = p.rfind('/');
    if (s == std::string::npos) return ".";
    return s == 0 ? "/" : p.substr(0, s);
}
std::string SystemText(int err) { return std::strerror(err); }
}  // namespace

const std::string& DataDir() { return DataDirRef(); }

void SetDataDir(const std::string& dir) {
    std::string d = dir;
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    std::error_code ec;
    fs::create_directories(d, ec);
    if (d != DataDirRef()) ReleaseDataLock();
    DataDirRef() = d;
}

bool TryLockDataDir(std::string& why) {
    DataLock& l = Lock();
    if (l.state == DataLock::Held) return true;
    const std::string file = DataDir() + "/porcelain.lock";
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // a folder we cannot even make a lock file in: writing will fail and say why
        l.state = DataLock::NotTried;
        why = "cannot make " + file + ": " + SystemText(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        l.state = DataLock::Busy;
        l.why = err == EWOULDBLOCK ? "another copy of the game is using the data folder " + DataDir()
                                   : "cannot lock " + file + ": " + SystemText(err);
        why = l.why;
        return false;
    }
    l.fd = fd;
    l.state = DataLock::Held;
    // temporaries of writes cut short by a crash ("save1.tmp-Ab12Cd"): no other copy writes
    // here now, so none of them is still being written
    std::error_code ec;
    for (auto& e : fs::directory_iterator(DataDir(), ec)) {
        std::string n = e.path().filename().string();
        size_t t = n.rfind(".tmp-");
        if (t != std::string::npos && n.size() == t + 11 && e.is_regular_file(ec)) fs::remove(e.path(), ec);
    }
    return true;
}

bool DataDirWritable(std::string* why) {
    const DataLock& l = Lock();
    if (l.state != DataLock::Busy) return true;
    if (why) *why = l.why;
    return false;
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

bool WriteAllTextAtomic(const std::string& path, const std::string& text, std::string* why, int* error) {
    auto fail = [&](const std::string& what, int err) {
        std::string reason = what + ": " + SystemText(err);
        Log("could not write " + path + " (" + reason + ")");
        if (why) *why = reason;
        if (error) *error = err;
        return false;
    };
    // a name of its own: two writers of one file never truncate or rename each other's
    std::string tmp = path + ".tmp-XXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return fail("cannot make a temporary file", errno);
    ::fchmod(fd, 0644);
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            int err = n < 0 ? errno : EIO;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("cannot write the temporary file", err);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("cannot flush the temporary file", err);
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return fail("cannot close the temporary file", err);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        return fail("cannot replace the old file", err);
    }
    // the rename itself survives a power cut only once the folder is flushed
    int dfd = ::open(Dirname(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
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

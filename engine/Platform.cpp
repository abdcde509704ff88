#include "engine/Platform.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"

namespace engine {

namespace {
// The address as it may stand in a log line: control characters shown as \xNN.
std::string Printable(const std::string& s) {
    std::string out;
    for (unsigned char c : s.substr(0, 200)) {
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (s.size() > 200) out += "...";
    return out;
}
}  // namespace

bool IsSafeWebAddress(const std::string& url) {
    if (url.size() > 2048) return false;
    size_t rest;
    if (url.rfind("https://", 0) == 0) rest = 8;
    else if (url.rfind("http://", 0) == 0) rest = 7;
    else return false;
    // no spaces, control characters or characters that never stand unescaped in an address
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f || c == '"' || c == '<' || c == '>' || c == '\\' || c == '`' || c == '{' ||
            c == '}' || c == '|' || c == '^')
            return false;
    // a host name (letters, digits, dots, hyphens) with an optional port
    size_t end = url.find_first_of("/?#", rest);
    std::string authority = url.substr(rest, end == std::string::npos ? std::string::npos : end - rest);
    std::string host = authority, port;
    size_t colon = authority.find(':');
    if (colon != std::string::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
    }
    if (host.empty() || host.front() == '-' || host.front() == '.' || host.back() == '-') return false;
    for (char c : host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
    return true;
}

bool OpenUrl(const std::string& url, const char* opener) {
    if (!IsSafeWebAddress(url)) {
        Log("refused to open \"" + Printable(url) + "\": only plain http and https addresses are opened");
        return false;
    }
    // The opener gets the address as its one argument; no shell ever sees it. The child forks
    // again and leaves at once, so the browser is not our child and leaves no zombie. A pipe
    // that closes on exec tells whether the opener really started: a failed exec writes its
    // errno into it.
    int pipefd[2];
    if (::pipe2(pipefd, O_CLOEXEC) != 0) {
        Log("could not open " + url + ": " + std::strerror(errno));
        return false;
    }
    pid_t child = ::fork();
    if (child < 0) {
        int err = errno;
        ::close(pipefd[0]);
        ::close(pipefd[1]);
        Log("could not open " + url + ": fork failed (" + std::strerror(err) + ")");
        return false;
    }
    if (child == 0) {
        ::close(pipefd[0]);
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild != 0) ::_exit(grandchild < 0 ? 1 : 0);
        int devnull = ::open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            ::dup2(devnull, 0);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
        }
        char* argv[] = {const_cast<char*>(opener), const_cast<char*>(url.c_str()), nullptr};
        ::execvp(opener, argv);
        int err = errno;
        ssize_t w = ::write(pipefd[1], &err, sizeof err);
        (void)w;
        ::_exit(127);
    }
    ::close(pipefd[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execErr = 0;
    ssize_t n;
    while ((n = ::read(pipefd[0], &execErr, sizeof execErr)) < 0 && errno == EINTR) {
    }
    ::close(pipefd[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log("could not open " + url + ": the opener's process failed");
        return false;
    }
    if (n == ssize_t(sizeof execErr)) {
        Log("could not open " + url + ": " + opener + " did not start (" + std::strerror(execErr) + ")");
        return false;
    }
    Log("opened " + url + " in the browser (" + opener + " started)");
    return true;
}

bool WouldOpenUrl(const std::string& url) {
    bool ok = IsSafeWebAddress(url);
    Log(std::string(ok ? "would open " : "refused to open ") + (ok ? url : "an unsafe address"));
    return ok;
}

namespace {
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

std::vector<std::string> PreferredLocales() {
    std::vector<std::string> out;
    auto add = [&](const std::string& l) {
        if (l.empty() || l == "C" || l == "POSIX" || l.rfind("C.", 0) == 0) return;
        if (std::find(out.begin(), out.end(), l) == out.end()) out.push_back(l);
    };
    // $LANGUAGE is a priority list, honoured (as gettext does) only when a real locale is set
    const char* lcAll = std::getenv("LC_ALL");
    const char* lcMsg = std::getenv("LC_MESSAGES");
    const char* lang = std::getenv("LANG");
    const char* first = lcAll && *lcAll ? lcAll : lcMsg && *lcMsg ? lcMsg : lang;
    const std::string locale = first ? first : "";
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return out;
    if (const char* list = std::getenv("LANGUAGE"); list && *list) {
        std::string l = list;
        size_t start = 0;
        while (start <= l.size()) {
            size_t end = l.find(':', start);
            if (end == std::string::npos) end = l.size();
            add(l.substr(start, end - start));
            start = end + 1;
        }
    }
    add(locale);
    return out;
}

int MatchLocale(const std::vector<std::string>& locales, const std::vector<std::string>& codes) {
    for (const std::string& raw : locales) {
        // "pt_BR.UTF-8@euro" -> language "pt", region "br"
        std::string l = raw.substr(0, raw.find_first_of(".@"));
        std::string language = Lower(l.substr(0, l.find_first_of("_-")));
        std::string region = l.find_first_of("_-") == std::string::npos ? "" : Lower(l.substr(l.find_first_of("_-") + 1));
        if (language.empty()) continue;
        std::vector<std::string> want;
        if (language == "zh") {
            bool traditional = region == "tw" || region == "hk" || region == "mo" || region == "hant";
            want.push_back(traditional ? "zh-hant" : "zh-hans");
        }
        if (!region.empty()) want.push_back(language + "-" + region);
        want.push_back(language);
        for (const std::string& w : want)
            for (size_t i = 0; i < codes.size(); ++i)
                if (Lower(codes[i]) == w) return static_cast<int>(i);
        // a bare language served only with a region ("pt" -> "pt-BR")
        for (size_t i = 0; i < codes.size(); ++i)
            if (Lower(codes[i]).rfind(language + "-", 0) == 0) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine

/*
 * Reads the views files into a list of entries and keeps the set in use. Load turns a file or a
 * sorted folder into texts for Parse, which splits each line into words and lets ReadAction take
 * the enter and leave actions from them; a fault is thrown as Bad and turned into one error text
 * with file and line. The set in use is a single shared object that LoadCurrentViewEntries
 * replaces and EnsureViewEntries fills on first need.
 */
#include "game/navigation/ViewEntries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Script.h"

namespace game {

namespace fs = std::filesystem;

// Parse also compares two actions by this text, so a change of wording here must keep different
// actions apart.
std::string ViewAction::Describe() const {
    std::ostringstream s;
    switch (kind) {
        case None: return "the bottom arrow";
        case ClickObject: return "click " + engine::QuoteScriptWord(path);
        case ClickWorld: s << "click at world " << point.x << " " << point.y; return s.str();
        case Key: return "key " + key;
    }
    return "";
}

namespace {

struct Bad {
    std::string msg;
};

// The whole word has to be a finite number: "12px" fails because strtof stops at the p, and "inf"
// fails isfinite.
bool Number(const std::string& w, float& out) {
    char* end = nullptr;
    out = std::strtof(w.c_str(), &end);
    return !w.empty() && *end == '\0' && std::isfinite(out);
}

// click PATH | click at world X Y | key K, from words[i]; i moves past it
ViewAction ReadAction(const std::vector<std::string>& w, size_t& i) {
    ViewAction a;
    if (i >= w.size()) throw Bad{"expected \"click TARGET\" or \"key K\""};
    const std::string verb = w[i++];
    if (verb == "click") {
        if (i >= w.size()) throw Bad{"expected what to click"};
        if (w[i] == "at") {
            // The length test comes first so that the words after `at` exist before they are read:
            // with nine words and `at` at index 5, 5 + 4 is 9 and passes.
            if (i + 4 > w.size() || w[i + 1] != "world" || !Number(w[i + 2], a.point.x) || !Number(w[i + 3], a.point.y))
                throw Bad{"expected \"at world X Y\""};
            a.kind = ViewAction::ClickWorld;
            i += 4;
        } else {
            a.kind = ViewAction::ClickObject;
            a.path = w[i++];
        }
    } else if (verb == "key") {
        if (i >= w.size()) throw Bad{"expected a key name"};
        engine::Key k;
        // The key is looked up only to refuse unknown names; the action keeps the name.
        if (!engine::KeyFromName(w[i], k)) throw Bad{"unknown key \"" + w[i] + "\""};
        a.kind = ViewAction::Key;
        a.key = w[i++];
    } else {
        throw Bad{"expected \"click TARGET\" or \"key K\", got \"" + verb + "\""};
    }
    return a;
}

}  // namespace

// Stops at the first faulty line, and entries from earlier lines stay in the list. Blank lines are
// counted too, so the reported number is the line's place in the file.
bool ViewEntries::Parse(const std::string& text, const std::string& file, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    const std::string name = fs::path(file).filename().string();
    while (std::getline(in, line)) {
        ++n;
        std::vector<std::string> w;
        std::string why;
        try {
            if (!engine::SplitScriptWords(line, w, why)) throw Bad{why};
            if (w.empty()) continue;
            if (w[0] != "view" || w.size() < 2) throw Bad{"expected \"view NAME from VIEW click TARGET\""};
            ViewEntry e;
            e.view = w[1];
            e.where = name + ":" + std::to_string(n);
            if (e.view == "null") throw Bad{"the panorama (null) is where every walk starts; it has no entry"};
            size_t i = 2;
            if (i >= w.size() || w[i] != "from") throw Bad{"expected \"from VIEW\" after the view's name"};
            if (++i >= w.size()) throw Bad{"expected the view it is entered from"};
            if (w[i] != "null") e.from = w[i];
            ++i;
            e.enter = ReadAction(w, i);
            if (i < w.size() && w[i] == "leave") {
                ++i;
                e.leave = ReadAction(w, i);
                if (i < w.size() && w[i] == "to") {
                    if (++i >= w.size()) throw Bad{"expected the view `leave` leads to"};
                    // Two levels of optional: `to null` sets the outer one with an empty inner
                    // one, meaning the panorama, while no `to` leaves the outer empty, meaning
                    // back to `from`.
                    e.leaveTo = w[i] == "null" ? std::optional<std::string>() : std::optional<std::string>(w[i]);
                    ++i;
                }
            }
            if (i < w.size()) throw Bad{"unexpected \"" + w[i] + "\""};
            // two files may name the same entry (an area's file and the slice's); two different
            // ways in from the same view are a mistake
            auto same = [&](const ViewEntry& o) { return o.view == e.view && o.from == e.from; };
            auto it = std::find_if(entries_.begin(), entries_.end(), same);
            if (it != entries_.end()) {
                if (it->enter.Describe() != e.enter.Describe() || it->leave.Describe() != e.leave.Describe() ||
                    it->leaveTo != e.leaveTo)
                    throw Bad{"\"" + e.view + "\" is entered from " + (e.from ? "\"" + *e.from + "\"" : "null") +
                              " differently in " + it->where};
                // An identical repeat is dropped, and `where` keeps naming the first place.
                continue;
            }
            entries_.push_back(std::move(e));
        } catch (const Bad& b) {
            error = file + ":" + std::to_string(n) + ": " + b.msg;
            return false;
        }
    }
    return true;
}

bool ViewEntries::Load(const std::string& fileOrFolder, std::string& error) {
    std::error_code ec;
    std::vector<std::string> files;
    if (fs::is_directory(fileOrFolder, ec)) {
        for (auto& f : fs::directory_iterator(fileOrFolder, ec))
            if (f.path().extension() == ".views") files.push_back(f.path().string());
        // Directory order is unspecified; sorting fixes the order of entries and which fault is
        // reported first.
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(fileOrFolder);
    }
    for (auto& f : files) {
        std::string text;
        if (!engine::ReadAllText(f, text)) {
            error = f + ": cannot read the views file";
            return false;
        }
        if (!Parse(text, f, error)) return false;
    }
    return true;
}

// The pointers lead into entries_, so a later Parse or Load may leave them dangling.
std::vector<const ViewEntry*> ViewEntries::Of(const std::string& view) const {
    std::vector<const ViewEntry*> out;
    for (auto& e : entries_)
        if (e.view == view) out.push_back(&e);
    return out;
}

bool ViewEntries::Knows(const std::optional<std::string>& view) const {
    if (!view) return true;
    return std::any_of(entries_.begin(), entries_.end(), [&](const ViewEntry& e) { return e.view == *view; });
}

namespace {
struct Current {
    ViewEntries entries;
    // Kept apart from the list, since a folder without .views files loads successfully with no
    // entries.
    bool loaded = false;
};
Current& TheCurrent() {
    static Current c;
    return c;
}
}  // namespace

std::string DefaultViewsFolder() {
    const auto& dirs = engine::AssetDirs();
    fs::path base = dirs.empty() ? fs::current_path() : fs::path(dirs.front()).parent_path();
    return (base / "tests" / "walkthrough" / "views").string();
}

ViewEntries& CurrentViewEntries() { return TheCurrent().entries; }

bool LoadCurrentViewEntries(const std::string& fileOrFolder, std::string& error) {
    // Read into a fresh object, so a failed load leaves the set in use as it was.
    ViewEntries fresh;
    if (!fresh.Load(fileOrFolder, error)) return false;
    TheCurrent().entries = std::move(fresh);
    TheCurrent().loaded = true;
    return true;
}

bool EnsureViewEntries(std::string& error) {
    if (TheCurrent().loaded) return true;
    // A failed load leaves `loaded` false, so the next call tries again.
    return LoadCurrentViewEntries(DefaultViewsFolder(), error);
}

}  // namespace game

// Plain values in scene files: numbers, whole numbers, true/false, strings, lists of numbers,
// points, colours, pictures, sounds, and the keys an object {...} may have.
#include "engine/SceneLoaderWalk.h"

#include <climits>
#include <cmath>

#include "engine/Files.h"

namespace engine::scene {

// On a value of the wrong type these readers report and leave out as it was, so a default the
// caller put there survives a failed read.
bool Loader::number(const Json& v, const std::string& field, float& out) {
    if (!v.is_number()) {
        report(field, "needs a number, not " + Show(v));
        return false;
    }
    out = v.get<float>();
    return true;
}

// A float without a fraction counts as whole: 3.0 is read as 3, while 3.5 is reported.
bool Loader::integer(const Json& v, const std::string& field, int& out) {
    bool ok = v.is_number_integer() || (v.is_number_float() && std::floor(v.get<double>()) == v.get<double>());
    if (ok) {
        double d = v.get<double>();
        // The range is tested on the double before the cast, because casting a double outside
        // int's range is undefined. Both limits are exact in a double, so 2147483647 passes and
        // 2147483648 is reported.
        ok = d >= INT_MIN && d <= INT_MAX;
    }
    if (!ok) {
        report(field, "needs a whole number, not " + Show(v));
        return false;
    }
    out = static_cast<int>(v.get<double>());
    return true;
}

bool Loader::boolean(const Json& v, const std::string& field, bool& out) {
    if (!v.is_boolean()) {
        report(field, "needs true or false, not " + Show(v));
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool Loader::string(const Json& v, const std::string& field, std::string& out) {
    if (!v.is_string()) {
        report(field, "needs a string, not " + Show(v));
        return false;
    }
    out = v.get<std::string>();
    return true;
}

// A list of min..max numbers.
bool Loader::numbers(const Json& v, const std::string& field, size_t min, size_t max, std::vector<float>& out) {
    // The wording names each allowed length only while max is at most min + 1, as it is for the
    // calls below.
    std::string len = min == max ? std::to_string(min) : std::to_string(min) + " or " + std::to_string(max);
    if (!v.is_array() || v.size() < min || v.size() > max) {
        report(field, "needs a list of " + len + " numbers, not " + Show(v));
        return false;
    }
    // A non-number halfway leaves out partly filled, so use it only after true. The callers below
    // pass a local list, which keeps their own out untouched on failure.
    out.clear();
    for (auto& e : v) {
        if (!e.is_number()) {
            report(field, "needs a list of " + len + " numbers, not " + Show(v));
            return false;
        }
        out.push_back(e.get<float>());
    }
    return true;
}

bool Loader::vec2(const Json& v, const std::string& field, Vec2& out) {
    std::vector<float> n;
    if (!numbers(v, field, 2, 2, n)) return false;
    out = {n[0], n[1]};
    return true;
}

bool Loader::vec3(const Json& v, const std::string& field, float defaultZ, Vec3& out) {
    std::vector<float> n;
    if (!numbers(v, field, 2, 3, n)) return false;
    // With defaultZ 5, [1, 2] becomes (1, 2, 5), while [1, 2, 3] keeps its own 3.
    out = {n[0], n[1], n.size() > 2 ? n[2] : defaultZ};
    return true;
}

bool Loader::color(const Json& v, const std::string& field, Color& out) {
    std::vector<float> n;
    if (!numbers(v, field, 3, 4, n)) return false;
    // Without a fourth number alpha is 1. A component outside 0 to 1 is kept as written, not
    // clamped, and gives just a warning.
    out = {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
    for (float c : n)
        if (c < 0 || c > 1) warn(field, "colour values go from 0 to 1 (" + Show(v) + ")");
    return true;
}

// A missing file is reported, yet the result is still true and out holds the name; false means the
// value was no string. An empty name needs no file, and the build skips the lookup.
bool Loader::picture(const Json& v, const std::string& field, std::string& out) {
    if (!string(v, field, out)) return false;
    if (!out.empty() && !building_ && AssetPath("art/" + out + ".svg").empty())
        report(field, "no picture \"" + out + "\" (art/" + out + ".svg is in no asset folder)");
    return true;
}

// One file with any of the three endings is enough. A missing sound is a warning, where a missing
// picture is a full error.
void Loader::clip(const std::string& name, const std::string& field) {
    if (building_ || name.empty()) return;
    for (const char* ext : {".wav", ".sfx", ".score"})
        if (!AssetPath("audio/" + name + ext).empty()) return;
    warn(field, "no sound \"" + name + "\" (audio/" + name + ".wav, its recipe or its score)");
}

// Reports keys outside `known` in a JSON object; false when v is not an object.
bool Loader::keys(const Json& v, const std::string& field, const std::vector<std::string>& known) {
    if (!v.is_object()) {
        report(field, "needs an object {...}, not " + Show(v));
        return false;
    }
    // Unknown keys don't make the result false, so the caller can go on to read the known ones and
    // report their errors in the same pass.
    for (auto& [k, e] : v.items())
        if (!Contains(known, k)) {
            std::string list;
            for (auto& n : known) list += (list.empty() ? "" : ", ") + n;
            // At the top level field is empty and the key stands alone; otherwise "pos" and "w"
            // give "pos.w".
            report(field.empty() ? k : field + "." + k, "unknown key (known: " + list + ")");
        }
    return true;
}

}  // namespace engine::scene

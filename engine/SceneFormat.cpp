/*
 * Reads a scene's JSON files into a flat list of nodes, and the language files into a list of
 * their own. ReadScene collects templates and object lists first; then Reader's expand merges
 * templates and unrolls repeats, and emit turns each copy into a node and hands its children back
 * to expand. On the way ExpandValue replaces "${...}" in texts by the result of a small expression
 * parser, which looks variables up in a Scope passed down from object to child. Faults are
 * gathered as SceneErrors and reading goes on where it can, so one pass can report many.
 */
#include "engine/SceneFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/Files.h"

namespace engine::scene {

namespace {

// ---------------------------------------------------------------- limits
// Far beyond anything a real scene needs, and small enough that no scene file, however made,
// can exhaust the stack or the memory: each is reported as a scene error.
constexpr int kMaxNesting = 100;            // levels of [ and { in a file
constexpr int kMaxExpressionDepth = 64;     // parentheses, minus signs and [ ] in a "${...}"
constexpr size_t kMaxExpressionLength = 4000;
constexpr size_t kMaxObjects = 50000;       // objects after templates and repetition
constexpr size_t kMaxText = 1 << 20;        // characters of one expanded text
constexpr size_t kMaxValueNodes = 100000;   // entries of one expanded value
constexpr size_t kMaxErrors = 200;          // errors reported of one scene

// A text as it may stand in a message: at most n characters, control characters shown as \xNN.
std::string Clip(const std::string& t, size_t n = 60) {
    std::string r;
    for (size_t i = 0; i < t.size() && i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            r += buf;
        } else {
            r += t[i];
        }
    }
    if (t.size() > n) r += "...";
    return r;
}

// Whether a value stays within the nesting and size limits (counts into `nodes`).
bool Bounded(const Json& v, size_t& nodes, int depth = 0) {
    if (++nodes > kMaxValueNodes || depth > kMaxNesting) return false;
    if (v.is_string()) return v.get_ref<const std::string&>().size() <= kMaxText;
    if (v.is_array() || v.is_object())
        for (auto& e : v)
            if (!Bounded(e, nodes, depth + 1)) return false;
    return true;
}

// The deepest nesting of [ and { in a JSON text (with comments), and the line where it is
// first passed; false when it passes kMaxNesting.
bool NestingWithinLimit(const std::string& t, int& line) {
    // Works on the raw text before the parser sees it. Brackets count only outside strings and
    // comments, so those are skipped, while the newlines inside them still count towards the line
    // number.
    int depth = 0;
    line = 1;
    for (size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if (c == '\n') ++line;
        else if (c == '"') {
            for (++i; i < t.size() && t[i] != '"'; ++i) {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the string.
                if (t[i] == '\\') ++i;
                else if (t[i] == '\n') ++line;
            }
        } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '/') {
            while (i < t.size() && t[i] != '\n') ++i;
            // Steps back so that the loop's own ++i lands on the newline again and counts it.
            --i;
        } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '*') {
            size_t e = t.find("*/", i + 2);
            for (size_t k = i; k < std::min(e, t.size()); ++k) line += t[k] == '\n';
            if (e == std::string::npos) break;
            i = e + 1;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// Checked whole-number arithmetic: false when the result does not fit.
bool Checked(char op, long long a, long long b, long long& out) {
    switch (op) {
        case '+': return !__builtin_add_overflow(a, b, &out);
        case '-': return !__builtin_sub_overflow(a, b, &out);
        case '*': return !__builtin_mul_overflow(a, b, &out);
        default: return false;
    }
}

// ---------------------------------------------------------------- numbers

bool IsNum(const Json& v) { return v.is_number(); }

// Integral results stay integers, so "${i*240}" fills an int field.
Json Normalize(double d) {
    // Below 1e15 a double holds each whole number exactly (that ends at 2^53, about 9e15), so the
    // conversion loses nothing. 6.0 becomes 6 and passes later tests for a whole number, such as
    // those for repeat and list indices; 2.5 stays a double.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return Json(static_cast<long long>(d));
    return Json(d);
}

// A text goes in without quotes. Nine digits hide the tail of binary fractions: 0.1 + 0.2 is
// written 0.3, not 0.30000000000000004. Booleans and null come out as in JSON.
std::string FormatValue(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number_float()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.9g", v.get<double>());
        return buf;
    }
    return v.dump();
}

// ---------------------------------------------------------------- expressions

class Parser {
public:
    // Recursive descent with one method per precedence: expr takes + and -, term takes * / // %,
    // unary the minus sign, primary numbers, variables and parentheses. Each starts at p_, leaves
    // it behind what it has read and puts the value in out. For 1+2*3, expr reads 1, then asks
    // term for the right side, which returns 6, so the sum is 7. Text and scope are kept by
    // reference and must outlive the parser.
    Parser(const std::string& s, const Scope& scope) : s_(s), scope_(scope) {}

    bool Run(Json& out, std::string& msg) {
        if (s_.size() > kMaxExpressionLength) {
            msg = "the expression is longer than " + std::to_string(kMaxExpressionLength) + " characters: \"" + Clip(s_) + "\"";
            return false;
        }
        if (!expr(out)) { msg = err_; return false; }
        skip();
        // expr stops without complaint at what it cannot use, so leftovers show only here: "2 3"
        // yields 2 and then fails on the 3.
        if (p_ != s_.size()) { msg = "unexpected \"" + Clip(s_.substr(p_)) + "\" in \"" + Clip(s_) + "\""; return false; }
        return true;
    }

private:
    // A nesting level of the expression (parentheses, minus signs, indices): false past the limit.
    struct Level {
        Parser& p;
        bool ok;
        // The destructor gives the level back on each way out, failures included. Since a number
        // or variable takes a level in primary too, 63 parentheses around a 1 fit the limit of 64
        // and 64 do not.
        explicit Level(Parser& q) : p(q), ok(++q.depth_ <= kMaxExpressionDepth) {
            if (!ok) p.fail("the expression nests more than " + std::to_string(kMaxExpressionDepth) + " levels deep");
        }
        ~Level() { --p.depth_; }
    };

    void skip() { while (p_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[p_]))) ++p_; }
    bool fail(const std::string& m) { if (err_.empty()) err_ = m + " in \"" + Clip(s_) + "\""; return false; }
    bool overflow() { return fail("a whole number out of range (beyond 64 bits)"); }

    // Called before a value is read as a number, since get on a text would throw. It also means
    // that + does not join texts; "${a}${b}" does that.
    bool number(const Json& v, const char* op) {
        if (IsNum(v)) return true;
        return fail(std::string("\"") + op + "\" needs numbers, not " + (v.is_string() ? "\"" + Clip(v.get<std::string>()) + "\"" : Clip(v.dump())));
    }

    bool expr(Json& out) {
        if (!term(out)) return false;
        for (;;) {
            skip();
            if (p_ >= s_.size() || (s_[p_] != '+' && s_[p_] != '-')) return true;
            char op = s_[p_++];
            Json r;
            if (!term(r)) return false;
            const char o[2] = {op, 0};
            if (!number(out, o) || !number(r, o)) return false;
            // Two whole numbers are added as 64-bit integers, so large ones are not rounded by a
            // detour through double. With a fraction involved the sum is a double, and Normalize
            // makes 1.5 + 1.5 the integer 3.
            if (out.is_number_integer() && r.is_number_integer()) {
                long long v;
                if (!Checked(op, out.get<long long>(), r.get<long long>(), v)) return overflow();
                out = v;
            } else {
                double a = out.get<double>(), b = r.get<double>();
                out = Normalize(op == '+' ? a + b : a - b);
            }
        }
    }

    bool term(Json& out) {
        if (!unary(out)) return false;
        for (;;) {
            skip();
            if (p_ >= s_.size()) return true;
            std::string op;
            // Tested before the single slash; otherwise 7//2 would be read as 7 / followed by a
            // stray slash.
            if (s_.compare(p_, 2, "//") == 0) op = "//";
            else if (s_[p_] == '*' || s_[p_] == '/' || s_[p_] == '%') op = std::string(1, s_[p_]);
            else return true;
            p_ += op.size();
            Json r;
            if (!unary(r)) return false;
            if (!number(out, op.c_str()) || !number(r, op.c_str())) return false;
            double a = out.get<double>(), b = r.get<double>();
            if (op == "*") {
                if (out.is_number_integer() && r.is_number_integer()) {
                    long long v;
                    if (!Checked('*', out.get<long long>(), r.get<long long>(), v)) return overflow();
                    out = v;
                } else {
                    out = Normalize(a * b);
                }
                continue;
            }
            if (b == 0) return fail("division by zero");
            // Both divisions work on doubles, and Normalize brings whole results back to integers:
            // 6/3 is 2 and 7/2 is 3.5. // and % round towards minus infinity, so -7//2 is -4 and
            // -7 % 3 is -7 - 3 * -3 = 2, which keeps a wrapped index within 0..2.
            if (op == "/") out = Normalize(a / b);
            else if (op == "//") out = Normalize(std::floor(a / b));
            else out = Normalize(a - b * std::floor(a / b));  // % with the sign of the divisor
        }
    }

    // Binds tighter than * and /, so -2*3 is (-2)*3. It calls itself for repeated signs, and each
    // one takes a level, as a long row of them would otherwise recurse just as deep.
    bool unary(Json& out) {
        skip();
        if (p_ < s_.size() && s_[p_] == '-') {
            ++p_;
            Level level(*this);
            if (!level.ok || !unary(out) || !number(out, "-")) return false;
            if (out.is_number_integer()) {
                long long v;
                if (!Checked('-', 0, out.get<long long>(), v)) return overflow();
                out = v;
            } else {
                out = Normalize(-out.get<double>());
            }
            return true;
        }
        return primary(out);
    }

    bool primary(Json& out) {
        Level level(*this);
        if (!level.ok) return false;
        skip();
        if (p_ >= s_.size()) return fail("expression ends early");
        char c = s_[p_];
        if (c == '(') {
            ++p_;
            if (!expr(out)) return false;
            skip();
            if (p_ >= s_.size() || s_[p_] != ')') return fail("missing \")\"");
            ++p_;
            return true;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            size_t b = p_;
            while (p_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[p_])) || s_[p_] == '.')) ++p_;
            std::string t = s_.substr(b, p_ - b);
            // .5 and 5. are both read; 1.2.3 is refused here because stod would quietly stop at
            // the second point. There is no exponent: in 1e3 the number ends after the 1.
            if (t == "." || std::count(t.begin(), t.end(), '.') > 1) return fail("bad number \"" + Clip(t) + "\"");
            try {
                if (t.find('.') == std::string::npos) out = std::stoll(t);
                else out = Normalize(std::stod(t));
            } catch (...) {
                return fail("number out of range \"" + Clip(t) + "\"");
            }
            return true;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t b = p_;
            while (p_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[p_])) || s_[p_] == '_')) ++p_;
            std::string id = s_.substr(b, p_ - b);
            auto it = scope_.find(id);
            if (it == scope_.end()) return fail("unknown variable \"" + Clip(id) + "\"");
            out = it->second;
            skip();
            // Each round replaces out by one of its entries, so grid[1][0] takes row 1 first and
            // then entry 0 of that row. The index is a full expression of its own, read by expr up
            // to the "]".
            while (p_ < s_.size() && s_[p_] == '[') {
                ++p_;
                Json idx;
                if (!expr(idx)) return false;
                skip();
                if (p_ >= s_.size() || s_[p_] != ']') return fail("missing \"]\"");
                ++p_;
                if (!out.is_array()) return fail("\"" + id + "\" is not a list");
                if (!idx.is_number_integer()) return fail("a list index must be a whole number");
                long long k = idx.get<long long>();
                // Both bounds are checked before the cast to size_t; -1 does not mean the last
                // entry.
                if (k < 0 || k >= static_cast<long long>(out.size()))
                    return fail("index " + std::to_string(k) + " is outside \"" + id + "\" (" + std::to_string(out.size()) + " entries)");
                Json e = out[static_cast<size_t>(k)];
                out = std::move(e);
                skip();
            }
            return true;
        }
        return fail(std::string("unexpected \"") + c + "\"");
    }

    const std::string& s_;
    const Scope& scope_;
    size_t p_ = 0;
    int depth_ = 0;
    std::string err_;
};

bool ExpandString(const std::string& s, const Scope& scope, Json& out, std::string& msg) {
    if (s.find('$') == std::string::npos) { out = s; return true; }
    std::string text;
    std::vector<Json> values;
    // pieces and onlyExpr decide the type of the result. With i = 2, "${i*240}" is one expression
    // and nothing else and gives the number 480; "x${i}" and "${i}${i}" give the texts x2 and 22.
    int pieces = 0;
    bool onlyExpr = true;
    size_t i = 0;
    while (i < s.size()) {
        // Has to be tested before "${": otherwise the first $ would be copied as a plain character
        // and the rest read as an expression. "$${i}" gives the text ${i}.
        if (s.compare(i, 3, "$${") == 0) {  // "$${" writes a literal "${"
            text += "${";
            i += 3;
            onlyExpr = false;
            continue;
        }
        if (s.compare(i, 2, "${") == 0) {
            size_t end = s.find('}', i + 2);
            if (end == std::string::npos) { msg = "\"${\" without \"}\" in \"" + Clip(s) + "\""; return false; }
            Json v;
            if (!Evaluate(s.substr(i + 2, end - i - 2), scope, v, msg)) return false;
            ++pieces;
            values.push_back(v);
            // A list or object has no form inside a text, so it must be the whole string; it is
            // then handed on as values[0] with nothing added to text.
            if (v.is_array() || v.is_object()) {
                if (i != 0 || end + 1 != s.size()) { msg = "a list cannot be part of a text: \"" + Clip(s) + "\""; return false; }
            } else {
                text += FormatValue(v);
            }
            i = end + 1;
            if (text.size() > kMaxText) {
                msg = "the text grows longer than " + std::to_string(kMaxText) + " characters: \"" + Clip(s) + "\"";
                return false;
            }
            continue;
        }
        text += s[i++];
        onlyExpr = false;
    }
    if (onlyExpr && pieces == 1) out = values[0];
    else out = text;
    return true;
}

// ---------------------------------------------------------------- files

std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

std::string Dirname(const std::string& p) {
    size_t s = p.rfind('/');
    return s == std::string::npos ? std::string() : p.substr(0, s);
}

// State of one ReadScene call. expand and emit call each other down the tree and append to
// doc.nodes, which may move the nodes in memory; parents are therefore passed as indices, with -1
// for a root. An error sets failed for good, but other objects are still read.
struct Reader {
    Doc& doc;
    std::vector<SceneError>& errors;
    std::map<std::string, std::pair<Json, std::string>> templates;  // name -> body, file
    bool failed = false;
    bool tooMany = false;              // past kMaxObjects: nothing more is expanded
    size_t reported = 0;
    std::vector<std::string> expanding;  // the templates whose expansion is under way

    void error(const std::string& file, const std::string& path, const std::string& field, const std::string& msg) {
        failed = true;
        // The call after the last one shown adds the closing notice, and later ones are only
        // counted. With 250 faults the list holds 200 messages and the notice.
        if (++reported == kMaxErrors + 1)
            errors.push_back({file, "", "", "more errors follow; only the first " + std::to_string(kMaxErrors) + " are shown"});
        if (reported > kMaxErrors) return;
        errors.push_back({file, Clip(path, 200), Clip(field, 100), msg});
    }

    bool readFile(const std::string& full, const std::string& rel, Json& out) {
        std::string text;
        if (full.empty() || !ReadAllText(full, text)) {
            error(rel, "", "", "file not found");
            return false;
        }
        std::string m;
        if (!ParseJson(text, out, m)) {
            error(rel, "", "", m);
            return false;
        }
        return true;
    }

    void addTemplates(const Json& t, const std::string& file) {
        if (!t.is_object()) {
            error(file, "", "templates", "must be an object of named templates");
            return;
        }
        for (auto& [k, v] : t.items()) {
            if (!v.is_object()) {
                error(file, "", "templates." + k, "a template must be an object");
                continue;
            }
            auto it = templates.find(k);
            if (it != templates.end()) {
                error(file, "", "templates." + k, "template \"" + k + "\" is also defined in " + it->second.second);
                continue;
            }
            templates[k] = {v, file};
        }
    }

    // Expands one object of a list (templates, repetition) into nodes under parent.
    void expand(const Json& item, const Scope& scope, int parent, const std::string& file,
                const std::string& templ, int depth) {
        std::string parentPath = parent < 0 ? std::string() : doc.nodes[parent].path;
        auto where = [&](const Json& o) {
            std::string n = o.is_object() && o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "?";
            return Join(parentPath, n);
        };
        if (tooMany) return;
        // emit passes depth + 1 for children, so this bounds the recursion of the two methods.
        // Roots start at 0.
        if (depth > 32) {
            error(file, where(item), "", "objects and templates nest more than 32 levels deep");
            return;
        }
        if (!item.is_object()) {
            error(file, parentPath, "", "an object must be a JSON object {...}, not " + item.dump());
            return;
        }
        Json obj = item;
        std::string tname = templ;
        std::set<std::string> used;
        // a chain of templates (an object uses a template that uses another) is merged from the
        // innermost template outwards, so a null in the object removes a key of any of them
        std::vector<Json> layers;
        while (obj.contains("use")) {
            // The name may be an expression, such as "${kind}", but it is expanded before this
            // object's vars are bound, so it sees only the variables from outside.
            Json u = obj["use"];
            std::string f = "use", m;
            if (!ExpandValue(u, scope, f, m)) { error(file, where(item), f, m); return; }
            if (!u.is_string()) { error(file, where(item), "use", "must name a template"); return; }
            std::string n = u.get<std::string>();
            auto it = templates.find(n);
            if (it == templates.end()) { error(file, where(item), "use", "no template \"" + n + "\""); return; }
            // used catches a loop within the chain, A using B using A. expanding catches a
            // template among its own children, where each object starts a new call with an empty
            // used.
            if (!used.insert(n).second || std::find(expanding.begin(), expanding.end(), n) != expanding.end()) {
                error(file, where(item), "use", "template \"" + Clip(n) + "\" uses itself");
                return;
            }
            if (used.size() == 1) tname = n;  // messages name the outermost template
            obj.erase("use");
            layers.push_back(std::move(obj));
            obj = it->second.first;
        }
        // Example: the object {use: A, x: null} with A {use: B, y: 2} and B {x: 1, z: 3} starts
        // from B, takes y from A, and then loses x to the object's null, leaving {z: 3, y: 2}.
        // Nested objects merge key by key; lists are replaced whole.
        for (auto l = layers.rbegin(); l != layers.rend(); ++l) obj.merge_patch(*l);  // the object's own keys win
        // a template used again inside its own expansion (among its children) would never end
        const size_t outer = expanding.size();
        expanding.insert(expanding.end(), used.begin(), used.end());
        // Shortens the list again on each way out of this call, after the children are done. A
        // later sibling may then use the same templates.
        struct Pop {
            std::vector<std::string>& v;
            size_t n;
            ~Pop() { v.resize(n); }
        } pop{expanding, outer};
        if (obj.contains("repeat")) {
            // The count is expanded with the outer variables only; the object's own vars are bound
            // later, once per copy.
            Json r = obj["repeat"];
            std::string f = "repeat", m;
            if (!ExpandValue(r, scope, f, m)) { error(file, where(obj), f, m); return; }
            if (!r.is_number_integer() || r.get<long long>() < 0 || r.get<long long>() > 100000) {
                error(file, where(obj), "repeat", "must be a whole number of copies (0 or more)");
                return;
            }
            std::string as = "i";
            if (obj.contains("as")) {
                if (!obj["as"].is_string() || obj["as"].get<std::string>().empty()) {
                    error(file, where(obj), "as", "must name the counting variable");
                    return;
                }
                as = obj["as"].get<std::string>();
            }
            // Taken off the object with repeat and as, so emit does not expand them as fields. The
            // vars are bound anew for each copy, so they can use the counter: repeat 3 with x =
            // "${i*240}" gives 0, 240 and 480.
            Json vars = obj.contains("vars") ? obj["vars"] : Json::object();
            obj.erase("repeat");
            obj.erase("as");
            obj.erase("vars");
            long long n = r.get<long long>();
            for (long long k = 0; k < n && !tooMany; ++k) {
                // A fresh copy of the outer scope, so nothing bound for one copy reaches the next.
                // A counter or variable of the same name hides the outer one for this object and
                // its children.
                Scope s = scope;
                s[as] = k;
                if (!bindVars(vars, s, file, where(obj))) return;
                emit(obj, s, parent, file, tname, depth);
            }
            return;
        }
        if (obj.contains("as")) {
            error(file, where(obj), "as", "only an object with \"repeat\" has a counting variable");
            return;
        }
        Scope s = scope;
        if (obj.contains("vars")) {
            Json vars = obj["vars"];
            obj.erase("vars");
            if (!bindVars(vars, s, file, where(obj))) return;
        }
        emit(obj, s, parent, file, tname, depth);
    }

    bool bindVars(const Json& vars, Scope& s, const std::string& file, const std::string& path) {
        if (!vars.is_object()) {
            error(file, path, "vars", "must be an object of named values");
            return false;
        }
        for (auto& [k, v] : vars.items()) {  // in written order: a variable may use the ones before it
            Json e = v;
            std::string f = "vars." + k, m;
            if (!ExpandValue(e, s, f, m)) {
                error(file, path, f, m);
                return false;
            }
            // Measured after each variable, before the next can build on it. A list that holds the
            // previous variable twice doubles the size at each step, so some twenty short lines
            // could pass a million entries.
            size_t nodes = 0;
            if (!Bounded(e, nodes)) {
                error(file, path, f, "the value grows too large (more than " + std::to_string(kMaxValueNodes) +
                                         " entries, " + std::to_string(kMaxNesting) + " levels or a long text)");
                return false;
            }
            s[k] = e;
        }
        return true;
    }

    void emit(Json obj, const Scope& scope, int parent, const std::string& file, const std::string& templ, int depth) {
        std::string parentPath = parent < 0 ? std::string() : doc.nodes[parent].path;
        Json children = Json::array();
        if (obj.contains("children")) {
            children = obj["children"];
            // Taken out before the fields are expanded: children may have their own vars and
            // counters, which are not bound yet, so expand handles each with its own scope.
            obj.erase("children");
        }
        Node n;
        n.file = file;
        n.templ = templ;
        n.parent = parent;
        // the name first, so that other errors can say where they are
        std::string name = "?";
        // A bad name is reported and stands as "?" in the path, and the rest of the object is
        // still checked. The "/" is refused because paths are joined with it, and a lookup by path
        // could not tell the two apart.
        if (obj.contains("name")) {
            Json nm = obj["name"];
            std::string f = "name", m;
            if (!ExpandValue(nm, scope, f, m)) error(file, Join(parentPath, "?"), f, m);
            else if (!nm.is_string() || nm.get<std::string>().empty()) error(file, Join(parentPath, "?"), "name", "must be a non-empty string");
            else if (nm.get<std::string>().find('/') != std::string::npos) error(file, Join(parentPath, nm.get<std::string>()), "name", "a name cannot hold \"/\"");
            else if (nm.get<std::string>().find('\0') != std::string::npos) error(file, Join(parentPath, "?"), "name", "a name cannot hold a NUL character");
            else if (nm == "." || nm == "..") error(file, Join(parentPath, "?"), "name", "a name cannot be \".\" or \"..\"");
            else name = nm.get<std::string>();
            obj["name"] = nm;
        } else {
            error(file, Join(parentPath, "?"), "name", "every object needs a name");
        }
        n.name = name;
        n.path = Join(parentPath, name);
        for (auto& [k, v] : obj.items()) {
            // Already expanded above. A second pass would take the "${" that a "$${" had produced
            // for an expression.
            if (k == "name") continue;
            std::string f = k, m;
            if (!ExpandValue(v, scope, f, m)) error(file, n.path, f, m);
        }
        n.body = std::move(obj);
        // Tested before the node is added, so the list stops at the limit. tooMany then makes
        // expand return at once and ends the repeat loops, which keeps this to one message.
        if (doc.nodes.size() >= kMaxObjects) {
            tooMany = true;
            error(file, n.path, "", "the scene grows past " + std::to_string(kMaxObjects) +
                                        " objects (a repeat inside a repeat, or a template that uses itself?)");
            return;
        }
        // A parent is stored before its children, so its index is the smaller one. From here the
        // node is reached by index, as the local one is moved from and expanding children can move
        // the vector's storage.
        int idx = static_cast<int>(doc.nodes.size());
        doc.nodes.push_back(std::move(n));
        if (parent < 0) doc.roots.push_back(idx);
        else doc.nodes[parent].children.push_back(idx);
        if (!children.is_array()) {
            error(file, doc.nodes[idx].path, "children", "must be a list of objects");
            return;
        }
        for (auto& c : children) expand(c, scope, idx, file, templ, depth + 1);
    }
};

}  // namespace

bool ParseJson(const std::string& text, Json& out, std::string& message) {
    int line = 0;
    if (!NestingWithinLimit(text, line)) {
        message = "lists and objects nest more than " + std::to_string(kMaxNesting) + " levels deep at line " +
                  std::to_string(line);
        return false;
    }
    try {
        out = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        size_t byte = e.byte > 0 ? e.byte - 1 : 0;
        int line = 1, col = 1;
        // Columns count characters, not bytes: UTF-8 continuation bytes have 10 as their top bits
        // and are passed over, so an é before the fault adds one column.
        for (size_t i = 0; i < byte && i < text.size(); ++i) {
            if (text[i] == '\n') { ++line; col = 1; }
            else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++col;
        }
        std::string w = e.what();
        size_t p = w.find("syntax error");
        std::string reason = p == std::string::npos ? w : w.substr(p);
        message = "bad JSON at line " + std::to_string(line) + ", column " + std::to_string(col) + ": " + reason;
        return false;
    } catch (const nlohmann::json::exception& e) {
        // a number too large for a double ("1e999") and the like: not a parse error, still bad JSON
        std::string w = e.what();
        size_t p = w.find("] ");
        message = "bad JSON: " + (p == std::string::npos ? w : w.substr(p + 2));
        return false;
    }
}

bool Evaluate(const std::string& expr, const Scope& scope, Json& out, std::string& message) {
    Parser p(expr, scope);
    return p.Run(out, message);
}

// Works in place and returns at the first fault, with fieldPath naming it: for a bad second entry
// of pos it becomes pos[1]. What was expanded before the fault stays changed. A string may turn
// into a number or a list; that result is not expanded again. Object keys are left as written.
bool ExpandValue(Json& v, const Scope& scope, std::string& fieldPath, std::string& message) {
    if (v.is_string()) {
        Json out;
        if (!ExpandString(v.get<std::string>(), scope, out, message)) return false;
        v = std::move(out);
        return true;
    }
    if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i) {
            std::string f = fieldPath + "[" + std::to_string(i) + "]";
            if (!ExpandValue(v[i], scope, f, message)) { fieldPath = f; return false; }
        }
        return true;
    }
    if (v.is_object()) {
        for (auto& [k, e] : v.items()) {
            std::string f = fieldPath + "." + k;
            if (!ExpandValue(e, scope, f, message)) { fieldPath = f; return false; }
        }
    }
    return true;
}

bool ReadScene(const std::string& name, Doc& doc, std::vector<SceneError>& errors) {
    doc = Doc{};
    doc.name = name;
    Reader rd{doc, errors, {}, false, false, 0, {}};
    std::string sceneRel = name + "/scene.json";
    // A name that could lead out of the scenes folder is not looked up at all and is reported like
    // a missing scene.
    bool badName = name.empty() || name.find("..") != std::string::npos || name.find('/') != std::string::npos;
    std::string full = badName ? std::string() : AssetPath("scenes/" + sceneRel);
    if (full.empty()) {
        rd.error(sceneRel, "", "", "scene \"" + name + "\" not found (no scenes/" + sceneRel + " in the asset folders)");
        return false;
    }
    Json top;
    if (!rd.readFile(full, sceneRel, top)) return false;
    if (!top.is_object()) {
        rd.error(sceneRel, "", "", "must be an object with \"files\"");
        return false;
    }
    for (auto& [k, v] : top.items())
        if (k != "files" && k != "templates") rd.error(sceneRel, "", k, "unknown key (a scene has \"files\" and \"templates\")");
    if (top.contains("templates")) rd.addTemplates(top["templates"], sceneRel);
    if (!top.contains("files") || !top["files"].is_array()) {
        rd.error(sceneRel, "", "files", "must list the scene's files");
        return false;
    }
    std::string dir = Dirname(full);
    std::vector<std::pair<std::string, Json>> lists;  // file -> its list of root objects
    std::set<std::string> seen;
    for (auto& f : top["files"]) {
        if (!f.is_string()) {
            rd.error(sceneRel, "", "files", "a file name must be a string");
            continue;
        }
        const std::string& fn = f.get_ref<const std::string&>();
        // a file of the scene is a relative name inside the scene's folder
        bool inside = !fn.empty() && fn[0] != '/' && fn.find('\0') == std::string::npos && fn.find('\\') == std::string::npos;
        // Checks each part between slashes. With <= the loop also sees the empty part after a
        // trailing slash, so "props/" is refused like "a//b" and "../x".
        for (size_t b = 0; inside && b <= fn.size();) {
            size_t e = fn.find('/', b);
            if (e == std::string::npos) e = fn.size();
            std::string part = fn.substr(b, e - b);
            if (part == ".." || part == "." || part.empty()) inside = false;
            b = e + 1;
        }
        if (!inside) {
            rd.error(sceneRel, "", "files", "\"" + Clip(fn) + "\" is not a file inside the scene's folder");
            continue;
        }
        std::string rel = name + "/" + fn;
        if (!seen.insert(rel).second) {
            rd.error(sceneRel, "", "files", "\"" + f.get<std::string>() + "\" is listed twice");
            continue;
        }
        Json content;
        std::string path = dir + "/" + f.get<std::string>();
        if (!FileExists(path)) path.clear();
        if (!rd.readFile(path, rel, content)) continue;
        if (content.is_array()) {
            lists.push_back({rel, content});
        } else if (content.is_object()) {
            for (auto& [k, v] : content.items())
                if (k != "objects" && k != "templates")
                    rd.error(rel, "", k, "unknown key (a scene file has \"objects\" and \"templates\", or is a list of objects)");
            if (content.contains("templates")) rd.addTemplates(content["templates"], rel);
            Json objs = content.contains("objects") ? content["objects"] : Json::array();
            if (!objs.is_array()) rd.error(rel, "", "objects", "must be a list of objects");
            else lists.push_back({rel, objs});
        } else {
            rd.error(rel, "", "", "a scene file is a list of objects or an object with \"objects\"");
        }
    }
    // templates of every file are known before any object is expanded
    // A root object of a file may name a parent from an earlier file ("parent": "/Room"): it is
    // built as that object's last child, so each area keeps its own file although its props
    // hang under one shared object.
    for (auto& [rel, list] : lists)
        for (auto& item : list) {
            if (!item.is_object() || !item.contains("parent")) {
                rd.expand(item, Scope{}, -1, rel, "", 0);
                continue;
            }
            Json obj = item;
            Json p = obj["parent"];
            obj.erase("parent");
            std::string name = obj.contains("name") && obj["name"].is_string() ? obj["name"].get<std::string>() : "?";
            if (!p.is_string() || p.get<std::string>().empty()) {
                rd.error(rel, name, "parent", "needs the path of an object of an earlier file");
                continue;
            }
            std::string want = p.get<std::string>();
            // Node paths have no leading slash, so "/Room" and "Room" find the same object.
            if (want[0] == '/') want.erase(0, 1);
            int at = -1;
            // Files are expanded in their listed order, so nodes of later files do not exist yet;
            // the test against rel leaves out this file's own. The first match is taken.
            for (size_t n = 0; n < rd.doc.nodes.size() && at < 0; ++n)
                if (rd.doc.nodes[n].path == want && rd.doc.nodes[n].file != rel) at = static_cast<int>(n);
            if (at < 0) {
                rd.error(rel, name, "parent", "no object \"" + p.get<std::string>() + "\" in an earlier file");
                continue;
            }
            rd.expand(obj, Scope{}, at, rel, "", 0);
        }
    return !rd.failed;
}

std::vector<Language> ReadLanguages(std::vector<SceneError>& errors) {
    namespace fs = std::filesystem;
    // A sorted map, so the files come out by number whatever order the folder gives.
    std::map<std::string, std::string> files;  // file name -> full path, the first asset folder wins
    for (auto& d : AssetDirs()) {
        std::error_code ec;
        fs::path dir = fs::path(d) / "text";
        if (!fs::is_directory(dir, ec)) continue;
        for (auto& e : fs::directory_iterator(dir, ec)) {
            std::string fn = e.path().filename().string();
            // The shape is two digits, a dash, a code and .json. More than 8 characters leaves at
            // least one for the code, since 3 go before it and 5 after.
            bool ok = fn.size() > 8 && std::isdigit(static_cast<unsigned char>(fn[0])) &&
                      std::isdigit(static_cast<unsigned char>(fn[1])) && fn[2] == '-' &&
                      fn.compare(fn.size() - 5, 5, ".json") == 0;
            if (ok && !files.count(fn)) files[fn] = e.path().string();
        }
    }
    std::vector<Language> out;
    for (auto& [fn, full] : files) {
        Language l;
        l.file = "../text/" + fn;
        // For 00-en.json, 10 characters long, this takes 2 from position 3: en.
        l.code = fn.substr(3, fn.size() - 8);
        int number = std::stoi(fn.substr(0, 2));
        // Compares with the languages read so far. A file out of step is reported but still read;
        // one that cannot be read is not added, so the file after it is reported too.
        if (number != static_cast<int>(out.size()))
            errors.push_back({l.file, "", "", "language files are numbered 00, 01, ... without gaps; expected " +
                                                  std::to_string(out.size()) + " here"});
        std::string text, m;
        if (!ReadAllText(full, text)) {
            errors.push_back({l.file, "", "", "cannot be read"});
            continue;
        }
        if (!ParseJson(text, l.data, m)) {
            errors.push_back({l.file, "", "", m});
            continue;
        }
        out.push_back(std::move(l));
    }
    return out;
}

}  // namespace engine::scene

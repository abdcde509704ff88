// Parsing of sound recipes (.sfx) and music scores (.score).
#include "sfxgen.hpp"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace sfxgen {

ParseError::ParseError(std::string file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
      file_(std::move(file)), line_(line), message_(message) {}

std::string readTextFile(const std::filesystem::path& path) {
    // Binary mode leaves line ends as they are; splitLines takes the '\r' of a Windows file as a
    // blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ParseError(path.string(), 0, "cannot open file");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Turns a name such as C#4 into Hz, or gives -1 for anything that is not a note, which
// Reader::frequency uses to fall back to a plain number. C#4 has semitone 0 + 1 and octave 4, so
// midi is 5 * 12 + 1 = 61 and the result about 277.18 Hz. A4 gives midi 69 and exactly 440.
double noteFrequency(std::string_view name) {
    if (name.size() < 2) return -1;
    // Semitones above the C of the same octave. Octaves start at C, so A and B stand at the top
    // with 9 and 11.
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = name[0];
    if (letter >= 'a' && letter <= 'g') letter = char(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'G') return -1;
    int semi = semis[letter - 'A'];
    std::size_t i = 1;
    // Starting at the second character keeps a leading b as the note B, so bb4 is B flat 4. Signs
    // add up: C##4 is D4.
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        semi += name[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i >= name.size()) return -1;
    bool negative = false;
    if (name[i] == '-') { negative = true; ++i; }
    if (i >= name.size()) return -1;
    int octave = 0;
    for (; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        octave = octave * 10 + (name[i] - '0');
    }
    if (negative) octave = -octave;
    int midi = (octave + 1) * 12 + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace {

struct Line {
    int number = 0;
    std::vector<std::string> words;
};

// Splits the text into lines of words. A word starting with '#' starts a comment; double quotes
// keep spaces inside one word (the quotes are dropped).
std::vector<Line> splitLines(std::string_view text, const std::string& file) {
    std::vector<Line> lines;
    int number = 0;
    std::size_t pos = 0;
    // With <=, a text that ends in a line break gives one last empty line, which is dropped below
    // for having no words.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        ++number;
        Line line;
        line.number = number;
        std::string word;
        bool inWord = false, quoted = false;
        for (char c : raw) {
            if (quoted) {
                if (c == '"') quoted = false;
                else word += c;
                continue;
            }
            if (c == '#' && !inWord) break;  // a comment starts a word; C#4 is a note
            if (c == '"') { quoted = true; inWord = true; continue; }
            if (c == ' ' || c == '\t' || c == '\r') {
                if (inWord) line.words.push_back(word);
                word.clear();
                inWord = false;
            } else {
                word += c;
                inWord = true;
            }
        }
        if (quoted) throw ParseError(file, number, "unterminated quote");
        if (inWord) line.words.push_back(word);
        // Blank and comment lines are left out, so each returned line has at least one word and
        // the parsers read words[0] without a test. The kept number still counts them.
        if (!line.words.empty()) lines.push_back(std::move(line));
        pos = end + 1;
    }
    return lines;
}

// Turns the words of one line into values and throws a ParseError with the file and line when one
// does not fit. It holds a reference to the file name, so it must not outlive that string.
class Reader {
public:
    Reader(const std::string& file, int line) : file_(file), line_(line) {}

    [[noreturn]] void fail(const std::string& message) const { throw ParseError(file_, line_, message); }

    double number(const std::string& text, const std::string& what) const {
        if (text.empty()) fail("missing value for " + what);
        // fractions such as 1/3 are allowed
        std::size_t slash = text.find('/');
        if (slash != std::string::npos) {
            // Splits at the first slash and calls itself on both sides, so 3/4 is 0.75 and 1/2/4
            // is 1 / (2 / 4) = 2. A side left empty fails as a missing value.
            double a = number(text.substr(0, slash), what);
            double b = number(text.substr(slash + 1), what);
            if (b == 0) fail("division by zero in " + what);
            return a / b;
        }
        char* end = nullptr;
        double v = std::strtod(text.c_str(), &end);
        // The whole text has to be used up, so 12x is refused, and isfinite turns away inf, nan
        // and values too large for a double.
        if (end == text.c_str() || *end != '\0' || !std::isfinite(v)) fail("'" + text + "' is not a number (" + what + ")");
        return v;
    }

    double frequency(const std::string& text, const std::string& what) const {
        // The note is tried first. Note names start with a letter from A to G and decimal numbers
        // do not, so 440 falls through to number and A4 does not.
        double f = noteFrequency(text);
        if (f > 0) return f;
        return number(text, what);
    }

    std::pair<double, double> pair(const std::string& text, const std::string& what) const {
        std::size_t comma = text.find(',');
        if (comma == std::string::npos) fail(what + " needs two values: rate,depth");
        return {number(text.substr(0, comma), what), number(text.substr(comma + 1), what)};
    }

    std::pair<std::string, std::string> keyValue(const std::string& word) const {
        // Splits at the first '=', so the value may hold more of them. An empty key fails here, an
        // empty value only when it is read as a number.
        std::size_t eq = word.find('=');
        if (eq == std::string::npos || eq == 0) fail("expected key=value, got '" + word + "'");
        return {word.substr(0, eq), word.substr(eq + 1)};
    }

    Wave wave(const std::string& name) const {
        if (name == "sine") return Wave::Sine;
        if (name == "square") return Wave::Square;
        if (name == "saw") return Wave::Saw;
        if (name == "triangle") return Wave::Triangle;
        if (name == "noise") return Wave::Noise;
        fail("unknown wave '" + name + "' (sine, square, saw, triangle, noise)");
    }

    int line() const { return line_; }

private:
    const std::string& file_;
    int line_;
};

// Applies one key of a layer; returns false when the key is not a layer key.
bool layerKey(Layer& l, const std::string& key, const std::string& value, const Reader& r) {
    // Keys are applied from left to right and a later one wins: env=0.1,0,1,0.2 attack=0.3 ends
    // with an attack of 0.3. A known key with a bad value throws, so false means only that the
    // name is unknown and the caller may try its own keys.
    if (key == "freq" || key == "note") l.freq = r.frequency(value, key);
    else if (key == "ratio") l.ratio = r.number(value, key);
    else if (key == "to") l.to = r.frequency(value, key);
    else if (key == "sweep") l.sweep = r.number(value, key);
    else if (key == "slide") {
        if (value == "lin") l.linearSweep = true;
        else if (value == "exp") l.linearSweep = false;
        else r.fail("slide is lin or exp");
    } else if (key == "detune") l.detune = r.number(value, key);
    else if (key == "amp") l.amp = r.number(value, key);
    else if (key == "dur") l.dur = r.number(value, key);
    else if (key == "delay") l.delay = r.number(value, key);
    else if (key == "attack") l.attack = r.number(value, key);
    else if (key == "decay") l.decay = r.number(value, key);
    else if (key == "sustain") l.sustain = r.number(value, key);
    else if (key == "release") l.release = r.number(value, key);
    else if (key == "env") {
        std::vector<double> v;
        std::stringstream s(value);
        std::string part;
        while (std::getline(s, part, ',')) v.push_back(r.number(part, key));
        if (v.size() != 4) r.fail("env needs four values: attack,decay,sustain,release");
        l.attack = v[0]; l.decay = v[1]; l.sustain = v[2]; l.release = v[3];
    } else if (key == "duty") l.duty = r.number(value, key);
    else if (key == "vib") std::tie(l.vibRate, l.vibDepth) = r.pair(value, key);
    else if (key == "trem") std::tie(l.tremRate, l.tremDepth) = r.pair(value, key);
    else if (key == "lp") l.lp = r.number(value, key);
    else if (key == "lpto") l.lpTo = r.number(value, key);
    else if (key == "hp") l.hp = r.number(value, key);
    else if (key == "hpto") l.hpTo = r.number(value, key);
    else if (key == "bp") l.bp = r.number(value, key);
    else if (key == "bpto") l.bpTo = r.number(value, key);
    else if (key == "rlp") l.rlp = r.number(value, key);
    else if (key == "rlpto") l.rlpTo = r.number(value, key);
    else if (key == "q") l.q = r.number(value, key);
    else if (key == "drive") l.drive = r.number(value, key);
    else if (key == "pan") l.pan = r.number(value, key);
    else return false;
    return true;
}

// Called after all keys of a line are applied, so their order does not matter. A dur of 0 passes
// here; parseRecipe asks for more than 0 itself.
void checkLayer(const Layer& l, const Reader& r) {
    if (l.attack < 0 || l.decay < 0 || l.release < 0 || l.delay < 0 || l.dur < 0) r.fail("times must not be negative");
    if (l.sustain < 0 || l.sustain > 1) r.fail("sustain must lie in 0..1");
    if (l.q <= 0) r.fail("q must be positive");
    if (l.duty <= 0 || l.duty >= 1) r.fail("duty must lie between 0 and 1");
    if (l.pan < -1 || l.pan > 1) r.fail("pan must lie in -1..1");
    const double nyquist = kSampleRate / 2.0;
    // The limit is half the sample rate, the highest frequency that sampled sound can carry; 0 is
    // let through.
    for (double f : {l.lp, l.lpTo, l.hp, l.hpTo, l.bp, l.bpTo, l.rlp, l.rlpTo})
        if (f < 0 || f >= nyquist) r.fail("filter frequency out of range");
}

// Common header lines of recipes and scores. Returns false for other lines.
bool commonLine(const Line& line, const Reader& r, std::string& name, std::string& use, int& channels,
                std::uint32_t& seed, double& peak, Effects& fx) {
    const std::string& head = line.words[0];
    auto single = [&]() -> const std::string& {
        if (line.words.size() != 2) r.fail(head + " takes one value");
        return line.words[1];
    };
    if (head == "name") name = single();
    else if (head == "use") use = single();
    else if (head == "channels") {
        double c = r.number(single(), head);
        // Compared as a double before the cast, so 1.5 is refused and not cut down to 1.
        if (c != 1 && c != 2) r.fail("channels is 1 or 2");
        channels = int(c);
    } else if (head == "seed") {
        double s = r.number(single(), head);
        // The range is tested before the cast, as a double outside it can't be converted to 32
        // bits with a defined result. A double holds every 32-bit whole number exactly.
        if (s < 0 || s > 4294967295.0 || s != std::floor(s)) r.fail("seed is a whole number");
        seed = std::uint32_t(s);
    } else if (head == "peak") {
        peak = r.number(single(), head);
        if (peak <= 0 || peak > 1) r.fail("peak must lie in 0..1");
    } else if (head == "echo" || head == "reverb") {
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            auto [key, value] = r.keyValue(line.words[i]);
            double v = r.number(value, key);
            if (head == "echo" && key == "delay") fx.echoDelay = v;
            else if (head == "echo" && key == "feedback") fx.echoFeedback = v;
            else if (head == "echo" && key == "mix") fx.echoMix = v;
            else if (head == "reverb" && key == "room") fx.reverbRoom = v;
            else if (head == "reverb" && key == "damp") fx.reverbDamp = v;
            else if (head == "reverb" && key == "mix") fx.reverbMix = v;
            else r.fail("unknown " + head + " key '" + key + "'");
        }
        // These run after the whole line is read, so its keys may come in any order. Values from
        // an earlier echo or reverb line stay in fx unless set again. Feedback of 1 would repeat
        // the echo without end, so it stays below 1.
        if (fx.echoFeedback < 0 || fx.echoFeedback >= 1) r.fail("echo feedback must lie in 0..1 (below 1)");
        if (fx.echoDelay < 0 || fx.echoDelay > 5) r.fail("echo delay must lie in 0..5 seconds");
        if (fx.reverbRoom < 0 || fx.reverbRoom >= 1) r.fail("reverb room must lie in 0..1 (below 1)");
        if (fx.reverbDamp < 0 || fx.reverbDamp > 1) r.fail("reverb damp must lie in 0..1");
        if (head == "echo" && fx.echoMix > 0 && fx.echoDelay <= 0) r.fail("echo needs a delay");
    } else
        return false;
    return true;
}

}  // namespace

// Lines may come in any order: shared header lines go to commonLine, the rest is handled here, and
// what depends on the whole file is checked at the end. An empty text fails there for its missing
// length.
Recipe parseRecipe(std::string_view text, const std::string& file) {
    Recipe recipe;
    recipe.file = file;
    bool haveLength = false;
    for (const Line& line : splitLines(text, file)) {
        Reader r(file, line.number);
        const std::string& head = line.words[0];
        if (commonLine(line, r, recipe.name, recipe.use, recipe.channels, recipe.seed, recipe.peak, recipe.fx)) continue;
        if (head == "length") {
            if (line.words.size() != 2) r.fail("length takes one value");
            recipe.length = r.number(line.words[1], head);
            if (recipe.length <= 0 || recipe.length > 60) r.fail("length must lie in 0..60 seconds");
            haveLength = true;
        } else if (head == "fadeout") {
            if (line.words.size() != 2) r.fail("fadeout takes one value");
            recipe.fadeOut = r.number(line.words[1], head);
            if (recipe.fadeOut < 0) r.fail("fadeout must not be negative");
        } else if (head == "at") {
            if (line.words.size() < 3) r.fail("expected: at <seconds> <wave> key=value ...");
            Event e;
            e.start = r.number(line.words[1], "start time");
            if (e.start < 0) r.fail("start time must not be negative");
            e.layer.wave = r.wave(line.words[2]);
            e.layer.line = line.number;
            for (std::size_t i = 3; i < line.words.size(); ++i) {
                auto [key, value] = r.keyValue(line.words[i]);
                if (layerKey(e.layer, key, value, r)) continue;
                if (key == "repeat") {
                    double n = r.number(value, key);
                    if (n < 1 || n != std::floor(n) || n > 1000) r.fail("repeat is a whole number from 1");
                    e.repeat = int(n);
                } else if (key == "every") e.every = r.number(value, key);
                else if (key == "fall") e.fall = r.number(value, key);
                else if (key == "vary") e.vary = r.number(value, key);
                else if (key == "jitter") e.jitter = r.number(value, key);
                else r.fail("unknown key '" + key + "'");
            }
            checkLayer(e.layer, r);
            if (e.layer.dur <= 0) r.fail("an event needs dur=<seconds>");
            // Noise has no pitch, so it alone may leave out freq. Instrument layers in a score
            // have no such check.
            if (e.layer.freq <= 0 && e.layer.wave != Wave::Noise) r.fail("a tone needs freq=<Hz or note>");
            if (e.repeat > 1 && e.every <= 0) r.fail("repeat needs every=<seconds>");
            recipe.events.push_back(e);
        } else {
            r.fail("unknown line '" + head + "'");
        }
    }
    if (!haveLength) throw ParseError(file, 0, "missing 'length'");
    if (recipe.events.empty()) throw ParseError(file, 0, "no events ('at' lines)");
    // Waits until here because length may stand below the events. Only the first start counts:
    // with a length of 2, an event at 1.9 passes even if it lasts longer, and one at 2 fails.
    for (const Event& e : recipe.events)
        if (e.start >= recipe.length) throw ParseError(file, e.layer.line, "event starts after the end of the sound");
    return recipe;
}

namespace {

// Token of a track, with the line it came from.
struct Token {
    std::string text;
    int line;
};

// One step of a track: a bar check, a note, chord or rest. parseSequence also uses it to hand back
// the count of a closing ']xN' in beats.
struct Item {
    bool bar = false;      // a '|' bar check
    double beats = 0;
    std::vector<double> freqs;  // empty = rest
    double velocity = 1;
    int line = 0;
};

// Reads tokens from i on and, as i is shared by reference, leaves it behind the last one used, so
// the caller of a group goes on after its ']'. Inside a group the result carries one extra last
// item with the repeat count; at the top level it does not.
std::vector<Item> parseSequence(const std::vector<Token>& tokens, std::size_t& i, bool inGroup, int transpose,
                                const std::string& file) {
    std::vector<Item> items;
    while (i < tokens.size()) {
        const Token& t = tokens[i];
        Reader r(file, t.line);
        ++i;
        if (t.text == "|") {
            Item bar;
            bar.bar = true;
            bar.line = t.line;
            items.push_back(bar);
        } else if (t.text == "[") {
            // Brackets are matched as whole words, so a '[' needs a blank on both sides; [C4:1
            // would be read as a note and fail.
            std::vector<Item> group = parseSequence(tokens, i, true, transpose, file);
            // the closing token "]xN" was consumed by the inner call; its count is the last item
            int count = int(group.back().beats);
            group.pop_back();
            // The repeats are written out in full, so [ C4:1 r:1 ]x3 becomes six items and nested
            // counts multiply. Bar checks are copied as well and are tested again in each round.
            for (int k = 0; k < count; ++k) items.insert(items.end(), group.begin(), group.end());
        } else if (t.text.size() >= 1 && t.text[0] == ']') {
            if (!inGroup) r.fail("']' without '['");
            int count = 1;
            if (t.text.size() > 1) {
                if (t.text[1] != 'x') r.fail("expected ]xN");
                double n = r.number(t.text.substr(2), "repeat count");
                if (n < 1 || n != std::floor(n) || n > 1000) r.fail("repeat count is a whole number from 1");
                count = int(n);
            }
            Item end;
            end.beats = count;
            items.push_back(end);
            return items;
        } else {
            std::size_t colon = t.text.find(':');
            if (colon == std::string::npos) r.fail("expected note:length, got '" + t.text + "'");
            std::string pitches = t.text.substr(0, colon);
            std::string rest = t.text.substr(colon + 1);
            Item note;
            note.line = t.line;
            std::size_t at = rest.find('@');
            if (at != std::string::npos) {
                note.velocity = r.number(rest.substr(at + 1), "velocity");
                if (note.velocity < 0 || note.velocity > 2) r.fail("velocity must lie in 0..2");
                rest = rest.substr(0, at);
            }
            note.beats = r.number(rest, "note length");
            if (note.beats <= 0) r.fail("note length must be positive");
            // An r leaves freqs empty, which parseScore takes as a rest; it still needs a length.
            if (pitches != "r") {
                std::stringstream s(pitches);
                std::string p;
                while (std::getline(s, p, '+')) {
                    double f = p == "x" ? noteFrequency("C4") : noteFrequency(p);
                    if (f <= 0) r.fail("'" + p + "' is not a note");
                    // Twelve semitones double the frequency: a transpose of 12 turns 440 Hz into
                    // 880.
                    note.freqs.push_back(f * std::pow(2.0, transpose / 12.0));
                }
            }
            items.push_back(note);
        }
    }
    if (inGroup) throw ParseError(file, tokens.empty() ? 0 : tokens.back().line, "'[' without ']'");
    return items;
}

}  // namespace

// Works in two passes. The first reads lines and only collects the words of each track; the
// second, once bars and meter are known, turns them into notes with beat positions. So tempo,
// meter and bars may stand below the tracks, but an instrument has to stand above the tracks that
// use it.
Score parseScore(std::string_view text, const std::string& file) {
    Score score;
    score.file = file;
    std::vector<Line> lines = splitLines(text, file);
    std::map<std::string, int> instrumentIndex;
    struct PendingTrack {
        Track track;
        int transpose = 0;
        std::vector<Token> tokens;
    };
    std::vector<PendingTrack> pending;
    enum class Block { None, Instrument, Track } block = Block::None;
    int blockLine = 0;
    bool haveTempo = false, haveBars = false;

    for (const Line& line : lines) {
        Reader r(file, line.number);
        const std::string& head = line.words[0];
        // Open blocks are served before header lines, so a word such as name inside a block is not
        // taken as a header.
        if (block == Block::Instrument) {
            Instrument& inst = score.instruments.back();
            if (head == "end") { block = Block::None; if (inst.layers.empty()) r.fail("instrument has no layers"); continue; }
            if (head != "layer" || line.words.size() < 2) r.fail("expected: layer <wave> key=value ... or end");
            Layer l;
            l.wave = r.wave(line.words[1]);
            l.line = line.number;
            // Set before the keys are read, so sustain= or env= on the line still replaces it.
            l.sustain = 0.8;
            for (std::size_t i = 2; i < line.words.size(); ++i) {
                auto [key, value] = r.keyValue(line.words[i]);
                if (!layerKey(l, key, value, r)) r.fail("unknown key '" + key + "'");
            }
            checkLayer(l, r);
            inst.layers.push_back(l);
            continue;
        }
        if (block == Block::Track) {
            if (head == "end") { block = Block::None; continue; }
            // A track's lines are joined into one run of tokens, so a group may span lines; each
            // token keeps its line for messages. The word end counts only at the start of a line.
            for (const std::string& w : line.words) pending.back().tokens.push_back({w, line.number});
            continue;
        }
        if (commonLine(line, r, score.name, score.use, score.channels, score.seed, score.peak, score.fx)) continue;
        auto single = [&]() -> double {
            if (line.words.size() != 2) r.fail(head + " takes one value");
            return r.number(line.words[1], head);
        };
        if (head == "tempo") {
            score.tempo = single();
            if (score.tempo < 20 || score.tempo > 400) r.fail("tempo must lie in 20..400");
            haveTempo = true;
        } else if (head == "meter") {
            double m = single();
            if (m < 1 || m > 16 || m != std::floor(m)) r.fail("meter is a whole number of beats from 1 to 16");
            score.meter = int(m);
        } else if (head == "bars") {
            double b = single();
            if (b < 1 || b != std::floor(b) || b > 1000) r.fail("bars is a whole number from 1");
            score.bars = int(b);
            haveBars = true;
        } else if (head == "swing") {
            score.swing = single();
            if (score.swing < 0 || score.swing > 0.9) r.fail("swing must lie in 0..0.9");
        } else if (head == "instrument") {
            if (line.words.size() < 2) r.fail("instrument needs a name");
            Instrument inst;
            inst.name = line.words[1];
            inst.line = line.number;
            for (std::size_t i = 2; i < line.words.size(); ++i) {
                auto [key, value] = r.keyValue(line.words[i]);
                if (key == "legato") inst.legato = r.number(value, key);
                else r.fail("unknown instrument key '" + key + "'");
            }
            if (instrumentIndex.count(inst.name)) r.fail("instrument '" + inst.name + "' defined twice");
            // Tracks keep this position and not a pointer, since push_back may move the
            // instruments as more are read.
            instrumentIndex[inst.name] = int(score.instruments.size());
            score.instruments.push_back(inst);
            block = Block::Instrument;
            blockLine = line.number;
        } else if (head == "track") {
            if (line.words.size() < 3) r.fail("expected: track <name> <instrument> [vol=] [pan=] [transpose=] [strum=]");
            PendingTrack p;
            p.track.name = line.words[1];
            p.track.line = line.number;
            auto it = instrumentIndex.find(line.words[2]);
            if (it == instrumentIndex.end()) r.fail("unknown instrument '" + line.words[2] + "'");
            p.track.instrument = it->second;
            for (std::size_t i = 3; i < line.words.size(); ++i) {
                auto [key, value] = r.keyValue(line.words[i]);
                if (key == "vol") p.track.volume = r.number(value, key);
                else if (key == "pan") p.track.pan = r.number(value, key);
                else if (key == "strum") p.track.strum = r.number(value, key);
                else if (key == "transpose") p.transpose = int(r.number(value, key));
                else r.fail("unknown track key '" + key + "'");
            }
            if (p.track.pan < -1 || p.track.pan > 1) r.fail("pan must lie in -1..1");
            pending.push_back(std::move(p));
            block = Block::Track;
            blockLine = line.number;
        } else {
            r.fail("unknown line '" + head + "'");
        }
    }
    if (block != Block::None) throw ParseError(file, blockLine, "block is not closed with 'end'");
    if (!haveTempo) throw ParseError(file, 0, "missing 'tempo'");
    if (!haveBars) throw ParseError(file, 0, "missing 'bars'");
    if (pending.empty()) throw ParseError(file, 0, "no tracks");

    const double loopBeats = double(score.bars) * score.meter;
    for (PendingTrack& p : pending) {
        std::size_t i = 0;
        std::vector<Item> items = parseSequence(p.tokens, i, false, p.transpose, file);
        double beat = 0;
        for (const Item& item : items) {
            if (item.bar) {
                // Adding fractions leaves small rounding errors, so a beat just under the bar
                // counts too: with a meter of 4, 8 gives 0 and 7.9999999 gives 3.9999999, both
                // accepted, while 7.5 gives 3.5 and throws.
                double inBar = std::fmod(beat, double(score.meter));
                if (std::abs(inBar) > 1e-6 && std::abs(inBar - score.meter) > 1e-6)
                    throw ParseError(file, item.line, "bar line at beat " + std::to_string(beat) + " of track '" +
                                                          p.track.name + "' is not on a bar boundary");
                continue;
            }
            if (!item.freqs.empty()) {
                // A note may not start at the loop end. With 2 bars of 4 beats, one at 7.5 passes
                // this test and one at 8 throws; rests are left to the total below.
                if (beat >= loopBeats - 1e-9)
                    throw ParseError(file, item.line, "track '" + p.track.name + "' runs past the loop end");
                Note n;
                n.beat = beat;
                n.beats = item.beats;
                n.freqs = item.freqs;
                n.velocity = item.velocity;
                n.line = item.line;
                p.track.notes.push_back(n);
            }
            beat += item.beats;
        }
        // Catches a last note or rest that runs over: one beat from 7.5 ends at 8.5 and is too
        // long for 8. A shorter track is accepted.
        if (beat > loopBeats + 1e-6)
            throw ParseError(file, p.track.line, "track '" + p.track.name + "' is " + std::to_string(beat) +
                                                     " beats long, the loop only " + std::to_string(loopBeats));
        score.tracks.push_back(std::move(p.track));
    }
    return score;
}

}  // namespace sfxgen

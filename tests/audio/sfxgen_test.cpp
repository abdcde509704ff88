// Tests of the sound and music generator and of the game's sound set.
#include "sfxgen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

namespace fs = std::filesystem;
using namespace sfxgen;

namespace {

const fs::path kAudioDir = SFXGEN_AUDIO_DIR;
const fs::path kDocsDir = SFXGEN_DOCS_DIR;

// Maps the number in each file name to its path, so "07.sfx" is found under 7. The map also gives
// the callers ascending order, which a directory listing does not promise. A stem that does not
// start with a number makes std::stoi throw, and two names with the same number share one entry.
std::map<int, fs::path> numberedFiles(const fs::path& dir, const std::string& ext) {
    std::map<int, fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ext) files[std::stoi(entry.path().stem().string())] = entry.path();
    return files;
}

// Reads four bytes, lowest first, as WAV headers store them: 44 AC 00 00 gives 44100. Each byte is
// widened before the shift, because a byte of 0x80 or more shifted by 24 would not fit a signed
// int.
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t u16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint16_t(b[at] | b[at + 1] << 8);
}

// Largest jump between neighbouring samples across the loop seam, and the
// RMS of all neighbouring-sample differences inside the piece.
struct Seam {
    double jump = 0;
    double typical = 0;
};
// Samples are interleaved, so channel c of frame i sits at i * channels + c. The jump is the worst
// over the channels, while the typical step pools them all. Needs at least two frames, since the
// divisor counts the n - 1 steps inside the piece.
Seam seamOf(const Audio& a) {
    Seam s;
    const std::size_t n = a.frames();
    double sum = 0;
    for (int c = 0; c < a.channels; ++c) {
        // The last frame against the first: the step heard when the loop starts over.
        s.jump = std::max(s.jump, std::abs(double(a.samples[(n - 1) * a.channels + c]) - a.samples[c]));
        for (std::size_t i = 1; i < n; ++i) {
            double d = double(a.samples[i * a.channels + c]) - a.samples[(i - 1) * a.channels + c];
            sum += d * d;
        }
    }
    s.typical = std::sqrt(sum / double((n - 1) * a.channels));
    return s;
}

}  // namespace

// Pitches are tuned to A4 = 440 Hz, and C4 lies nine semitones below: 440 * 2^(-9/12) = 261.6256.
// Octave numbers change at C, so B#3 has to land on C4 and not an octave lower. A negative result
// is how a bad name is reported, here for a wrong letter, a missing octave and a missing letter.
TEST(NoteFrequency, NamesAndOctaves) {
    EXPECT_DOUBLE_EQ(noteFrequency("A4"), 440.0);
    EXPECT_NEAR(noteFrequency("A3"), 220.0, 1e-9);
    EXPECT_NEAR(noteFrequency("C4"), 261.6256, 1e-3);
    EXPECT_NEAR(noteFrequency("C#5"), noteFrequency("Db5"), 1e-9);
    EXPECT_NEAR(noteFrequency("B#3"), noteFrequency("C4"), 1e-9);
    EXPECT_LT(noteFrequency("H4"), 0);
    EXPECT_LT(noteFrequency("A"), 0);
    EXPECT_LT(noteFrequency("440"), 0);
}

// One faulty text and the error it must raise; `score` picks the parser. Lines count from 1, and 0
// stands for an error that belongs to no single line, such as a missing length.
struct BadInput {
    const char* what;
    bool score;
    const char* text;
    int line;
    const char* message;  // part of the message
};

class ParseErrors : public ::testing::TestWithParam<BadInput> {};

// The parsers get the text directly, and the file name only has to come back in the error. FAIL is
// reached when nothing was thrown; an exception of another type is not caught here and fails the
// test through the framework.
TEST_P(ParseErrors, NameFileAndLine) {
    const BadInput& bad = GetParam();
    const std::string file = bad.score ? "music/9.score" : "sfx/99.sfx";
    try {
        if (bad.score) parseScore(bad.text, file);
        else parseRecipe(bad.text, file);
        FAIL() << "no error for " << bad.what;
    } catch (const ParseError& e) {
        EXPECT_EQ(e.file(), file);
        EXPECT_EQ(e.line(), bad.line) << e.what();
        EXPECT_NE(e.message().find(bad.message), std::string::npos) << e.what();
        // rfind from position 0 matches only at the start, so what() has to begin like
        // "sfx/99.sfx:3: ".
        EXPECT_EQ(std::string(e.what()).rfind(file + ":" + std::to_string(bad.line) + ": ", 0), 0u) << e.what();
    }
}

// The start of a score, to which a test appends its tracks. Two bars of four beats at tempo 120
// make 8 beats of 0.5 s, a loop of 4 s.
const char* const kScoreHead = "tempo 120\nmeter 4\nbars 2\ninstrument i\n  layer sine\nend\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseErrors,
    ::testing::Values(
        BadInput{"unknown key", false, "length 1\n\nat 0 sine freq=440 dur=0.1 fre=3\n", 3, "unknown key 'fre'"},
        BadInput{"bad number", false, "length 1\nat 0 sine freq=44x0 dur=0.1\n", 2, "not a number"},
        BadInput{"unknown wave", false, "# a comment\nlength 1\nat 0 sinus freq=440 dur=0.1\n", 3, "unknown wave"},
        BadInput{"tone without pitch", false, "length 1\nat 0 sine dur=0.1\n", 2, "needs freq"},
        BadInput{"event without duration", false, "length 1\nat 0 noise\n", 2, "needs dur"},
        BadInput{"repeat without spacing", false, "length 1\nat 0 noise dur=0.1 repeat=3\n", 2, "every"},
        BadInput{"event after the end", false, "length 1\nat 1.5 noise dur=0.1\n", 2, "after the end"},
        BadInput{"sustain out of range", false, "length 1\nat 0 noise dur=0.1 sustain=2\n", 2, "sustain"},
        BadInput{"unterminated quote", false, "length 1\nname \"open\n", 2, "quote"},
        BadInput{"missing length", false, "at 0 noise dur=0.1\n", 0, "length"},
        BadInput{"unknown line", false, "length 1\nplay loud\n", 2, "unknown line"},
        BadInput{"echo that never fades", false, "length 1\necho delay=0.1 feedback=1 mix=0.5\n", 2, "feedback"},
        BadInput{"bar line off the bar", true, "tempo 120\nbars 2\ninstrument i\n  layer sine\nend\ntrack t i\n  C4:4 |\n  C4:3 | C4:1\nend\n", 8,
                 "not on a bar boundary"},
        BadInput{"track past the loop", true, "tempo 120\nbars 1\ninstrument i\n  layer sine\nend\ntrack t i\n  C4:2\n  C4:2 C4:1\nend\n", 8,
                 "runs past the loop"},
        BadInput{"unknown instrument", true, "tempo 120\nbars 1\ntrack t piano\nend\n", 3, "unknown instrument"},
        BadInput{"not a note", true, "tempo 120\nbars 1\ninstrument i\n  layer sine\nend\ntrack t i\n  Q4:1\nend\n", 7, "not a note"},
        BadInput{"unclosed group", true, "tempo 120\nbars 4\ninstrument i\n  layer sine\nend\ntrack t i\n  [ C4:1\n  D4:1\nend\n", 8, "without ']'"},
        BadInput{"unclosed block", true, "tempo 120\nbars 1\ninstrument i\n  layer sine\n", 3, "not closed"},
        BadInput{"bad layer key", true, "tempo 120\nbars 1\ninstrument i\n  layer sine wobble=3\nend\n", 4, "unknown key"}),
    [](const ::testing::TestParamInfo<BadInput>& info) {
        // Test names may hold only letters, digits and underscores, so "bad number" becomes
        // "bad_number". The names must stay distinct after this change, or the framework rejects
        // the suite.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// The first bar plays its chord at beats 0 and 2, as the rest takes up a beat but yields no note.
// In the second, the nested groups give 2 * 3 = 6 half-beat notes from 4 to 6.5, and G4 follows at
// 7. That makes 2 + 6 + 1 = 9 notes, a chord counting as one note with several frequencies.
TEST(Score, RepeatGroupsAndChordsArePlacedOnTheBeat) {
    Score s = parseScore(std::string(kScoreHead) + "track t i transpose=12\n  [ C4+E4:1 r:1 ]x2 | [ [ D4:1/2 ]x2 ]x3 G4:1\nend\n", "t.score");
    ASSERT_EQ(s.tracks.size(), 1u);
    const auto& notes = s.tracks[0].notes;
    ASSERT_EQ(notes.size(), 9u);
    EXPECT_DOUBLE_EQ(notes[0].beat, 0);
    EXPECT_EQ(notes[0].freqs.size(), 2u);
    EXPECT_NEAR(notes[0].freqs[0], noteFrequency("C5"), 1e-9);  // transposed up an octave
    EXPECT_DOUBLE_EQ(notes[1].beat, 2);
    EXPECT_DOUBLE_EQ(notes[2].beat, 4);
    EXPECT_DOUBLE_EQ(notes[7].beat, 6.5);
    EXPECT_DOUBLE_EQ(notes[8].beat, 7);
    EXPECT_DOUBLE_EQ(s.lengthSeconds(), 4.0);
}

// The recipe mixes noise, jitter, variation, echo and reverb, so that hidden state in any of them
// would show up as differing bytes. The two equal renders carry different file names, which must
// not affect the sound.
TEST(Render, SameInputGivesTheSameBytesAndTheSeedMatters) {
    const std::string recipe =
        "length 0.5\nseed 7\nreverb room=0.5 mix=0.3\necho delay=0.1 feedback=0.4 mix=0.3\n"
        "at 0 noise dur=0.2 bp=900 q=2 repeat=3 every=0.1 jitter=0.02 vary=0.2\n"
        "at 0.1 saw freq=220 to=440 dur=0.2 rlp=1200 q=3 vib=5,0.5 drive=1\n";
    std::vector<std::uint8_t> a = encodeWav(renderRecipe(parseRecipe(recipe, "a.sfx")));
    std::vector<std::uint8_t> b = encodeWav(renderRecipe(parseRecipe(recipe, "b.sfx")));
    EXPECT_EQ(a, b);

    std::string reseeded = recipe;
    // Replaces exactly the six characters of "seed 7"; the rest of the recipe stays the same, so
    // only the seed can explain a difference.
    reseeded.replace(reseeded.find("seed 7"), 6, "seed 8");
    std::vector<std::uint8_t> c = encodeWav(renderRecipe(parseRecipe(reseeded, "c.sfx")));
    // With the sizes equal, the inequality below has to come from the contents and not from a
    // different length.
    ASSERT_EQ(a.size(), c.size());
    EXPECT_NE(a, c);
}

TEST(Render, ScoresAreDeterministicToo) {
    const fs::path path = kAudioDir / "music" / "1.score";
    EXPECT_EQ(encodeWav(renderFile(path)), encodeWav(renderFile(path)));
}

struct WavCase {
    double length;
    int channels;
};
class WavHeader : public ::testing::TestWithParam<WavCase> {};

// The tone lasts only half the declared length, so the size can match only if the file is filled
// up to that length. Each sample takes 2 bytes: 0.25 s in stereo is a quarter of kSampleRate in
// frames at 4 bytes each, so the data bytes equal kSampleRate.
TEST_P(WavHeader, LengthsAgreeWithTheDeclaredLength) {
    const WavCase& w = GetParam();
    char text[200];
    std::snprintf(text, sizeof text, "length %g\nchannels %d\nat 0 sine freq=440 dur=%g pan=0.5\n", w.length, w.channels,
                  w.length / 2);
    std::vector<std::uint8_t> bytes = encodeWav(renderRecipe(parseRecipe(text, "w.sfx")));
    const std::uint32_t frames = std::uint32_t(std::lround(w.length * kSampleRate));
    const std::uint32_t dataBytes = frames * 2 * std::uint32_t(w.channels);
    ASSERT_EQ(bytes.size(), 44u + dataBytes);
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
    // The RIFF size leaves out its own 8-byte opening: 44 + data - 8 = 36 + data.
    EXPECT_EQ(u32(bytes, 4), 36u + dataBytes);
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(u16(bytes, 20), 1);  // PCM
    EXPECT_EQ(u16(bytes, 22), w.channels);
    EXPECT_EQ(u32(bytes, 24), std::uint32_t(kSampleRate));
    EXPECT_EQ(u32(bytes, 28), std::uint32_t(kSampleRate * 2 * w.channels));
    EXPECT_EQ(u16(bytes, 32), 2 * w.channels);
    EXPECT_EQ(u16(bytes, 34), 16);
    EXPECT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0);
    EXPECT_EQ(u32(bytes, 40), dataBytes);
    // the declared length in seconds, to the sample
    EXPECT_NEAR(double(u32(bytes, 40)) / (2 * w.channels) / kSampleRate, w.length, 0.5 / kSampleRate);
}

INSTANTIATE_TEST_SUITE_P(Cases, WavHeader,
                         ::testing::Values(WavCase{0.5, 1}, WavCase{1.2345, 1}, WavCase{0.25, 2}, WavCase{3.0, 2}));

// At 0.5 s a beat, A4 starts on beat 4 + 2 = 6, that is at 3 s, and is held for two beats up to
// the loop end at 4 s. Its release and the reverb therefore fall wholly past the end and have to
// be mixed into the start.
TEST(Loop, SoundRingingPastTheEndWrapsOntoTheStart) {
    // one long note starts in the last bar and rings on past the loop end
    Score s = parseScore(
        "tempo 120\nmeter 4\nbars 2\nchannels 1\nreverb room=0.7 mix=0.4\n"
        "instrument bell\n  layer sine env=0.01,0.1,0.8,1.5\nend\n"
        "track t bell\n  C4:1 r:3 | r:2 A4:2\nend\n",
        "wrap.score");
    Audio a = renderScore(s);
    // The tail must not lengthen the audio: a loop longer than its bars would drift off the beat
    // on each pass.
    ASSERT_EQ(a.frames(), std::size_t(std::lround(4.0 * kSampleRate)));
    // the first 0.4 s hold the release of the last note even though the first note has barely begun
    double early = 0;
    // The score asks for one channel, so a sample index is also a frame index here.
    for (std::size_t i = 0; i < std::size_t(0.4 * kSampleRate); ++i) early = std::max(early, double(std::abs(a.samples[i])));
    EXPECT_GT(early, 0.1);
    Seam seam = seamOf(a);
    EXPECT_LT(seam.jump, 3 * seam.typical) << "jump " << seam.jump << " typical " << seam.typical;
}

class GameMusic : public ::testing::TestWithParam<int> {};

// The parameter is the number of the score file. The seam is judged against the piece's own steps
// instead of a fixed limit: with a typical step of 0.02, a jump has to stay below 0.06. The bounds
// on peak and RMS keep the music short of full scale and well above silence.
TEST_P(GameMusic, LoopsWithoutAClickAndIsALongPiece) {
    const fs::path path = kAudioDir / "music" / (std::to_string(GetParam()) + ".score");
    Score s = parseScore(readTextFile(path), path.string());
    EXPECT_GE(s.lengthSeconds(), 45.0);
    EXPECT_LE(s.lengthSeconds(), 90.0);
    EXPECT_GE(s.tracks.size(), 4u) << "melody, harmony, bass and percussion";
    Audio a = renderScore(s);
    Seam seam = seamOf(a);
    EXPECT_LT(seam.jump, 3 * seam.typical) << "jump " << seam.jump << " typical " << seam.typical;
    Stats st = measure(a);
    EXPECT_LT(st.peak, 0.99);
    EXPECT_GT(st.rms, 0.03);
}

INSTANTIATE_TEST_SUITE_P(TitleAndPlay, GameMusic, ::testing::Values(0, 1));

// The check runs one way: a used number without a recipe fails, while a recipe that is not in
// `used` is accepted unless it is number 0. A newly played sound has to be added to this set to be
// covered.
TEST(SoundSet, EveryNumberTheGameUsesHasARecipe) {
    const std::set<int> used = {1,  2,  4,  5,  11, 13, 17, 22, 26, 27, 28, 29, 30, 33, 36, 37, 38, 41, 42,
                                44, 52, 53, 56, 57, 58, 61, 63, 64, 67, 68, 69, 73, 74, 75, 76, 77, 85};
    std::map<int, fs::path> recipes = numberedFiles(kAudioDir / "sfx", ".sfx");
    for (int n : used) EXPECT_TRUE(recipes.count(n)) << "no recipe for sound " << n;
    EXPECT_FALSE(recipes.count(0)) << "0 means no sound";
    // numberedFiles would read "1.sfx" as 1 as well, so the name is rebuilt from the number and
    // compared to insist on "01.sfx".
    for (const auto& [n, path] : recipes) {
        char name[8];
        std::snprintf(name, sizeof name, "%02d.sfx", n);
        EXPECT_EQ(path.filename().string(), name) << "sound files are named with two digits";
    }
}

// Covers whatever recipes are in the folder, so a new one is tested without being listed here.
// SCOPED_TRACE adds the path to the failures, since the checks themselves do not name the file.
TEST(SoundSet, EveryRecipeRendersCleanlyToItsDeclaredLength) {
    for (const auto& [n, path] : numberedFiles(kAudioDir / "sfx", ".sfx")) {
        SCOPED_TRACE(path.string());
        Recipe r = parseRecipe(readTextFile(path), path.string());
        EXPECT_FALSE(r.name.empty());
        EXPECT_FALSE(r.use.empty());
        Audio a = renderRecipe(r);
        EXPECT_EQ(a.frames(), std::size_t(std::lround(r.length * kSampleRate)));
        Stats s = measure(a);
        EXPECT_LT(s.peak, 0.99) << "clips";
        EXPECT_GT(s.rms, 0.01) << "nearly silent";
        // the last sample is faded to silence, so cutting the clip never clicks
        EXPECT_LT(std::abs(a.samples.back()), 0.01);
    }
}

// Compares the length declared in the recipe, without rendering; the test above ties the rendered
// length to it. A clip made shorter than its minimum would upset the timing described in `why`.
// For sound 36, a 2 s clip leaves 2 - 1 = 1 s of waiting before the tree sinks.
TEST(SoundSet, ClipsLastAsLongAsTheSequencesWaitingOnThem) {
    struct Need {
        int number;
        double atLeast;
        const char* why;
    };
    const Need needs[] = {
        {36, 2.0, "the tree lever waits the clip less 1 s, then sinks the tree for 1 s"},
        {73, 2.0, "the tree grows in the dark for the whole clip"},
        {85, 1.0, "the character boards during the clip"},
        {56, 0.5, "the skull's fire click area is off for the clip"},
        {6, 1.5, "a flush outlasts its lever swing"},
        {7, 1.5, "a flush outlasts its lever swing"},
        {8, 1.5, "a flush outlasts its lever swing"},
        {9, 1.5, "a flush outlasts its lever swing"},
        {10, 1.5, "a flush outlasts its lever swing"},
        {12, 1.5, "a flush outlasts its lever swing"},
        {76, 5.0, "the elevator sound runs until the elevator arrives and is stopped"},
    };
    for (const Need& need : needs) {
        char name[16];
        std::snprintf(name, sizeof name, "%02d.sfx", need.number);
        const fs::path path = kAudioDir / "sfx" / name;
        // Sounds 6 to 10 and 12 are not in the `used` set above, so this is where their absence
        // would be noticed. The assertion ends the test at the first file that is missing.
        ASSERT_TRUE(fs::exists(path)) << path;
        Recipe r = parseRecipe(readTextFile(path), path.string());
        EXPECT_GE(r.length, need.atLeast) << "sound " << need.number << ": " << need.why;
    }
}

// Renders each recipe and looks up its row in the table, so a changed length has to be carried
// into the document too.
TEST(SoundSet, TheDocumentListsEverySoundWithItsLength) {
    const std::string whole = readTextFile(kDocsDir / "sound.md");
    const std::size_t table = whole.find("| Sound | Description |");
    ASSERT_NE(table, std::string::npos) << "docs/sound.md has no table of sounds";
    // Cut off at the music table, so that a row for music 1 cannot pass for sound 1. If that
    // heading is absent, the slice runs to the end of the document.
    const std::string doc = whole.substr(table, whole.find("| Music |", table) - table);
    for (const auto& [n, path] : numberedFiles(kAudioDir / "sfx", ".sfx")) {
        Audio a = renderFile(path);
        char row[64];
        // The leading newline ties the match to the start of a row, and the number has no leading
        // zero: sound 7 is looked up as "| 7 |".
        std::snprintf(row, sizeof row, "\n| %d |", n);
        std::size_t at = doc.find(row);
        ASSERT_NE(at, std::string::npos) << "sound " << n << " is missing from docs/sound.md";
        // The length needs exactly three decimals: 1.5 s must be written as "| 1.500 |".
        std::snprintf(row, sizeof row, "| %.3f |", a.seconds());
        // `at` points at the newline before the row, so the search for the row's end starts one
        // character later; otherwise it would find that same newline.
        std::size_t lineEnd = doc.find('\n', at + 1);
        EXPECT_NE(doc.substr(at, lineEnd - at).find(row), std::string::npos)
            << "docs/sound.md gives another length for sound " << n << " (regenerate with sfxgen --list)";
    }
}

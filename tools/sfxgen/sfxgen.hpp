// sfxgen: the game's own small synthesizer.
//
// Reads sound recipes (.sfx) and music scores (.score) kept as text and renders
// them to 16-bit PCM. The text formats are described in docs/sound.md.
// Rendering is deterministic: noise comes from a seeded generator of our own,
// nothing depends on time, threads or the standard library's distributions.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sfxgen {

constexpr int kSampleRate = 44100;

// A parse error always names the file and the line it was found on:
// "assets/audio/sfx/36.sfx:4: unknown key 'fre'".
class ParseError : public std::runtime_error {
public:
    ParseError(std::string file, int line, const std::string& message);
    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& message() const { return message_; }

private:
    std::string file_;
    int line_;
    std::string message_;
};

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// One building block: an oscillator with its envelope, pitch movement and
// filters. Sound recipes place layers in time as events; instruments of a
// score are a stack of layers played at the pitch of each note.
struct Layer {
    Wave wave = Wave::Sine;
    double freq = 0;       // Hz; 0 = the note's pitch (instruments). For noise: sample-and-hold rate (0 = white)
    double ratio = 1;      // multiple of the note's pitch (instruments)
    double to = 0;         // end frequency of a sweep in Hz (0 = none)
    double sweep = 0;      // or: sweep by this many semitones over the sound
    bool linearSweep = false;
    double detune = 0;     // cents
    double amp = 0.5;
    double dur = 0;        // seconds the sound is held (before release); 0 = note length
    double delay = 0;      // start offset in seconds
    double attack = 0.005, decay = 0.1, sustain = 1.0, release = 0.05;
    double duty = 0.5;     // square wave pulse width
    double vibRate = 0, vibDepth = 0;    // Hz, semitones
    double tremRate = 0, tremDepth = 0;  // Hz, 0..1
    double lp = 0, lpTo = 0;             // one-pole low-pass (Hz), optional sweep end
    double hp = 0, hpTo = 0;             // one-pole high-pass (Hz)
    double bp = 0, bpTo = 0, q = 1;      // resonant band-pass (Hz, quality)
    double rlp = 0, rlpTo = 0;           // resonant low-pass (Hz), uses q as well
    double drive = 0;                    // soft saturation amount (0 = clean)
    double pan = 0;                      // -1 left .. 1 right (stereo only)
    int line = 0;
};

struct Event {
    double start = 0;
    Layer layer;
    int repeat = 1;       // number of times the event sounds
    double every = 0;     // seconds between repeats
    double fall = 1;      // amplitude factor applied per repeat
    double vary = 0;      // random pitch change per repeat, as a fraction (0.05 = 5 %)
    double jitter = 0;    // random timing change per repeat, seconds
};

struct Effects {
    double echoDelay = 0, echoFeedback = 0, echoMix = 0;
    double reverbRoom = 0, reverbDamp = 0.3, reverbMix = 0;
};

struct Recipe {
    std::string file;
    std::string name;     // short description
    std::string use;      // what it accompanies in the game
    double length = 0;    // seconds, exactly the rendered length
    int channels = 1;
    std::uint32_t seed = 1;
    double peak = 0.8;    // the rendered sound is scaled to this peak
    double fadeOut = 0.01;
    Effects fx;
    std::vector<Event> events;
};

struct Instrument {
    std::string name;
    std::vector<Layer> layers;
    double legato = 0.9;  // fraction of a note's length that it is held
    int line = 0;
};

struct Note {
    double beat = 0;      // start, in beats from the start of the piece
    double beats = 1;     // length in beats
    std::vector<double> freqs;  // one or more (a chord)
    double velocity = 1;
    int line = 0;
};

struct Track {
    std::string name;
    int instrument = 0;   // index into Score::instruments
    double volume = 1;
    double pan = 0;
    double strum = 0;     // seconds between the notes of a chord
    std::vector<Note> notes;
    int line = 0;
};

struct Score {
    std::string file;
    std::string name;
    std::string use;
    double tempo = 120;   // beats per minute
    int meter = 4;        // beats per bar
    int bars = 0;         // loop length in bars
    double swing = 0;     // delays every second half-beat by this fraction of a half-beat
    int channels = 2;
    std::uint32_t seed = 1;
    double peak = 0.8;
    Effects fx;
    std::vector<Instrument> instruments;
    std::vector<Track> tracks;

    double beatSeconds() const { return 60.0 / tempo; }
    double lengthSeconds() const { return bars * meter * beatSeconds(); }
};

// Rendered audio, interleaved when stereo, samples in [-1, 1].
struct Audio {
    int sampleRate = kSampleRate;
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
    double seconds() const { return double(frames()) / sampleRate; }
};

// Frequency of a note name such as "A4", "C#3", "Eb5" (A4 = 440 Hz).
// Returns a negative value when the text is not a note name.
double noteFrequency(std::string_view name);

Recipe parseRecipe(std::string_view text, const std::string& file);
Score parseScore(std::string_view text, const std::string& file);

Audio renderRecipe(const Recipe& recipe);
// The score renders to exactly one loop; sound that rings past the loop end
// is wrapped onto its start, and the effects run circularly, so the last
// sample leads into the first without a seam.
Audio renderScore(const Score& score);

// Reads a .sfx or .score file (by extension) and renders it.
Audio renderFile(const std::filesystem::path& path);

std::vector<std::uint8_t> encodeWav(const Audio& audio);
void writeWav(const std::filesystem::path& path, const Audio& audio);

std::string readTextFile(const std::filesystem::path& path);

struct Stats {
    double peak = 0;
    double rms = 0;
};
Stats measure(const Audio& audio);

}  // namespace sfxgen

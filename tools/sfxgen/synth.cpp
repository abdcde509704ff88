// Rendering of recipes and scores, and the WAV writer.
#include "sfxgen.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace sfxgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Our own generator (splitmix64), so that noise is the same everywhere.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // uniform in [-1, 1)
    double bipolar() { return double(next() >> 11) * (2.0 / 9007199254740992.0) - 1.0; }

private:
    std::uint64_t state_;
};

std::uint64_t mixSeed(std::uint64_t a, std::uint64_t b) {
    Random r(a * 0x100000001B3ull ^ (b + 0x632BE59BD9B4E019ull));
    return r.next();
}

double polyBlep(double t, double dt) {
    if (dt <= 0) return 0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0;
}

double sweepValue(double from, double to, double p) {
    if (to <= 0 || to == from) return from;
    return from * std::pow(to / from, p);
}

// Topology-preserving state variable filter.
struct Svf {
    double ic1 = 0, ic2 = 0;
    double a1 = 0, a2 = 0, a3 = 0, k = 1;
    void set(double freq, double q) {
        double g = std::tan(std::numbers::pi * std::min(freq, kSampleRate * 0.49) / kSampleRate);
        k = 1.0 / q;
        a1 = 1.0 / (1.0 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    // returns {band (unity peak gain), low}
    std::pair<double, double> run(double v0) {
        double v3 = v0 - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        return {k * v1, v2};
    }
};

double onePoleCoefficient(double freq) { return 1.0 - std::exp(-kTwoPi * freq / kSampleRate); }

// Multi-channel buffer of doubles, one vector per channel.
struct Mix {
    int channels = 1;
    std::vector<std::vector<double>> ch;
    Mix(int channelCount, std::size_t frames) : channels(channelCount), ch(channelCount, std::vector<double>(frames, 0.0)) {}
    std::size_t frames() const { return ch[0].size(); }
};

// Renders one sounding of a layer into the mix, starting at `start` seconds.
void renderLayer(Mix& mix, const Layer& l, double baseFreq, double gate, double start, double gain, double pan,
                 std::uint64_t seed) {
    const double sr = kSampleRate;
    double held = l.dur > 0 ? l.dur : gate;
    double total = held + l.release;
    if (total <= 0) return;
    start += l.delay;
    double f0 = l.freq > 0 ? l.freq : baseFreq * l.ratio;
    f0 *= std::pow(2.0, l.detune / 1200.0);
    if (l.freq > 0 && l.ratio != 1) f0 *= l.ratio;
    double f1 = f0;
    if (l.to > 0) f1 = l.to;
    else if (l.sweep != 0) f1 = f0 * std::pow(2.0, l.sweep / 12.0);

    long first = std::lround(start * sr);
    long count = std::lround(total * sr);
    if (first < 0) { count += first; first = 0; }
    if (first >= long(mix.frames())) return;
    count = std::min<long>(count, long(mix.frames()) - first);
    if (count <= 0) return;

    Random rng(seed);
    double phase = 0;
    double noiseA = rng.bipolar(), noiseB = rng.bipolar();
    double lpState = 0, hpState = 0, hpPrev = 0;
    Svf bp, rlp;
    double envLevel = 0;
    double releaseFrom = -1;
    double level = l.amp * gain;
    double driveNorm = l.drive > 0 ? std::tanh(1.0 + l.drive) : 1.0;
    double panAll = std::clamp(pan + l.pan, -1.0, 1.0);
    double gainL = std::cos((panAll + 1) * std::numbers::pi / 4), gainR = std::sin((panAll + 1) * std::numbers::pi / 4);
    double lpA = 0, hpA = 0;

    for (long n = 0; n < count; ++n) {
        double t = n / sr;
        double p = t / total;
        // filters follow their sweeps, refreshed every 16 samples
        if ((n & 15) == 0) {
            if (l.lp > 0) lpA = onePoleCoefficient(sweepValue(l.lp, l.lpTo, p));
            if (l.hp > 0) hpA = std::exp(-kTwoPi * sweepValue(l.hp, l.hpTo, p) / sr);
            if (l.bp > 0) bp.set(sweepValue(l.bp, l.bpTo, p), l.q);
            if (l.rlp > 0) rlp.set(sweepValue(l.rlp, l.rlpTo, p), l.q);
        }
        double freq = l.linearSweep ? f0 + (f1 - f0) * p : sweepValue(f0, f1, p);
        if (l.vibDepth != 0) freq *= std::pow(2.0, l.vibDepth / 12.0 * std::sin(kTwoPi * l.vibRate * t));
        double dt = freq / sr;

        double x = 0;
        switch (l.wave) {
        case Wave::Sine: x = std::sin(kTwoPi * phase); break;
        case Wave::Saw: x = 2 * phase - 1 - polyBlep(phase, dt); break;
        case Wave::Square: {
            x = phase < l.duty ? 1.0 : -1.0;
            x += polyBlep(phase, dt);
            x -= polyBlep(std::fmod(phase + 1.0 - l.duty, 1.0), dt);
            break;
        }
        case Wave::Triangle: x = 2 * std::abs(2 * phase - 1) - 1; break;
        case Wave::Noise:
            // white, or smoothed sample-and-hold noise with `freq` points a second
            x = l.freq <= 0 ? rng.bipolar() : noiseA + (noiseB - noiseA) * phase;
            break;
        }
        phase += dt;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            if (l.wave == Wave::Noise) { noiseA = noiseB; noiseB = rng.bipolar(); }
        }

        if (l.drive > 0) x = std::tanh(x * (1.0 + l.drive)) / driveNorm;
        if (l.hp > 0) {
            double y = hpA * (hpState + x - hpPrev);
            hpPrev = x;
            hpState = y;
            x = y;
        }
        if (l.lp > 0) {
            lpState += lpA * (x - lpState);
            x = lpState;
        }
        if (l.bp > 0) x = bp.run(x).first;
        if (l.rlp > 0) x = rlp.run(x).second;

        // envelope: attack, decay to sustain while held, then release
        if (t < held) {
            if (t < l.attack) envLevel = t / l.attack;
            else if (t < l.attack + l.decay) envLevel = 1.0 - (1.0 - l.sustain) * ((t - l.attack) / l.decay);
            else envLevel = l.sustain;
        } else {
            if (releaseFrom < 0) releaseFrom = envLevel;
            envLevel = l.release > 0 ? releaseFrom * std::max(0.0, 1.0 - (t - held) / l.release) : 0.0;
        }
        double env = envLevel * envLevel;  // squared: a more natural, curved fade
        if (l.tremDepth > 0) env *= 1.0 - l.tremDepth * 0.5 * (1.0 - std::cos(kTwoPi * l.tremRate * t));

        double v = x * env * level;
        if (mix.channels == 1) mix.ch[0][first + n] += v;
        else {
            mix.ch[0][first + n] += v * gainL;
            mix.ch[1][first + n] += v * gainR;
        }
    }
}

class Echo {
public:
    Echo(double delay, double feedback, double mix)
        : line_(std::max<std::size_t>(1, std::size_t(std::lround(delay * kSampleRate))), 0.0), feedback_(feedback), mix_(mix) {}
    double run(double x) {
        double d = line_[pos_];
        line_[pos_] = x + d * feedback_;
        pos_ = (pos_ + 1) % line_.size();
        return x + d * mix_;
    }

private:
    std::vector<double> line_;
    std::size_t pos_ = 0;
    double feedback_, mix_;
};

// A small Schroeder reverb: eight damped combs into four all-passes.
class Reverb {
public:
    Reverb(double room, double damp, double mix, int spread) : mix_(mix) {
        static const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static const int passes[] = {556, 441, 341, 225};
        for (int c : combs) combs_.push_back({std::vector<double>(c + spread, 0.0), 0, 0});
        for (int a : passes) passes_.push_back({std::vector<double>(a + spread, 0.0), 0});
        feedback_ = 0.7 + room * 0.28;
        damp_ = damp * 0.4;
    }
    double run(double x) {
        double in = x * 0.015;
        double out = 0;
        for (Comb& c : combs_) {
            double y = c.line[c.pos];
            c.store = y * (1 - damp_) + c.store * damp_;
            c.line[c.pos] = in + c.store * feedback_;
            c.pos = (c.pos + 1) % c.line.size();
            out += y;
        }
        for (Pass& a : passes_) {
            double b = a.line[a.pos];
            double y = -out + b;
            a.line[a.pos] = out + b * 0.5;
            a.pos = (a.pos + 1) % a.line.size();
            out = y;
        }
        return x + out * 3.0 * mix_;
    }

private:
    struct Comb { std::vector<double> line; std::size_t pos; double store; };
    struct Pass { std::vector<double> line; std::size_t pos; };
    std::vector<Comb> combs_;
    std::vector<Pass> passes_;
    double feedback_ = 0.8, damp_ = 0.1, mix_;
};

class DcBlocker {
public:
    double run(double x) {
        double y = x - prevIn_ + 0.9986 * prevOut_;  // about 10 Hz
        prevIn_ = x;
        prevOut_ = y;
        return y;
    }

private:
    double prevIn_ = 0, prevOut_ = 0;
};

// Runs the effect chain over each channel. When `circular`, the channel is
// run twice and the second pass kept: the effect tails of the end then flow
// into the start, as they do when the piece loops.
void applyEffects(Mix& mix, const Effects& fx, bool circular) {
    for (int c = 0; c < mix.channels; ++c) {
        std::vector<double>& s = mix.ch[c];
        int passes = circular ? 2 : 1;
        if (fx.echoMix > 0 && fx.echoDelay > 0) {
            Echo echo(fx.echoDelay * (c == 1 ? 1.07 : 1.0), fx.echoFeedback, fx.echoMix);
            std::vector<double> src = s;
            for (int pass = 0; pass < passes; ++pass)
                for (std::size_t i = 0; i < s.size(); ++i) s[i] = echo.run(src[i]);
        }
        if (fx.reverbMix > 0) {
            Reverb reverb(fx.reverbRoom, fx.reverbDamp, fx.reverbMix, c * 23);
            std::vector<double> src = s;
            for (int pass = 0; pass < passes; ++pass)
                for (std::size_t i = 0; i < s.size(); ++i) s[i] = reverb.run(src[i]);
        }
        DcBlocker dc;
        std::vector<double> src = s;
        for (int pass = 0; pass < passes; ++pass)
            for (std::size_t i = 0; i < s.size(); ++i) s[i] = dc.run(src[i]);
    }
}

Audio finish(const Mix& mix, double peakTarget) {
    double peak = 0;
    for (const auto& c : mix.ch)
        for (double v : c) peak = std::max(peak, std::abs(v));
    double scale = peak > 0 ? peakTarget / peak : 0;
    Audio a;
    a.channels = mix.channels;
    a.samples.resize(mix.frames() * mix.channels);
    for (std::size_t i = 0; i < mix.frames(); ++i)
        for (int c = 0; c < mix.channels; ++c) a.samples[i * mix.channels + c] = float(mix.ch[c][i] * scale);
    return a;
}

}  // namespace

Audio renderRecipe(const Recipe& recipe) {
    Mix mix(recipe.channels, std::size_t(std::lround(recipe.length * kSampleRate)));
    for (std::size_t e = 0; e < recipe.events.size(); ++e) {
        const Event& ev = recipe.events[e];
        Random rng(mixSeed(recipe.seed, e));
        for (int k = 0; k < ev.repeat; ++k) {
            double start = ev.start + k * ev.every;
            if (ev.jitter > 0) start = std::max(0.0, start + ev.jitter * rng.bipolar());
            double pitch = ev.vary > 0 ? 1.0 + ev.vary * rng.bipolar() : 1.0;
            Layer l = ev.layer;
            l.freq *= pitch;
            if (l.to > 0) l.to *= pitch;
            renderLayer(mix, l, 0, l.dur, start, std::pow(ev.fall, k), 0, mixSeed(mixSeed(recipe.seed, e), k + 1));
        }
    }
    applyEffects(mix, recipe.fx, false);
    // a short fade at the very end, so a tail cut by the length never clicks
    std::size_t fade = std::min<std::size_t>(mix.frames(), std::size_t(recipe.fadeOut * kSampleRate));
    for (std::size_t i = 0; i < fade; ++i) {
        double g = 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(fade));
        for (auto& c : mix.ch) c[mix.frames() - 1 - i] *= g;
    }
    return finish(mix, recipe.peak);
}

Audio renderScore(const Score& score) {
    const double spb = score.beatSeconds();
    const std::size_t loopFrames = std::size_t(std::lround(score.lengthSeconds() * kSampleRate));
    // find how far the last sound rings past the loop end
    double end = score.lengthSeconds();
    for (const Track& t : score.tracks) {
        const Instrument& inst = score.instruments[t.instrument];
        for (const Note& n : t.notes) {
            double gate = n.beats * spb * inst.legato;
            for (const Layer& l : inst.layers) {
                double held = l.dur > 0 ? l.dur : gate;
                end = std::max(end, (n.beat + 0.5) * spb + t.strum * double(n.freqs.size()) + l.delay + held + l.release);
            }
        }
    }
    Mix mix(score.channels, std::size_t(std::ceil(end * kSampleRate)) + 1);
    for (std::size_t ti = 0; ti < score.tracks.size(); ++ti) {
        const Track& t = score.tracks[ti];
        const Instrument& inst = score.instruments[t.instrument];
        for (std::size_t ni = 0; ni < t.notes.size(); ++ni) {
            const Note& n = t.notes[ni];
            double start = n.beat * spb;
            double inBeat = n.beat - std::floor(n.beat);
            if (score.swing > 0 && std::abs(inBeat - 0.5) < 1e-6) start += score.swing * 0.5 * spb;
            double gate = n.beats * spb * inst.legato;
            for (std::size_t fi = 0; fi < n.freqs.size(); ++fi)
                for (std::size_t li = 0; li < inst.layers.size(); ++li) {
                    std::uint64_t seed = mixSeed(mixSeed(mixSeed(score.seed, ti), ni), fi * 64 + li);
                    renderLayer(mix, inst.layers[li], n.freqs[fi], gate, start + t.strum * double(fi),
                                t.volume * n.velocity, t.pan, seed);
                }
        }
    }
    // wrap everything that rings past the loop end onto the start
    for (auto& c : mix.ch) {
        for (std::size_t i = loopFrames; i < c.size(); ++i) c[i % loopFrames] += c[i];
        c.resize(loopFrames);
    }
    applyEffects(mix, score.fx, true);
    return finish(mix, score.peak);
}

Audio renderFile(const std::filesystem::path& path) {
    std::string text = readTextFile(path);
    std::string ext = path.extension().string();
    if (ext == ".sfx") return renderRecipe(parseRecipe(text, path.string()));
    if (ext == ".score") return renderScore(parseScore(text, path.string()));
    throw ParseError(path.string(), 0, "unknown file kind (expected .sfx or .score)");
}

std::vector<std::uint8_t> encodeWav(const Audio& audio) {
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.push_back(std::uint8_t(v)); out.push_back(std::uint8_t(v >> 8)); };
    auto tag = [&](const char* s) { for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(s[i])); };
    const std::uint32_t dataBytes = std::uint32_t(audio.samples.size() * 2);
    out.reserve(44 + dataBytes);
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(std::uint16_t(audio.channels));
    u32(std::uint32_t(audio.sampleRate));
    u32(std::uint32_t(audio.sampleRate * audio.channels * 2));
    u16(std::uint16_t(audio.channels * 2));
    u16(16);
    tag("data");
    u32(dataBytes);
    for (float s : audio.samples) {
        long v = std::lround(double(s) * 32767.0);
        v = std::clamp<long>(v, -32768, 32767);
        u16(std::uint16_t(std::int16_t(v)));
    }
    return out;
}

void writeWav(const std::filesystem::path& path, const Audio& audio) {
    std::vector<std::uint8_t> bytes = encodeWav(audio);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

Stats measure(const Audio& audio) {
    Stats s;
    double sum = 0;
    for (float v : audio.samples) {
        s.peak = std::max(s.peak, double(std::abs(v)));
        sum += double(v) * v;
    }
    if (!audio.samples.empty()) s.rms = std::sqrt(sum / double(audio.samples.size()));
    return s;
}

}  // namespace sfxgen

/*
 * Turns mixer settings in decibels into linear gains, and measures WAV files by walking their
 * chunks. Groups reach their values through parameter names, so both maps must agree: a group
 * naming a missing parameter would make at() throw. The master level applies on top of every other
 * group, but only once to "Master" itself.
 */
#include "engine/Audio.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

float DbToGain(float dB) {
    // The cutoff makes -80 dB exactly zero, where the formula would still give 0.0001; -20 dB
    // gives 0.1.
    if (dB <= -80.0f) return 0.0f;
    return std::pow(10.0f, dB / 20.0f);
}

Mixer::Mixer() {
    params_ = {{"MasterVolume", 0.0f}, {"BGMVolume", 0.0f}, {"SFXVolume", 0.0f}};
    groupParam_ = {{"Master", "MasterVolume"}, {"BGM", "BGMVolume"}, {"SFX", "SFXVolume"}};
}

bool Mixer::SetFloat(const std::string& param, float dB) {
    auto i = params_.find(param);
    if (i == params_.end()) return false;
    // Setting an equal value leaves the version alone, so only real changes show.
    if (i->second != dB) {
        i->second = dB;
        ++version_;
    }
    return true;
}

bool Mixer::GetFloat(const std::string& param, float& dB) const {
    auto i = params_.find(param);
    if (i == params_.end()) return false;
    dB = i->second;
    return true;
}

bool Mixer::HasGroup(const std::string& g) const { return groupParam_.count(g) != 0; }

float Mixer::GroupGainDb(const std::string& group) const {
    float master = params_.at("MasterVolume");
    if (group == "Master") return master;
    auto i = groupParam_.find(group);
    float own = i == groupParam_.end() ? 0.0f : params_.at(i->second);
    return master + own;
}

float Mixer::GroupGain(const std::string& group) const {
    float master = params_.at("MasterVolume");
    auto i = groupParam_.find(group);
    // Kept apart from the master: with master at -80 and BGM at +10, the sum of -70 dB would still
    // sound, but the product is 0.
    float own = (i == groupParam_.end() || group == "Master") ? 0.0f : params_.at(i->second);
    // each stage at -80 dB is silence on its own
    return DbToGain(master) * DbToGain(own);
}

double WavLengthSeconds(const std::string& file) {
    std::ifstream f(file, std::ios::binary);
    if (!f) return -1;
    char hdr[12];
    if (!f.read(hdr, 12) || std::memcmp(hdr, "RIFF", 4) != 0 || std::memcmp(hdr + 8, "WAVE", 4) != 0) return -1;
    uint32_t byteRate = 0;
    for (;;) {
        char id[4];
        uint32_t size;
        // A file that runs out before its data chunk ends here.
        if (!f.read(id, 4) || !f.read(reinterpret_cast<char*>(&size), 4)) return -1;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            char fmt[16];
            if (size < 16 || !f.read(fmt, 16)) return -1;
            std::memcpy(&byteRate, fmt + 8, 4);
            // Chunks are padded to an even length: a format chunk of 17 or 18 bytes leaves 2 to
            // skip.
            f.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (byteRate == 0) return -1;
            return double(size) / double(byteRate);
        } else {
            f.seekg(size + (size & 1), std::ios::cur);
        }
    }
}

}  // namespace engine

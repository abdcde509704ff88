// The mixer (master and named groups, exposed parameters in decibels), clips and the
// backend that plays them. Without a sound device the null backend keeps clip lengths intact.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;      // "sfx/05", "music/1"
    std::string file;      // absolute path of the WAV file
    double length = 0;     // seconds
};

// Reads the length in seconds of a PCM WAV file; < 0 when it cannot be read.
double WavLengthSeconds(const std::string& file);

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int Play(const AudioClip& clip, bool loop, float gain) = 0;  // voice id, -1 on failure
    virtual void SetGain(int voice, float gain) = 0;
    virtual void Stop(int voice) = 0;
};

class NullAudioBackend : public AudioBackend {
public:
    int Play(const AudioClip&, bool, float) override { return next_++; }
    void SetGain(int, float) override {}
    void Stop(int) override {}
private:
    int next_ = 1;
};

class Mixer {
public:
    Mixer();
    // exposed parameters: "MasterVolume" (master), "BGMVolume" (group BGM), "SFXVolume" (group SFX)
    bool SetFloat(const std::string& param, float dB);
    bool GetFloat(const std::string& param, float& dB) const;
    float GroupGainDb(const std::string& group) const;  // master + group, in dB
    float GroupGain(const std::string& group) const;    // linear; silence at -80 dB
    bool HasGroup(const std::string& group) const;
    unsigned version() const { return version_; }       // changes whenever a parameter does
private:
    std::map<std::string, float> params_;
    std::map<std::string, std::string> groupParam_;
    unsigned version_ = 0;
};

float DbToGain(float dB);

}  // namespace engine

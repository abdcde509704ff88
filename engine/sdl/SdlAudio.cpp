#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/Handles.h"

namespace engine {

namespace {

// While it lives, what the sound libraries print on the terminal (ALSA writes a screenful when
// there is no sound device) goes into the log instead.
class StderrToLog {
public:
    StderrToLog() {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = ::dup(STDERR_FILENO);
        if (!file_ || saved_ < 0 || ::dup2(::fileno(file_), STDERR_FILENO) < 0) Close();
    }
    ~StderrToLog() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        std::string text;
        std::rewind(file_);
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0 && text.size() < 8192) text.append(buf, n);
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            if (end > start) Log("sound library: " + text.substr(start, end - start));
            start = end + 1;
        }
        Close();
    }
    StderrToLog(const StderrToLog&) = delete;
    StderrToLog& operator=(const StderrToLog&) = delete;

private:
    void Close() {
        if (saved_ >= 0) ::close(saved_);
        saved_ = -1;
        if (file_) std::fclose(file_);
        file_ = nullptr;
    }
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

// Each voice plays on a channel of its own; the voice id stays unique even when SDL_mixer
// reuses the channel for a later sound, so stopping an old voice never stops a new one.
class SdlAudioBackend : public AudioBackend {
public:
    ~SdlAudioBackend() override {
        // every voice stops before its sound is freed; the device closes last (device_)
        if (device_.open()) Mix_HaltChannel(-1);
    }

    bool Init() {
        StderrToLog quiet;
        std::string why;
        if (!device_.Open(44100, 2, 1024, why)) {
            Log(why);
            return false;
        }
        channels_ = Mix_AllocateChannels(32);
        voiceOn_.assign(static_cast<size_t>(channels_), 0);
        return true;
    }

    int Play(const AudioClip& clip, bool loop, float gain) override {
        Mix_Chunk* chunk = Chunk(clip);
        if (!chunk) return -1;
        int ch = Mix_GroupAvailable(-1);
        if (ch < 0) {
            // every channel is busy: make room for more voices
            channels_ = Mix_AllocateChannels(channels_ * 2);
            voiceOn_.resize(static_cast<size_t>(channels_), 0);
            ch = Mix_GroupAvailable(-1);
            if (ch < 0) return -1;
        }
        Mix_Volume(ch, Volume(gain));
        if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
            LogOnce("could not play " + clip.name + ": " + Mix_GetError());
            return -1;
        }
        int voice = nextVoice_++;
        voiceOn_[static_cast<size_t>(ch)] = voice;
        return voice;
    }

    void SetGain(int voice, float gain) override {
        int ch = ChannelOf(voice);
        if (ch >= 0) Mix_Volume(ch, Volume(gain));
    }

    void Stop(int voice) override {
        int ch = ChannelOf(voice);
        if (ch >= 0) {
            Mix_HaltChannel(ch);
            voiceOn_[static_cast<size_t>(ch)] = 0;
        }
    }

private:
    static int Volume(float gain) {
        return static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    }

    int ChannelOf(int voice) const {
        if (voice <= 0) return -1;
        for (size_t i = 0; i < voiceOn_.size(); ++i)
            if (voiceOn_[i] == voice) return Mix_Playing(static_cast<int>(i)) ? static_cast<int>(i) : -1;
        return -1;
    }

    Mix_Chunk* Chunk(const AudioClip& clip) {
        auto i = chunks_.find(clip.file);
        if (i != chunks_.end()) return i->second.get();
        ChunkPtr c(Mix_LoadWAV(clip.file.c_str()));
        if (!c) LogOnce("could not load the sound " + clip.file + ": " + Mix_GetError());
        // a failure is remembered too: it is not retried every play
        return chunks_.emplace(clip.file, std::move(c)).first->second.get();
    }

    MixerDevice device_;  // first: it closes after every sound is freed
    std::map<std::string, ChunkPtr> chunks_;
    std::vector<int> voiceOn_;  // the voice each channel last started
    int channels_ = 0;
    int nextVoice_ = 1;
};

}  // namespace

std::unique_ptr<AudioBackend> CreateSdlAudioBackend() {
    auto b = std::make_unique<SdlAudioBackend>();
    if (!b->Init()) return nullptr;
    return b;
}

}  // namespace engine

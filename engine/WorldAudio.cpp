// Audio voices: the backend, the clips (loaded on first use), the sources objects play and stop,
// and the voices kept in step with the mixer's gains and the clips' lengths.
#include "engine/World.h"

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

// Starts, stops and retires the voices of the objects' audio sources. PlaySource gets its clip
// through Clip's cache, asks the backend for a voice and lists the object in playingSources_;
// StopSource and updateAudio take it off again. A null backend becomes a NullAudioBackend, so
// later calls through audio_ need no null test.
void World::setAudioBackend(std::unique_ptr<AudioBackend> b) {
    audio_ = b ? std::move(b) : std::make_unique<NullAudioBackend>();
}

const AudioClip* World::Clip(const std::string& name) {
    auto i = clips_.find(name);
    // A failed lookup is cached too, with length -1, so a missing sound is searched for only once.
    if (i != clips_.end()) return i->second.length >= 0 ? &i->second : nullptr;
    AudioClip c;
    c.name = name;
    c.file = AssetPath("audio/" + name + ".wav");
    c.length = c.file.empty() ? -1 : WavLengthSeconds(c.file);
    if (c.length < 0) LogOnce("sound \"" + name + "\" is missing");
    auto& slot = clips_[name] = c;
    return slot.length >= 0 ? &slot : nullptr;
}

void World::PlaySource(ObjRef r) {
    GameObject* o = Get(r);
    if (!o || !o->audio) return;
    auto& a = *o->audio;
    if (a.playing) StopSource(r);
    soundsPlayed_.push_back(a.clip);
    const AudioClip* c = Clip(a.clip);
    a.playing = true;
    a.startedAt = time_;
    a.voice = c ? audio_->Play(*c, a.loop, mixer_.GroupGain(a.group)) : -1;
    playingSources_.push_back(r);
}

void World::StopSource(ObjRef r) {
    GameObject* o = Get(r);
    if (!o || !o->audio || !o->audio->playing) return;
    if (o->audio->voice >= 0) audio_->Stop(o->audio->voice);
    o->audio->playing = false;
    o->audio->voice = -1;
    std::erase(playingSources_, r);
}

void World::updateAudio() {
    // Calling StopSource in this predicate would erase from the list while it is being filtered.
    std::erase_if(playingSources_, [this](ObjRef r) {
        GameObject* o = Get(r);
        if (!o || !o->audio || !o->audio->playing) return true;
        if (!o->audio->loop) {
            const AudioClip* c = Clip(o->audio->clip);
            // A clip of 1.5 s started at 10 ends in the first update at 11.5 or later; a missing
            // one ends in the next update.
            if (!c || time_ - o->audio->startedAt >= c->length) {
                o->audio->playing = false;
                return true;
            }
        }
        return false;
    });
    if (mixer_.version() != mixerVersionApplied_) {
        mixerVersionApplied_ = mixer_.version();
        for (auto& r : playingSources_) {
            GameObject* o = Get(r);
            if (o && o->audio->voice >= 0) audio_->SetGain(o->audio->voice, mixer_.GroupGain(o->audio->group));
        }
    }
}

}  // namespace engine

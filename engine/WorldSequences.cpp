// Sequences: a component's coroutines, started at once, resumed each frame when what they wait
// for is due, stopped with their component.
#include "engine/World.h"

#include "engine/Log.h"

namespace engine {

SeqHandle World::startSequence(Component& c, Seq s) {
    if (!s) return {};
    if (!c.owner_ || !c.owner_->notifiedActive_ || !GetComponent(c.id_)) {
        LogOnce("a sequence was started on an inactive object \"" + (c.owner_ ? c.owner_->path() : "") +
                "\" and does nothing");
        return {};
    }
    uint64_t id = nextSeqId_++;
    noteActed(c);
    seqs_.push_back({id, c.id_, s.release()});
    size_t i = seqs_.size() - 1;
    seqs_[i].running = true;
    Seq::Handle h = seqs_[i].h;
    h.promise().suspendedFrame = frame_;
    h.resume();
    // the body may have started further sequences: find the record again
    for (size_t k = 0; k < seqs_.size(); ++k)
        if (seqs_[k].id == id) {
            seqs_[k].running = false;
            if (seqs_[k].h.done() || seqs_[k].stopped) finishSequence(k);
            break;
        }
    return {id};
}

void World::finishSequence(size_t i) {
    if (seqs_[i].h) {
        seqs_[i].h.destroy();
        seqs_[i].h = {};
    }
    seqs_[i].stopped = true;
}

void World::stopSequence(uint64_t seqId) {
    for (size_t i = 0; i < seqs_.size(); ++i)
        if (seqs_[i].id == seqId && seqs_[i].h) {
            seqs_[i].stopped = true;
            if (!seqs_[i].running) finishSequence(i);
        }
}

void World::stopSequencesOf(uint64_t compId) {
    for (size_t i = 0; i < seqs_.size(); ++i)
        if (seqs_[i].owner == compId && seqs_[i].h) {
            seqs_[i].stopped = true;
            if (!seqs_[i].running) finishSequence(i);
        }
}

bool World::sequenceRunning(uint64_t seqId) const {
    for (auto& r : seqs_)
        if (r.id == seqId) return r.h && !r.stopped;
    return false;
}

void World::resumeSequences() {
    size_t n = seqs_.size();
    for (size_t i = 0; i < n && i < seqs_.size(); ++i) {
        if (!seqs_[i].h || seqs_[i].stopped || seqs_[i].running) continue;
        auto& p = seqs_[i].h.promise();
        if (p.suspendedFrame >= frame_) continue;
        bool due = false;
        switch (p.wait) {
            case WaitKind::Seconds: due = time_ + kTimeEpsilon >= p.resumeAt; break;
            case WaitKind::Frame: due = true; break;
            case WaitKind::Sequence: due = !sequenceRunning(p.waitFor); break;
            case WaitKind::None: due = true; break;
        }
        if (!due) continue;
        seqs_[i].running = true;
        Seq::Handle h = seqs_[i].h;
        h.resume();
        // records are only appended while sequences run (the list is tidied below), so the one
        // that ran is still at i, though the list may have moved in memory
        seqs_[i].running = false;
        if (seqs_[i].h.done() || seqs_[i].stopped) finishSequence(i);
    }
    std::erase_if(seqs_, [](const SeqRec& r) { return !r.h; });
}

}  // namespace engine

// Sequences: C++20 coroutines that a component starts on itself and that wait for time,
// for a frame, or for another sequence. The world resumes them once per frame.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

enum class WaitKind { None, Seconds, Frame, Sequence };

class Seq {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double resumeAt = 0;       // game time the wait ends (Seconds)
        uint64_t waitFor = 0;      // sequence id (Sequence)
        uint64_t suspendedFrame = 0;

        Seq get_return_object() { return Seq(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Seq() = default;
    explicit Seq(Handle h) : h_(h) {}
    Seq(Seq&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Seq& operator=(Seq&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Seq(const Seq&) = delete;
    Seq& operator=(const Seq&) = delete;
    ~Seq() { reset(); }

    Handle release() { return std::exchange(h_, {}); }
    explicit operator bool() const { return bool(h_); }

private:
    void reset() { if (h_) { h_.destroy(); h_ = {}; } }
    Handle h_;
};

// Handle of a started sequence; 0 = none (the start did nothing).
struct SeqHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
uint64_t CurrentFrame();
double CurrentTime();
}  // namespace detail

// co_await Wait(seconds): resumes in the first frame whose game time has reached the end.
// A wait of 0 or less still lasts until the next frame.
struct Wait {
    double seconds;
    explicit Wait(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Seq::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = WaitKind::Seconds;
        p.resumeAt = detail::CurrentTime() + seconds;
        p.suspendedFrame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Seq::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = WaitKind::Frame;
        p.suspendedFrame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

// co_await WaitFor(handle): resumes once that sequence has ended (or was stopped).
struct WaitFor {
    SeqHandle target;
    explicit WaitFor(SeqHandle t) : target(t) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Seq::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = WaitKind::Sequence;
        p.waitFor = target.id;
        p.suspendedFrame = detail::CurrentFrame();
    }
    void await_resume() const noexcept {}
};

}  // namespace engine

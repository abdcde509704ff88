// The open book's next-page button (shown while its alpha is 1): turns one page forward and
// pulses the book. The book's one pulse lives here; the previous-page button restarts it too.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class BookNextPage : public engine::Component {
public:
    static constexpr int kPages = 5;

    std::vector<engine::ObjRef> pages;  // the five pages, one active
    engine::ObjRef book;                // the object that pulses on a page change
    float pageChangeScale = 0;          // how much the book shrinks
    float pageChangeTime = 0;           // seconds of a whole pulse
    int sfxNumber = 0;                  // the page sound, whatever the number
    engine::ObjRef previousButton;
    engine::SeqHandle bookCoroutine;    // the running pulse

    static void Describe(engine::Schema<BookNextPage>& s);
    void Start() override;
    void OnClick() override;

    // Stops a running pulse and starts a new one.
    void RestartPulse();
    // The first active page, or -1 when none is.
    static int ActivePage(const std::vector<engine::ObjRef>& pages);
    // Shows page `to` in place of page `from`.
    static void ShowPage(const std::vector<engine::ObjRef>& pages, int from, int to);
    // Whether a page button is shown: its own alpha is exactly 1.
    static bool Shown(engine::ObjRef button);

private:
    engine::Seq Pulse();
};

}  // namespace game

// Opens (on) or closes (off) the close-up of a paper on click.
#pragma once
#include "engine/Registry.h"

namespace game {

class PaperZoomToggle : public engine::Component {
public:
    bool on = false;              // this click opens the close-up; false: it closes it
    engine::ObjRef zoomPapaer;    // the close-up
    int offArrowNumber_1Bottom_2Middle_3Top_4None = 0;  // arrows after closing; others: unchanged
    int sfxNumber = 0;            // 0: none

    static void Describe(engine::Schema<PaperZoomToggle>& s);
    void OnClick() override;
};

}  // namespace game

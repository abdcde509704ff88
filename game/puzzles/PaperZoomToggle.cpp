/*
 * Shows or hides one close-up object and sets the screen arrows to match; a click does not change
 * `on`, so one component keeps to one direction.
 */
#include "game/puzzles/PaperZoomToggle.h"

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"

namespace game {

void PaperZoomToggle::Describe(engine::Schema<PaperZoomToggle>& s) {
    s.summary("Opens (on) or closes (off) the close-up of a paper on click.");
    s.field("on", &PaperZoomToggle::on);
    s.field("zoomPapaer", &PaperZoomToggle::zoomPapaer);
    s.field("offArrowNumber_1Bottom_2Middle_3Top_4None", &PaperZoomToggle::offArrowNumber_1Bottom_2Middle_3Top_4None);
    s.field("sfxNumber", &PaperZoomToggle::sfxNumber);
}

void PaperZoomToggle::OnClick() {
    auto* gm = GameManager::instance;
    if (on) {
        gm->ActiveOn(zoomPapaer);
        // The arrows stay away while the close-up is open; the closing branch picks the ones that
        // come back.
        gm->ScreenArrowNone();
    } else {
        gm->ActiveOff(zoomPapaer);
        gm->ScreenArrowByNumber(offArrowNumber_1Bottom_2Middle_3Top_4None);
    }
    if (sfxNumber != 0) sound::SFXPlay(sfxNumber);
}

PORCELAIN_COMPONENT(PaperZoomToggle)

}  // namespace game

// Enters a view by moving the camera by whole screens, with or without a screen fade, and may
// switch the music.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"

namespace game {

class CameraMove : public engine::Component {
public:
    bool fade = true;
    float fadeTime = 0;
    bool bgmChange = false;
    std::optional<std::string> nowPosition;     // empty: the plain screens
    std::optional<std::string> changePosition;  // empty: a plain screen
    int bgmNumber = 0;
    int moveX = 0;  // screens of 3840 world units
    int moveY = 0;  // screens of 2160 world units
    int Arrow_Bottom1_Middle2_Top3_None4 = 0;

    static void Describe(engine::Schema<CameraMove>& s) {
        s.summary("Enters a view by moving the camera by whole screens, with or without a screen fade, and may switch the music.");
        s.field("fade", &CameraMove::fade);
        s.field("fadeTime", &CameraMove::fadeTime);
        s.field("bgmChange", &CameraMove::bgmChange);
        s.field("nowPosition", &CameraMove::nowPosition);
        s.field("changePosition", &CameraMove::changePosition);
        s.field("bgmNumber", &CameraMove::bgmNumber);
        s.field("moveX", &CameraMove::moveX);
        s.field("moveY", &CameraMove::moveY);
        s.field("Arrow_Bottom1_Middle2_Top3_None4", &CameraMove::Arrow_Bottom1_Middle2_Top3_None4);
    }

    void OnClick() override;

    engine::Seq FadeMove();
    void Move();
    // Stops the side arrows' slides and snaps the camera onto the nearest panorama screen.
    void CameraSort();
};

}  // namespace game

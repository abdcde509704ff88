/*
 * A click hands the text number and time to the shared text display, but only while the view in
 * `nowPosition` is the current one; elsewhere the click does nothing.
 */
#include "game/components/OnClickTextPrint.h"

#include "game/components/Behaviour.h"
#include "game/core/GameManager.h"

namespace game {

void OnClickTextPrint::Describe(engine::Schema<OnClickTextPrint>& s) {
    s.summary("On click in its view, shows a text of the current language.");
    s.field("nowPosition", &OnClickTextPrint::nowPosition);
    s.field("textNumber", &OnClickTextPrint::textNumber);
    s.field("textTime", &OnClickTextPrint::textTime);
}

void OnClickTextPrint::OnClick() {
    if (!behaviour::InView(nowPosition)) return;
    behaviour::ShowText(textNumber, textTime);
}

PORCELAIN_COMPONENT(OnClickTextPrint)

}  // namespace game

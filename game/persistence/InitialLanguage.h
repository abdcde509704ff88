// Confirming the language on the first run: save the options, mark the language in the
// options panel, one screen down to the title menu with its music.
#pragma once
#include <vector>

#include "engine/Ref.h"

namespace game {

void ConfirmInitialLanguage(engine::ObjRef optionCheck, const std::vector<engine::ObjRef>& optionLanguages,
                            engine::ObjRef menuFade);

}  // namespace game

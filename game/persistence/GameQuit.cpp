/*
 * A click writes one log line, then asks QuitApplication to end the program.
 */
#include "game/persistence/GameQuit.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/persistence/Platform.h"

namespace game {

void GameQuit::OnClick() {
    engine::Log("게임 종료");
    QuitApplication(world());
}

PORCELAIN_COMPONENT(GameQuit)

}  // namespace game

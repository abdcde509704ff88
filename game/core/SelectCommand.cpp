#include "game/core/SelectCommand.h"

#include <cmath>
#include <memory>

#include "engine/Script.h"
#include "engine/World.h"
#include "game/core/GameManager.h"

namespace game {

int SlotOfItem(const std::vector<std::optional<std::string>>& haveItem, const std::string& item) {
    for (size_t i = 0; i < haveItem.size(); ++i)
        if (haveItem[i] && *haveItem[i] == item) return int(i);
    return -1;
}

namespace {

constexpr float kHalfScreen = 1920;
constexpr int kMoves = 6;  // a page turn and a click, with room for a cover that comes and goes

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Each step looks at the inventory as it is: done once the item is selected; else a click on
// its slot when the slot is on screen, or on the page arrow that is shown.
class SelectTask : public engine::ScriptTask {
public:
    explicit SelectTask(std::string item) : item_(std::move(item)) {}

    Status Next(engine::World& w, std::string& commands, std::string& error) override {
        GameManager* gm = GameManager::instance;
        if (!gm) return Fail(error, "there is no game manager");
        if (gm->inventory.inventorySelectString == item_) return Status::Done;
        const int slot = SlotOfItem(gm->inventory.haveItem, item_);
        if (slot < 0) return Fail(error, "no inventory slot holds " + Quoted(item_));
        if (moves_++ >= kMoves) return Fail(error, Quoted(item_) + " is in slot " + std::to_string(slot) + " but clicking it does not select it");
        if (gm->fade && gm->fade->activeInHierarchy()) {  // a view change: wait for it
            --moves_;
            return Status::More;
        }
        engine::ObjRef frame = slot < int(gm->inventorys.size()) ? gm->inventorys[slot] : engine::ObjRef{};
        engine::ObjRef cam = w.mainCamera();
        if (frame.isNone() || cam.isNone()) return Fail(error, "the inventory has no slot " + std::to_string(slot));
        if (std::fabs(frame->position().x - cam->position().x) < kHalfScreen) {
            commands = "click " + Quoted(frame->path()) + "\nwait 0.05\n";
            return Status::More;
        }
        for (engine::ObjRef arrow : gm->inventoryArrows)
            if (arrow.get() && arrow->activeInHierarchy()) {
                commands = "click " + Quoted(arrow->path()) + "\nwait 0.6\n";  // the page slides for 0.5 s
                return Status::More;
            }
        return Fail(error, "slot " + std::to_string(slot) + " is off the panel's page and no page arrow is shown");
    }

private:
    Status Fail(std::string& error, const std::string& why) {
        error = why;
        return Status::Failed;
    }
    std::string item_;
    int moves_ = 0;
};

struct Registration {
    Registration() {
        engine::RegisterScriptCommand(
            "select", [](const std::vector<std::string>& a, std::string& error) -> std::unique_ptr<engine::ScriptTask> {
                if (a.size() != 1) {
                    error = "\"select\" takes one item name (its identity name, as \"Box Cutter\")";
                    return nullptr;
                }
                return std::make_unique<SelectTask>(a[0]);
            });
    }
} registration;

}  // namespace
}  // namespace game

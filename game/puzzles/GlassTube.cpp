/*
 * Runs a liquid sorting puzzle whose state is the object tree: a tube's children are its layers,
 * child 0 being the top one. Lift moves that child into the dropper and shows the dropper; PutDown
 * moves it into the clicked tube, animates the pour and hides the dropper again. After each pour
 * AnswerHolds compares layer names with the answer, and a match starts Solve, the timed flood. An
 * active clearObject marks the puzzle as solved: tubes then refuse clicks and hide their layers
 * when enabled.
 */
#include "game/puzzles/GlassTube.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using engine::ObjRef;
using puzzles::At;
using puzzles::IsActive;

namespace {

// The moves are about half the scale changes, so a shape one unit high and scaled about its centre
// grows or shrinks with one end nearly still.
constexpr float kLiquidDrainY = -62, kLiquidDrainScaleY = -125;
constexpr float kBloodStartY = 47.5f, kBloodRiseY = 62, kBloodRiseScaleY = 125;

// Child 0 of `parent`, or no object when it has no children.
ObjRef FirstChild(ObjRef parent) {
    if (!parent.get() || parent->children().empty()) return {};
    return parent->children().front();
}

// Makes `child` a child of `parent` and its first child, keeping its local values. The engine
// appends a new child at the end, so the children that were there are moved behind it in
// their order.
void MakeFirstChild(ObjRef child, ObjRef parent) {
    if (!child.get() || !parent.get()) return;
    // The list is copied because re-parenting changes the one being walked. Adding C to A, B gives
    // A, B, C; moving A and then B to the end leaves C, A, B.
    std::vector<ObjRef> others = parent->children();
    child->SetParent(parent);
    for (ObjRef o : others)
        if (!(o == child)) o->SetParent(parent);
}

}  // namespace

void GlassTube::Describe(engine::Schema<GlassTube>& s) {
    s.summary("One glass tube of the liquid rack: with the dropper it gives up its top layer or takes the held one (five at most); when every tube holds its answer colour, blood floods them.");
    s.field("nowPosition", &GlassTube::nowPosition);
    s.field("itemString", &GlassTube::itemString);
    s.field("dropper", &GlassTube::dropper);
    s.field("liquidTime", &GlassTube::liquidTime);
    s.field("glassTubes", &GlassTube::glassTubes);
    s.field("answerColors", &GlassTube::answerColors);
    s.field("clearObject", &GlassTube::clearObject);
    s.field("clearOnLiquids", &GlassTube::clearOnLiquids);
    s.field("delayTime1", &GlassTube::delayTime1);
    s.field("blood", &GlassTube::blood);
    s.field("bloodOnTime", &GlassTube::bloodOnTime);
    s.field("formalin", &GlassTube::formalin);
    s.field("eyeball", &GlassTube::eyeball);
    s.field("delayTime2", &GlassTube::delayTime2);
    s.field("bloodFadeOutTime", &GlassTube::bloodFadeOutTime);
    s.field("levers", &GlassTube::levers).Length(2);
    s.field("arm", &GlassTube::arm);
}

void GlassTube::OnEnable() {
    if (!IsActive(clearObject)) return;
    for (ObjRef layer : std::vector<ObjRef>(gameObject().children()))
        if (layer.get()) layer->SetActive(false);
}

void GlassTube::OnClick() {
    auto* gm = GameManager::instance;
    if (!gm->IsView(nowPosition) || IsActive(clearObject)) return;
    const auto& selected = gm->inventory.inventorySelectString;
    // The dropper's active flag decides what a click means. Lifting also needs the item selected,
    // while putting down ignores the selection. A tube holding kCapacity - 1 layers still accepts
    // one; a full tube ignores the click and the dropper keeps its layer.
    if (!IsActive(dropper) && selected && *selected == itemString) {
        Lift();
    } else if (IsActive(dropper) && gameObject().children().size() <= size_t(kCapacity - 1)) {
        PutDown();
    }
}

void GlassTube::Lift() {
    ObjRef layer = FirstChild(object());
    if (layer.isNone()) return;  // an empty tube has nothing to give: no sound, the dropper stays empty
    if (!dropper.get()) {
        engine::LogOnce("glass tube: no dropper to lift a layer into");
        return;
    }

    sound::SFXPlay(sfx::kSuccess);
    // The top layer may still be pouring. Its two sequences must stop before the held position and
    // scale are set, or they would go on changing them; the handles are then cleared so that a
    // later lift does not stop them again.
    if (pourScale_ || pourMove_) {
        StopSequence(pourScale_);
        StopSequence(pourMove_);
        pourScale_ = {};
        pourMove_ = {};
    }
    // The parent changes first because the position and scale set next are local to the dropper.
    MakeFirstChild(layer, dropper);
    layer->setLocalPosition({0, kHeldY, 0});
    engine::Vec3 sc = layer->localScale();
    layer->setLocalScale({sc.x, kHeldScaleY, sc.z});
    GameManager::instance->ActiveOn(dropper);
    engine::Vec3 d = dropper->localPosition();
    // The dropper lines up with the clicked tube in x and keeps its own y and z.
    dropper->setLocalPosition({gameObject().localPosition().x, d.y, d.z});
}

void GlassTube::PutDown() {
    auto* gm = GameManager::instance;
    ObjRef layer = FirstChild(dropper);
    if (layer.isNone()) {
        // a dropper shown without a layer (a scene that starts it so) just goes away
        engine::LogOnce("the dropper is shown but holds no layer");
        gm->ActiveOff(dropper);
        return;
    }

    sound::SFXPlay(sfx::kPour);
    MakeFirstChild(layer, object());
    // The count already includes the new layer, so the first one has n = 1. The third starts flat
    // at 3 * kLayerHeight + kPourBaseY and, while growing to full height, rises by half a layer.
    int n = int(gameObject().children().size());
    layer->setLocalPosition({0, kLayerHeight * n + kPourBaseY, 0});
    layer->setLocalScale({kLayerWidth, 0, 1});
    pourScale_ = StartSequence(gm->ScaleChange(layer, 0, kLayerHeight, liquidTime));
    pourMove_ = StartSequence(gm->Move(layer, 0, kLayerHeight / 2, liquidTime));
    gm->ActiveOff(dropper);
    // The test reads layer counts and names, not positions, so it need not wait for the pour to
    // end.
    if (AnswerHolds()) StartSequence(Solve());
}

// Every tube must be full and hold one colour throughout: four matching layers out of five, or
// four layers in all, fail. The length test comes first because it keeps answerColors[i] in range.
bool GlassTube::AnswerHolds() const {
    if (answerColors.size() < glassTubes.size()) {
        engine::LogOnce("glass tubes: fewer answer colours than tubes; the puzzle cannot be solved");
        return false;
    }
    for (size_t i = 0; i < glassTubes.size(); ++i) {
        ObjRef tube = glassTubes[i];
        if (!tube.get() || tube->children().size() != size_t(kCapacity)) return false;
        for (ObjRef layer : tube->children())
            if (!layer.get() || layer->name() != answerColors[i]) return false;
    }
    return true;
}

engine::Seq GlassTube::Solve() {
    auto* gm = GameManager::instance;

    // the dropper's work is done: it leaves the pockets, whose ten slots must still take
    // everything else the chain asks for in any order of play
    for (int i = 0; i < kInventorySlots && i < int(gm->inventory.haveItem.size()); ++i)
        if (gm->inventory.haveItem[i] == itemString) {
            // Stops at the first matching slot, passing the image stored at the same index as the
            // item.
            gm->RemoveItem(itemString, gm->inventory.itemImages[i]);
            break;
        }
    gm->ClearEffect();
    gm->ScreenArrowNone();
    // Set before the first wait, so that tubes sharing this object refuse clicks while the flood
    // plays and no layer can be moved under it.
    gm->ActiveOn(clearObject);
    gm->ActiveOn(At(levers, 1));
    gm->ActiveOff(At(levers, 0));
    gm->ActiveOn(arm);

    co_await engine::Wait(liquidTime);  // the last pour finishes
    // The clearOnLiquids objects appear in the same step in which the separate layers are hidden,
    // so the tubes do not stand empty in between.
    puzzles::ActivateAll(clearOnLiquids);
    for (ObjRef tube : glassTubes)
        if (tube.get())
            for (ObjRef layer : std::vector<ObjRef>(tube->children())) gm->ActiveOff(layer);

    co_await engine::Wait(delayTime1);
    sound::SFXPlay(sfx::kFlood);
    for (ObjRef liquid : clearOnLiquids) {
        // The drain and the blood's rise both take bloodOnTime, so they end together.
        StartSequence(gm->Move(liquid, 0, kLiquidDrainY, bloodOnTime));
        StartSequence(gm->ScaleChange(liquid, 0, kLiquidDrainScaleY, bloodOnTime));
    }
    engine::Vec3 p = blood->localPosition();
    // The blood is set to its low start and zero height before it is shown, so it does not appear
    // at full size; from 47.5 it rises by 62 to 109.5.
    blood->setLocalPosition({p.x, kBloodStartY, p.z});
    engine::Vec3 sc = blood->localScale();
    blood->setLocalScale({sc.x, 0, sc.z});
    gm->ActiveOn(blood);
    StartSequence(gm->Move(blood, 0, kBloodRiseY, bloodOnTime));
    StartSequence(gm->ScaleChange(blood, 0, kBloodRiseScaleY, bloodOnTime));

    // A single wait covers the flood and the pause after it: 2 seconds and 1 second make 3.
    co_await engine::Wait(bloodOnTime + delayTime2);
    puzzles::DeactivateAll(clearOnLiquids);
    gm->ActiveOn(formalin);
    gm->ActiveOn(eyeball);
    // The eyeball appears while the blood still covers the scene, so its collider stays off until
    // the fade has ended.
    gm->ColliderOff(eyeball);
    StartSequence(gm->ObjectFadeOut_SmoothStep(blood, bloodFadeOutTime));

    co_await engine::Wait(bloodFadeOutTime);
    gm->ActiveOff(blood);
    gm->ColliderOn(eyeball);
    gm->ScreenArrowBottom();
}

PORCELAIN_COMPONENT(GlassTube)

}  // namespace game

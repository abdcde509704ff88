// The game manager's single instance, its lifecycle, text output, object switches, speech
// bubbles, clear effects and its part of the state dump.
#include "game/core/GameManager.h"

#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/navigation/ViewGraph.h"
#include "game/navigation/ViewLookahead.h"

namespace game {

using engine::Color;
using engine::ObjRef;
using engine::Seq;

GameManager* GameManager::instance = nullptr;

void GameManager::Describe(engine::Schema<GameManager>& s) {
    s.summary("The game manager: the single instance every component reaches, holding the view, the language and its texts, the inventory, the arrows and the shared animations.");
    s.field("activateOption", &GameManager::activateOption);
    s.field("inventorys", &GameManager::inventorys).Length(kInventorySlots);
    s.field("inventorys_choise", &GameManager::inventorys_choise).Length(kInventorySlots);
    s.field("inventoryMove", &GameManager::inventoryMove);
    s.field("inventoryArrows", &GameManager::inventoryArrows).Length(2);
    s.field("text", &GameManager::text);
    s.field("itemText", &GameManager::itemText);
    s.field("middleText", &GameManager::middleText);
    s.field("endText", &GameManager::endText);
    s.field("textArr", &GameManager::textArr).Length(kLanguageCount);
    s.field("clearTexts", &GameManager::clearTexts).Length(kLanguageCount);
    s.field("languageNumber", &GameManager::languageNumber);
    s.field("screenArrow", &GameManager::screenArrow).Length(6);
    s.field("backGround_Restroom", &GameManager::backGround_Restroom);
    s.field("fade", &GameManager::fade);
    s.field("gameClearFade", &GameManager::gameClearFade);
    s.field("gameClearFade_Dark", &GameManager::gameClearFade_Dark);
    s.field("selfBubble", &GameManager::selfBubble);
    s.field("selfBubbleImages", &GameManager::selfBubbleImages);
    s.field("scrollShadow", &GameManager::scrollShadow);
}

namespace {
nlohmann::json Nullable(const std::optional<std::string>& s) { return s ? nlohmann::json(*s) : nlohmann::json(); }

void DumpGame(nlohmann::json& j) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    j["view"] = Nullable(gm->nowPosition);
    // every view the way-back table knows, for the walkthrough's report of the views entered
    std::set<std::string> graph;
    for (const auto& row : viewgraph::Table())
        for (const char* v : {row.view, row.alsoView, row.next})
            if (v) graph.insert(v);
    j["viewGraph"] = std::vector<std::string>(graph.begin(), graph.end());
    j["languageNumber"] = gm->languageNumber;
    const Inventory& inv = gm->inventory;
    nlohmann::json slots = nlohmann::json::array(), names = nlohmann::json::array();
    for (int i = 0; i < kInventorySlots; ++i) {
        slots.push_back(i < int(inv.haveItem.size()) ? Nullable(inv.haveItem[i]) : nlohmann::json());
        bool row = gm->languageNumber >= 0 && gm->languageNumber < int(inv.haveItemNames.size());
        names.push_back(row && i < int(inv.haveItemNames[gm->languageNumber].size())
                            ? Nullable(inv.haveItemNames[gm->languageNumber][i])
                            : nlohmann::json());
    }
    j["inventory"] = {{"slots", slots},
                      {"names", names},
                      {"selected", Nullable(inv.inventorySelectString)},
                      {"selectedSlot", inv.inventorySelectInt}};
    nlohmann::json arrows = nlohmann::json::array();
    for (auto& a : gm->screenArrow) {
        engine::GameObject* o = a.get();
        arrows.push_back(o && o->activeInHierarchy() && o->tint().a == 1.0f && o->areaEnabled());
    }
    j["arrows"] = arrows;
    engine::GameObject* f = gm->fade.get();
    j["fade"] = f && f->activeInHierarchy();
    int music = sound::PlayingBGM();
    j["music"] = music >= 0 ? nlohmann::json(music) : nlohmann::json();
}

// Replaces every backslash + n (two characters) by a line break.
std::string WithLineBreaks(std::string s) {
    for (size_t i = s.find("\\n"); i != std::string::npos; i = s.find("\\n", i + 1)) s.replace(i, 2, "\n");
    return s;
}

void SetLine(ObjRef line, const std::string& s) {
    if (auto& t = line->text) t->text = s;
    else if (line) engine::LogOnce("\"" + line->path() + "\" is not a text element");
}
}  // namespace

void GameManager::Retire() {
    StopAllSequences();
    CancelAllScheduled();
    enabled = false;
}

GameManager::~GameManager() {
    if (instance == this) instance = nullptr;
}

void GameManager::Awake() {
    // a reset loads the scene again and with it a new manager; the older one stays (as the
    // design has it) but falls silent: nothing it scheduled or started runs any more
    if (instance && instance != this) instance->Retire();
    instance = this;
    gameObject().persistent = true;
    world().addDumpHook("game", DumpGame);
}

void GameManager::Start() {
    inventory = Inventory(std::max<int>(int(textArr.size()), kLanguageCount));
    nowPosition.reset();
}

namespace {
bool PressedNow(const engine::Input& in) {
    if (in.GetButtonDown()) return true;
    for (int k = 0; k < int(engine::Key::Count); ++k)
        if (in.GetKeyDown(engine::Key(k))) return true;
    return false;
}
}  // namespace

void GameManager::Update() {
    // texts without a language of their own are drawn in the font of the current language
    if (languageNumber != shownLanguage_) {
        shownLanguage_ = languageNumber;
        world().setTextLanguage(LanguageCode(languageNumber));
    }
    // the page nudge of an item placed on page 2; its first step sets inventoryMoveInt back to 0
    if (inventoryMoveInt >= 5) nudge_ = StartSequence(InventoryMove());
    // the views the run has been in, for the walkthrough's report (the dump's "record")
    if (!notedView_ || *notedView_ != nowPosition) {
        notedView_ = nowPosition;
        world().Note("views", nowPosition ? *nowPosition : "null");
    }
    // the views one step away, for their art to be made ahead: anew on every view change, on
    // every press of the button or a key (it changes what can be taken next, and the move it
    // starts takes a fade's time) and every half second (a zoom's click area comes and goes with the puzzles);
    // first, in a run a script drives, whether the view just entered was among those of the
    // view left (a player's game neither pays for the check nor logs it)
    if (world().scripted()) lookaheadCheck_.Frame(world(), nowPosition);
    if (!lookaheadView_ || *lookaheadView_ != nowPosition || PressedNow(world().input()) ||
        world().frame() % 30 == 0) {
        lookaheadView_ = nowPosition;
        world().setLookahead(ViewsAhead(world(), *this));
    }
}

const char* GameManager::LanguageCode(int number) {
    // the game's languages in their order, as the text files under assets/text/ number them
    static constexpr const char* kCodes[] = {"en", "ko", "ja", "zh-Hans", "zh-Hant", "fr", "de", "es",
                                             "pt-BR", "ru", "it", "pl", "tr", "th", "vi"};
    if (number < 0 || number >= int(std::size(kCodes))) return "en";
    return kCodes[number];
}

// ---------------------------------------------------------------- texts

const std::string* GameManager::CurrentText(int number) const {
    if (languageNumber < 0 || languageNumber >= int(textArr.size())) {
        engine::LogOnce("language " + std::to_string(languageNumber) + " has no text table");
        return nullptr;
    }
    const auto& t = textArr[languageNumber].text;
    if (number < 0 || number >= int(t.size())) {
        engine::LogOnce("text " + std::to_string(number) + " is not in the text table of language " +
                        std::to_string(languageNumber));
        return nullptr;
    }
    return &t[number];
}

void GameManager::TextPrintNumber(int number, float time) {
    if (const std::string* s = CurrentText(number)) TextPrint(*s, time);
}

void GameManager::TextPrint(std::string text1, float time) {
    CancelScheduled("TextDel");
    SetLine(text, WithLineBreaks(std::move(text1)));
    Schedule("TextDel", time, [this] { TextDel(); });
}

void GameManager::ItemTextPrint(std::optional<std::string> text1) { SetLine(itemText, text1.value_or("")); }

void GameManager::TextDel() { SetLine(text, ""); }

Seq GameManager::MiddleTextPrint(std::string text1, float fadeInTime, float waitTime, float fadeOutTime) {
    SetLine(middleText, WithLineBreaks(std::move(text1)));
    StartSequence(TextFadeIn(middleText, fadeInTime));
    co_await engine::Wait(fadeInTime + waitTime);
    StartSequence(TextFadeOut(middleText, fadeOutTime));
}

// ---------------------------------------------------------------- object switches

void GameManager::ColliderOn(ObjRef onObject) { onObject->setAreaEnabled(true); }
void GameManager::ColliderOff(ObjRef offObject) { offObject->setAreaEnabled(false); }
void GameManager::ActiveOn(ObjRef onObject) { onObject->SetActive(true); }
void GameManager::ActiveOff(ObjRef offObject) { offObject->SetActive(false); }
void GameManager::TransparencyOn(ObjRef onObject) { onObject->setTint({1, 1, 1, 1}); }
void GameManager::TransparencyOff(ObjRef offObject) { offObject->setTint({1, 1, 1, 0}); }

// ---------------------------------------------------------------- bubbles and clear effects

void GameManager::ThoughtSpeechBubble(ObjRef speechBubble, ObjRef image) {
    // a new bubble cuts short whatever runs on the game manager, an earlier bubble included
    StopAllForBubble();
    StartSequence(ThoughtSpeechBubbleC(speechBubble, image));
}

Seq GameManager::ThoughtSpeechBubbleC(ObjRef speechBubble, ObjRef image) {
    speechBubble->SetActive(true);
    image->SetActive(true);
    speechBubble->setTint({1, 1, 1, 0});
    image->setTint({1, 1, 1, 0});
    StartSequence(ObjectFadeIn(speechBubble, 1));
    StartSequence(ObjectFadeIn(image, 1));
    co_await engine::Wait(2);
    StartSequence(ObjectFadeOut(speechBubble, 1));
    StartSequence(ObjectFadeOut(image, 1));
    co_await engine::Wait(1);
    speechBubble->SetActive(false);
    image->SetActive(false);
}

void GameManager::SelfThoughtSpeechBubble(int imageNumber) {
    if (imageNumber < 0 || imageNumber >= int(selfBubbleImages.size())) {
        engine::LogOnce("bubble picture " + std::to_string(imageNumber) + " is not in selfBubbleImages");
        return;
    }
    StopAllForBubble();
    for (auto& im : selfBubbleImages) im->SetActive(false);
    StartSequence(ThoughtSpeechBubbleC(selfBubble, selfBubbleImages[imageNumber]));
}

void GameManager::ClearEffect() { StartSequence(ClearEffectC()); }
void GameManager::ClearEffectDark() { StartSequence(ClearEffectDarkC()); }

Seq GameManager::ClearEffectC() {
    sound::SFXPlay(sfx::kClearSparkle);
    float elapsed = 0;
    gameClearFade->SetActive(true);
    gameClearFade->setTint({1, 1, 1, 1});
    co_await engine::Wait(0.3);
    const float duration = 1.7f;
    while (elapsed < duration) {
        elapsed += world().deltaTime();
        float k = elapsed / duration;
        gameClearFade->setTint({1, 1, 1, 1 - k * k * k});
        co_await engine::NextFrame();
    }
    gameClearFade->SetActive(false);
}

Seq GameManager::ClearEffectDarkC() {
    sound::SFXPlay(sfx::kClearDark);
    float elapsed = 0;
    gameClearFade_Dark->SetActive(true);
    gameClearFade_Dark->setTint({0, 0, 0, 0});
    while (elapsed < 1) {
        elapsed += world().deltaTime();
        gameClearFade_Dark->setTint({0, 0, 0, 0.25f * elapsed});
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    elapsed = 0;
    do {
        elapsed += world().deltaTime();
        gameClearFade_Dark->setTint({0, 0, 0, 0.25f - 0.25f * elapsed});
        co_await engine::NextFrame();
    } while (elapsed < 1);
    gameClearFade_Dark->SetActive(false);
}

PORCELAIN_COMPONENT(GameManager)

}  // namespace game

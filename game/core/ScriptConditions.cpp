// The game's conditions for input scripts (docs/scripting.md): the view, the inventory, the
// arrows, the fade cover, the music, the volumes and the save file. Each says what it saw when it does not
// hold, so a failed walkthrough step reads "the view is \"Mirror\"" rather than just "no".
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Script.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/ScriptConditions.h"
#include "game/navigation/Navigation.h"
#include "game/persistence/SaveFiles.h"

namespace game {

using engine::ConditionResult;
using Args = std::vector<std::string>;

namespace {

// An absent value prints as null without quotes, so it differs from a text that reads "null".
std::string Quoted(const std::optional<std::string>& s) { return s ? "\"" + *s + "\"" : "null"; }

// Marks a condition that is written wrongly, as opposed to one that merely does not hold; the text
// tells the script's writer what form is expected.
ConditionResult Bad(std::string why) {
    ConditionResult r;
    r.bad = true;
    r.seen = std::move(why);
    return r;
}

ConditionResult Result(bool holds, std::string seen) {
    ConditionResult r;
    r.holds = holds;
    r.seen = std::move(seen);
    return r;
}

// Counts as not holding rather than as bad, because the script's wording is fine.
ConditionResult NoGame() { return Result(false, "there is no game manager"); }

// A whole number 0..max written as digits, or -1.
int SmallNumber(const std::string& w, int max) {
    // At most three digits keeps atoi far from overflow. "007" passes as 7, "1000" fails on its
    // length, and a sign or space fails the digit test.
    if (w.empty() || w.size() > 3) return -1;
    for (char c : w)
        if (c < '0' || c > '9') return -1;
    int n = std::atoi(w.c_str());
    return n <= max ? n : -1;
}

ConditionResult View(const Args& a) {
    if (a.size() != 1) return Bad("\"view\" takes one view name (null for the plain panorama)");
    GameManager* gm = GameManager::instance;
    if (!gm) return NoGame();
    std::optional<std::string> want;
    // The bare word null stands for no view, which nowPosition stores as nullopt.
    if (a[0] != "null") want = a[0];
    return Result(gm->nowPosition == want, "the view is " + Quoted(gm->nowPosition));
}

std::string Items(const Inventory& inv) {
    std::string s;
    // With items in slots 0 and 3 this builds "0: Key, 3: Lamp"; the separator goes in only once
    // there is text before it.
    for (int i = 0; i < kInventorySlots; ++i)
        if (inv.haveItem[i]) s += (s.empty() ? "" : ", ") + std::to_string(i) + ": " + *inv.haveItem[i];
    return s.empty() ? "the inventory is empty" : "the inventory holds " + s;
}

// The name is compared with haveItem, so scripts use the language-0 name whatever language is
// being played.
ConditionResult HasItem(const Args& a) {
    if (a.size() != 2 || a[0] != "item") return Bad("write \"has item NAME\"");
    GameManager* gm = GameManager::instance;
    if (!gm) return NoGame();
    bool have = false;
    for (auto& it : gm->inventory.haveItem) have = have || (it && *it == a[1]);
    return Result(have, Items(gm->inventory));
}

ConditionResult Selected(const Args& a) {
    if (a.size() != 1) return Bad("\"selected\" takes one item name (none: nothing selected)");
    GameManager* gm = GameManager::instance;
    if (!gm) return NoGame();
    std::optional<std::string> want;
    // "none" leaves want empty, and two empty optionals compare equal, so the condition then holds
    // exactly when nothing is selected.
    if (a[0] != "none") want = a[0];
    const auto& sel = gm->inventory.inventorySelectString;
    return Result(sel == want, sel ? "\"" + *sel + "\" is selected" : "nothing is selected");
}

ConditionResult Slot(const Args& a) {
    // The size test comes first, so a[0] and a[1] are read only when they exist. Wrong wording and
    // a slot number outside 0..9 both end as -1 and get the same message.
    int n = a.size() == 3 && a[1] == "is" ? SmallNumber(a[0], kInventorySlots - 1) : -1;
    if (n < 0) return Bad("write \"slot N is NAME\" with N 0..9 (NAME empty: the slot is empty)");
    GameManager* gm = GameManager::instance;
    if (!gm) return NoGame();
    const auto& it = gm->inventory.haveItem[n];
    // "empty" is a reserved word here: it asks for a free slot and is not compared with an item's
    // name.
    bool holds = a[2] == "empty" ? !it : it && *it == a[2];
    return Result(holds, "slot " + a[0] + (it ? " holds \"" + *it + "\"" : " is empty"));
}

ConditionResult Arrows(const Args& a) {
    static const char* const kModes[] = {"top", "bottom", "middle", "scroll", "none"};
    bool known = false;
    for (const char* m : kModes) known = known || (a.size() == 1 && a[0] == m);
    // The word is checked before the game manager, so a misspelt mode is reported as bad even when
    // no game runs. "mixed" is not accepted, so a mixed set of arrows matches no mode.
    if (!known) return Bad("\"arrows\" takes a mode: top, bottom, middle, scroll or none");
    if (!GameManager::instance) return NoGame();
    std::string mode = ArrowMode();
    return Result(mode == a[0], "the arrows are " + mode);
}

ConditionResult Cover(const Args& a) {
    if (a.size() != 1 || a[0] != "clear") return Bad("write \"cover clear\"");
    GameManager* gm = GameManager::instance;
    if (!gm) return NoGame();
    std::string up;
    // Goes by the active switch and not by the tint: during a FadeOut the cover counts as up until
    // it is switched off, however transparent it already is. Only the first cover found is named.
    if (gm->fade->activeInHierarchy()) up = "the fade cover is up";
    else if (gm->gameClearFade->activeInHierarchy()) up = "the clear flash is up";
    else if (gm->gameClearFade_Dark->activeInHierarchy()) up = "the dark clear cover is up";
    return Result(up.empty(), up.empty() ? "no cover is up" : up);
}

ConditionResult Music(const Args& a) {
    // -2 means a wrong number of words and -1 means silence. SmallNumber also gives -1 for a word
    // it cannot read, so the next test looks at the word again to tell "none" from a mistake.
    int n = a.size() != 1 ? -2 : a[0] == "none" ? -1 : SmallNumber(a[0], 999);
    if (n == -2 || (n == -1 && a[0] != "none"))
        return Bad("\"music\" takes the number of the music playing (none: silence)");
    int playing = sound::PlayingBGM();
    return Result(playing == n, playing < 0 ? "no music plays" : "music " + std::to_string(playing) + " plays");
}

// "volume music -10 [within T]": a mixer volume in the options sliders' units (-20 silence .. 0
// full), within T (default 0.5) of the value.
ConditionResult Volume(const Args& a) {
    static const std::pair<const char*, const char*> kParams[] = {
        {"master", "MasterVolume"}, {"music", "BGMVolume"}, {"effects", "SFXVolume"}};
    const char* param = nullptr;
    // An unknown word leaves param null, which fails the check below.
    for (auto& [word, name] : kParams)
        if (!a.empty() && a[0] == word) param = name;
    char* end = nullptr;
    float want = a.size() >= 2 ? std::strtof(a[1].c_str(), &end) : 0, within = 0.5f;
    // end is set only if strtof ran, and it must point at the end of the word, so "-10dB" is
    // refused. An empty word would pass that test, hence the separate check for it.
    bool ok = param && (a.size() == 2 || a.size() == 4) && end && !*end && !a[1].empty();
    if (ok && a.size() == 4) {
        within = std::strtof(a[3].c_str(), &end);
        // A negative tolerance could never be met, so it is treated as bad wording; the comparison
        // also turns away a NaN.
        ok = a[2] == "within" && !a[3].empty() && !*end && within >= 0;
    }
    if (!ok) return Bad("write \"volume master|music|effects V [within T]\" (V in the sliders' units, -20 .. 0)");
    if (!AudioManager::instance) return Result(false, "there is no audio manager");
    float dB = 0;
    if (!AudioManager::instance->mixer().GetFloat(param, dB)) return Result(false, std::string("the mixer has no ") + param);
    // The mixer works in decibels, so its value is converted before comparing. With V = -10 and
    // the default tolerance, -10.4 holds and -10.6 does not.
    float v = AudioManager::DecibelToSlider(dB);
    return Result(std::fabs(v - want) <= within, "the " + a[0] + " volume is " + std::to_string(v));
}

// Looks only at whether the file of kGameSlot exists; its contents are not read.
ConditionResult Saved(const Args& a) {
    if (!a.empty()) return Bad("\"saved\" takes no words");
    std::string file = SaveFilePath(kGameSlot);
    bool there = engine::FileExists(file);
    return Result(there, file + (there ? " exists" : " does not exist"));
}

// "on PATH": the object's own switch is on, whether or not an object above it is. A prop of a
// close-up that is switched off while the player is elsewhere (cubicles 2 to 4) keeps its state.
ConditionResult On(const Args& a) {
    if (a.size() != 1) return Bad("\"on\" takes one object path");
    GameManager* gm = GameManager::instance;
    if (!gm) return NoGame();
    engine::ObjRef o = gm->world().Find(a[0]);
    // A path that finds nothing is reported as not holding, with its own message, so it is not
    // mistaken for an object that is switched off.
    if (o.isNone()) return Result(false, "there is no object \"" + a[0] + "\"");
    bool on = o->activeSelf();
    // The note in brackets explains an object whose own switch is on but which is still not active
    // because of something above it.
    return Result(on, "\"" + a[0] + "\" is switched " + (on ? "on" : "off") +
                          (on && !o->activeInHierarchy() ? " (under an object that is off)" : ""));
}

// Registered when the program starts, before any script is read.
struct Registration {
    Registration() {
        // The first word picks the handler, which gets the words after it: "has item Key" reaches
        // HasItem as "item" and "Key".
        engine::RegisterConditionWords("view", View);
        engine::RegisterConditionWords("has", HasItem);
        engine::RegisterConditionWords("selected", Selected);
        engine::RegisterConditionWords("slot", Slot);
        engine::RegisterConditionWords("arrows", Arrows);
        engine::RegisterConditionWords("cover", Cover);
        engine::RegisterConditionWords("music", Music);
        engine::RegisterConditionWords("saved", Saved);
        engine::RegisterConditionWords("volume", Volume);
        engine::RegisterConditionWords("on", On);
    }
} registration;

}  // namespace

// Works the mode out from the arrows actually shown instead of remembering the last mode set, so
// it also notices combinations that no mode produces.
std::string ArrowMode() {
    GameManager* gm = GameManager::instance;
    if (!gm) return "none";
    // the shown arrows, by their place in screenArrow: top, bottom, left, right, scroll left/right
    bool shown[6] = {};
    // Bounded by both sizes: if screenArrow has fewer than six entries, the rest count as not
    // shown.
    for (int i = 0; i < 6 && i < int(gm->screenArrow.size()); ++i) shown[i] = nav::Shown(gm->screenArrow[i]);
    // True when at least one arrow is shown and no shown arrow lies outside the set. The set need
    // not be complete: the left arrow alone still gives "middle".
    auto only = [&](std::initializer_list<int> set) {
        bool any = false;
        for (int i = 0; i < 6; ++i) {
            bool in = false;
            for (int k : set) in = in || k == i;
            if (shown[i] && !in) return false;
            any = any || shown[i];
        }
        return any;
    };
    if (only({0})) return "top";
    if (only({1})) return "bottom";
    if (only({2, 3})) return "middle";
    if (only({4, 5})) return "scroll";
    // With all six allowed, this fails only when no arrow is shown.
    if (!only({0, 1, 2, 3, 4, 5})) return "none";
    // Reached when the shown arrows fit no single mode: top and left together give "mixed (top,
    // left)".
    std::string mixed = "mixed (";
    static const char* const kNames[] = {"top", "bottom", "left", "right", "scroll left", "scroll right"};
    bool first = true;
    for (int i = 0; i < 6; ++i)
        if (shown[i]) {
            mixed += std::string(first ? "" : ", ") + kNames[i];
            first = false;
        }
    return mixed + ")";
}

}  // namespace game

/*
 * Builds the small game world that the tests run in, and gives them helpers to drive and inspect
 * it. The constructor swaps the engine's global asset folders for one folder of generated silent
 * clips, creates the objects, wires them into the game components between BeginLoad and EndLoad,
 * and steps one frame; the destructor puts the old folders back. Clip folders are cached for the
 * whole process, so later fixtures reuse them. AddClips extends both the global folder list and
 * the audio component's clip table, so it needs a finished constructor. The time and input helpers
 * all move the world forward through its Step.
 */
#include "GameFixture.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/core/InventoryMove.h"
#include "game/core/InventoryScript.h"

namespace gametest {

PORCELAIN_COMPONENT(SeqRunner)

double GameFixture_SfxLength(int n);
std::string GameFixture_SfxName(int n);

using engine::ObjRef;
using engine::Vec3;

namespace {
constexpr int kSfxCount = 32;
constexpr int kMusicCount = 3;
constexpr int kTextsPerLanguage = 40;

// A new empty folder "<stem>-XXXXXX" in the system's temporary folder.
std::string MakeTempDir(const std::string& stem) {
    // mkdtemp needs the six X characters at the very end and writes the chosen letters over them,
    // so the name has to live in a modifiable string.
    std::string tmpl = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    char* d = mkdtemp(tmpl.data());
    return d ? std::string(d) : tmpl;
}

// A silent 8-bit mono PCM WAV file of the given length (8000 bytes a second).
void WriteWav(const std::string& path, double seconds) {
    // One byte per sample: 0.25 s gives 2000 data bytes, and the RIFF size below becomes 2036.
    uint32_t data = static_cast<uint32_t>(std::lround(seconds * 8000));
    std::ofstream f(path, std::ios::binary);
    // Both helpers write the value's bytes as they lie in memory. WAV fields are little-endian, so
    // this relies on a little-endian host.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte head: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data chunk's head make 36.
    u32(36 + data);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);     // PCM
    u16(1);     // mono
    u32(8000);  // sample rate
    u32(8000);  // byte rate
    u16(1);     // block align
    u16(8);     // bits
    f.write("data", 4);
    u32(data);
    // 8-bit PCM is unsigned, so silence is the middle value 0x80, not zero.
    std::string silence(data, char(0x80));
    f.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

// The temporary folders with clips, each written once per test run and removed at its end;
// a folder is known by the clips it holds.
struct TempDir {
    std::string path;
    ~TempDir() {
        std::error_code ec;
        // The error code overload keeps a failed removal from throwing out of the destructor.
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// A folder holding the silent clips `clips` (asset name without ".wav", seconds).
const std::string& ClipFolder(const std::vector<std::pair<std::string, double>>& clips) {
    // Static, so the folders outlive the single fixture and go when the process ends. Map entries
    // don't move, so references returned earlier stay valid while folders are added.
    static std::map<std::string, TempDir> folders;
    std::string key;
    // Two clips give a key like "sfx/00=0.250000;sfx/01=0.500000;". Order counts: the same clips
    // listed differently get a folder of their own.
    for (auto& [name, seconds] : clips) key += name + "=" + std::to_string(seconds) + ";";
    TempDir& dir = folders[key];
    if (dir.path.empty()) {
        dir.path = MakeTempDir("porcelain-game-test");
        for (auto& [name, seconds] : clips) {
            const std::filesystem::path file = std::filesystem::path(dir.path) / "audio" / (name + ".wav");
            // Clip names contain slashes, so "sfx/00" needs the subfolder audio/sfx before its
            // file can be opened.
            std::filesystem::create_directories(file.parent_path());
            WriteWav(file.string(), seconds);
        }
    }
    return dir.path;
}

// The game fixture's own clips: the only asset folder of its world.
const std::string& ClipDir() {
    std::vector<std::pair<std::string, double>> clips;
    // Uses the same counts and names as the constructor's clip tables, so each entry there has a
    // file behind it.
    for (int n = 0; n < kSfxCount; ++n) clips.push_back({GameFixture_SfxName(n), GameFixture_SfxLength(n)});
    for (int n = 0; n < kMusicCount; ++n) clips.push_back({"music/" + std::to_string(n), 4.0});
    return ClipFolder(clips);
}
}  // namespace

// A free function because ClipDir is no member and can't reach the fixture's protected statics;
// the member below only forwards. Clip 5 lasts 0.25 * (1 + 1) = 0.5 s.
double GameFixture_SfxLength(int n) { return 0.25 * (1 + n % 4); }
double GameFixture::SfxLength(int n) { return GameFixture_SfxLength(n); }

std::string GameFixture_SfxName(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "sfx/%02d", n);
    return buf;
}
std::string GameFixture::SfxName(int n) { return GameFixture_SfxName(n); }

int GameFixture::Played(int n) const {
    const auto& s = w.soundsPlayed();
    // Compares whole names, so a clip added with a prefix, such as "sfx/x05", is not counted by
    // Played(5).
    return int(std::count(s.begin(), s.end(), SfxName(n)));
}

std::string GameFixture::NewTempDir(const std::string& stem) { return MakeTempDir(stem); }

// clips and numbers run in parallel: entry i of one belongs to entry i of the other, which the
// second loop relies on.
void GameFixture::AddClips(const std::vector<int>& numbers, double (*length)(int), const std::string& prefix) {
    std::vector<std::pair<std::string, double>> clips;
    for (int n : numbers) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d", n);
        clips.push_back({"sfx/" + prefix + buf, length(n)});
    }
    std::vector<std::string> dirs = engine::AssetDirs();
    // The current list is extended rather than replaced, so repeated calls stack up with the
    // latest folder first. The destructor drops them all.
    dirs.insert(dirs.begin(), ClipFolder(clips));
    engine::SetAssetDirs(dirs);
    for (size_t i = 0; i < numbers.size(); ++i) {
        const size_t n = size_t(numbers[i]);
        // With 32 entries, adding number 40 grows the table to 41. A number already in the table
        // has its entry replaced.
        if (audio->sfxClip.size() <= n) audio->sfxClip.resize(n + 1);
        audio->sfxClip[n] = {clips[i].first};
    }
}

void GameFixture::AddClips(int first, int last, double (*length)(int)) {
    std::vector<int> numbers;
    // Both ends are included; a first above last gives no numbers.
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    AddClips(numbers, length);
}

std::vector<std::string> GameFixture::ItemNames(const std::string& name) {
    std::vector<std::string> v{name};
    for (int l = 1; l < game::kLanguageCount; ++l) v.push_back(name + "@" + std::to_string(l));
    return v;
}

std::string GameFixture::TextOf(int language, int i) { return "L" + std::to_string(language) + ":" + std::to_string(i); }

bool GameFixture::Shown(ObjRef o) {
    // The tint must match exactly, so an arrow that is still partly faded doesn't count as shown.
    // An empty reference gives false.
    return o.get() && o->tint() == engine::Color{1, 1, 1, 1} && o->areaEnabled();
}

bool GameFixture::Logged(const std::string& line) {
    // Matches a complete line, not a part of one. The constructor clears the log, so lines from
    // before this fixture don't count.
    for (auto& l : engine::LogLines())
        if (l == line) return true;
    return false;
}

ObjRef GameFixture::MakeSprite(const std::string& name, ObjRef parent, Vec3 pos, bool clickable, engine::Vec2 size) {
    ObjRef o = w.CreateObject(name, parent);
    o->setLocalPosition(pos);
    // The fixture's asset folder holds only audio, so these picture names have no file there.
    o->sprite = engine::Sprite{"ui/" + name, {1, 1, 1, 1}, 10, true};
    if (clickable) {
        engine::ClickArea a;
        a.size = size;
        o->setArea(a);
    }
    return o;
}

ObjRef GameFixture::MakeText(const std::string& name, ObjRef parent, Vec3 pos) {
    ObjRef o = w.CreateObject(name, parent);
    o->setLocalPosition(pos);
    o->text = engine::TextElement{};
    return o;
}

GameFixture::GameFixture() {
    // Must be read before the next line replaces the list, or the destructor would restore the
    // fixture's own folder.
    oldAssetDirs_ = engine::AssetDirs();
    engine::SetAssetDirs({ClipDir()});  // only the fixture's clips: their lengths are known
    engine::SetLogToStderr(false);
    engine::ClearLog();

    // Objects and components made from here to EndLoad get their created callbacks only at
    // EndLoad, so fields may be filled in after AddComponent.
    w.BeginLoad();
    camera = w.CreateObject("Main Camera");
    camera->camera = engine::CameraPart{};
    ui = w.CreateObject("UI", camera);

    text = MakeText("Text", ui, {0, -700, 0});
    itemText = MakeText("ItemText", ui, {0, -800, 0});
    middleText = MakeText("MiddleText", ui, {0, 0, 0});
    endText = MakeText("EndText", ui, {0, 200, 0});

    const Vec3 arrowPos[6] = {{-900, 950, 0}, {-900, -950, 0}, {-1700, 0, 0}, {1700, 0, 0}, {-1700, -500, 0}, {1700, -500, 0}};
    const char* arrowName[6] = {"ArrowTop", "ArrowBottom", "ArrowSideL", "ArrowSideR", "ScrollLeft", "ScrollRight"};
    for (int i = 0; i < 6; ++i) arrows.push_back(MakeSprite(arrowName[i], ui, arrowPos[i], true));

    fade = MakeSprite("Fade", ui, {0, 0, -100}, true, {engine::kScreenWidth, engine::kScreenHeight});
    // Far above the order of the other sprites, so the cover is drawn over them.
    fade->sprite->order = 10000;
    fade->SetActive(false);
    gameClearFade = MakeSprite("GameClearFade", ui, {0, 0, -90}, false);
    gameClearFade->SetActive(false);
    gameClearFade_Dark = MakeSprite("GameClearFade_Dark", ui, {0, 0, -80}, false);
    gameClearFade_Dark->SetActive(false);

    selfBubble = MakeSprite("SelfBubble", ui, {900, 500, 0}, false);
    selfBubble->SetActive(false);
    for (int i = 0; i < 6; ++i) {
        ObjRef p = MakeSprite("SelfBubbleImage" + std::to_string(i), ui, {900, 500, 0}, false);
        p->SetActive(false);
        selfBubbleImages.push_back(p);
    }
    bubble = MakeSprite("Bubble", ui, {-900, 500, 0}, false);
    bubble->SetActive(false);
    bubbleImage = MakeSprite("BubbleImage", ui, {-900, 500, 0}, false);
    bubbleImage->SetActive(false);

    // the inventory panel, scaled so both pages' slots are on the screen
    panel = w.CreateObject("Inventory", ui);
    panel->setLocalPosition({17, 0, 600});
    panel->setLocalScale({0.5f, 0.5f, 1});
    for (int i = 0; i < game::kInventorySlots; ++i) {
        engine::Vec2 p = game::GameManager::SlotPosition(i);
        slots.push_back(MakeSprite("Slot" + std::to_string(i), panel, {p.x, p.y, 0}, true, {600, 600}));
        // Same place and size as the plain frame: the two looks are meant to stand in for each
        // other.
        ObjRef c = MakeSprite("SlotChoise" + std::to_string(i), panel, {p.x, p.y, 0}, true, {600, 600});
        c->SetActive(false);
        slotsChoise.push_back(c);
    }
    for (int i = 0; i < kItemPictures; ++i) {
        ObjRef p = MakeSprite("Item" + std::to_string(i), panel, {0, 1260, -1}, false);
        p->SetActive(false);
        itemPictures.push_back(p);
    }
    for (int i = 0; i < 2; ++i) {
        ObjRef a = MakeSprite(i == 0 ? "PageArrowNext" : "PageArrowBack", ui, {1500, -950, 0}, true);
        a->SetActive(false);
        pageArrows.push_back(a);
    }
    // A second loop, because each arrow refers to the other and both must exist first. The two
    // moveX values cancel out.
    for (int i = 0; i < 2; ++i) {
        auto* m = w.Get(pageArrows[i])->AddComponent<game::InventoryMove>();
        m->arrow = pageArrows[1 - i];
        m->inventory = panel;
        m->moveX = i == 0 ? -964.0f : 964.0f;
        m->moveTime = 0.5f;
    }
    // Runs once both lists are complete, since each of the frames receives the full lists. Its
    // number is the slot index, the same in both looks.
    for (int look = 0; look < 2; ++look)
        for (int i = 0; i < game::kInventorySlots; ++i) {
            ObjRef f = look == 0 ? slots[i] : slotsChoise[i];
            auto* s = w.Get(f)->AddComponent<game::InventoryScript>();
            s->choise = look == 1;
            s->number = i;
            s->inventorys = slots;
            s->inventorys_choise = slotsChoise;
        }

    backGround = MakeSprite("BackGround_Restroom", {}, {0, 0, 1000}, false);
    scrollShadow = MakeSprite("ScrollShadow", {}, {0, -1000, 0}, false);

    // The manager comes after the objects it refers to. The scene bubble and the item pictures are
    // not handed to it; Give passes a picture per call.
    gmObject = w.CreateObject("GameManager");
    gm = w.Get(gmObject)->AddComponent<game::GameManager>();
    gm->inventorys = slots;
    gm->inventorys_choise = slotsChoise;
    gm->inventoryMove = panel;
    gm->inventoryArrows = pageArrows;
    gm->text = text;
    gm->itemText = itemText;
    gm->middleText = middleText;
    gm->endText = endText;
    for (int l = 0; l < game::kLanguageCount; ++l) {
        game::TextClass t;
        // Text 3 of language 2 reads "L2:3", so a test can tell a wrong language from a wrong
        // index.
        for (int i = 0; i < kTextsPerLanguage; ++i) t.text.push_back(TextOf(l, i));
        gm->textArr.push_back(t);
        gm->clearTexts.push_back("clear " + std::to_string(l));
    }
    gm->screenArrow = arrows;
    gm->backGround_Restroom = backGround;
    gm->fade = fade;
    gm->gameClearFade = gameClearFade;
    gm->gameClearFade_Dark = gameClearFade_Dark;
    gm->selfBubble = selfBubble;
    gm->selfBubbleImages = selfBubbleImages;
    gm->scrollShadow = scrollShadow;

    audioObject = w.CreateObject("AudioManager");
    audio = w.Get(audioObject)->AddComponent<game::AudioManager>();
    // The index in sfxClip is the sound effect's number, which AddClips keeps to as well.
    for (int n = 0; n < kSfxCount; ++n) audio->sfxClip.push_back({SfxName(n)});
    for (int n = 0; n < kMusicCount; ++n) audio->bgmClip.push_back({"music/" + std::to_string(n)});

    runnerObject = w.CreateObject("Runner");
    runner = w.Get(runnerObject)->AddComponent<SeqRunner>();
    w.EndLoad();
    w.Step(kDt);  // every component starts
}

// The folder list is global to the engine, so without this the next test would look for its assets
// among the silent clips.
GameFixture::~GameFixture() { engine::SetAssetDirs(oldAssetDirs_); }

void GameFixture::StepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) w.Step(dt);
}

void GameFixture::StepSeconds(double seconds, float dt) {
    // The small tolerance keeps rounding from costing an extra frame. From time 0, 0.5 s takes 32
    // frames of 1/64 s, and 0.1 s takes 7, ending at 0.109375. A dt of zero would never reach the
    // end.
    const double end = w.time() + seconds - 1e-9;
    while (w.time() < end) w.Step(dt);
}

void GameFixture::Click(ObjRef obj) {
    engine::Vec2 p = w.WorldToScreen(obj->position());
    // The position is taken once, before the press, so an object that moves in the first frame is
    // released at its old place.
    w.input().SetPointer(p, true);
    w.Step(kDt);
    w.input().SetPointer(p, false);
    w.Step(kDt);
}

void GameFixture::Give(const std::string& name, int picture) {
    // at() throws for a picture outside 0 to 11.
    gm->GetItem(ItemNames(name), itemPictures.at(picture), false, false);
}

}  // namespace gametest

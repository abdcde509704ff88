// Fuzzes the scene reader and checker: templates, repetition, "${...}" expressions, "parent"
// roots and "listed"/"$listed" gathered lists, over a component with a field of every kind.
// The input is one scene file; a line "#scene" splits off a scene.json of its own before it
// and a line "#file" starts a second file (b.json), so the list of files, templates across
// files and roots hung under an earlier file's objects are fuzzed too.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"

namespace {

struct FuzzRecord {
    std::vector<std::string> text;
    int weight = 0;
    static void Describe(engine::Schema<FuzzRecord>& s) {
        s.field("text", &FuzzRecord::text);
        s.field("weight", &FuzzRecord::weight);
    }
};

// A field of every kind a scene can fill.
struct FuzzWidget : engine::Component {
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    std::optional<std::string> view;
    engine::ObjRef target;
    std::vector<engine::ObjRef> targets;
    std::vector<engine::ObjRef> three;
    engine::CompRef<FuzzWidget> peer;
    FuzzRecord record;
    std::vector<FuzzRecord> records;
    std::vector<int> numbers;
    std::vector<float> values;
    std::vector<std::string> names;
    static void Describe(engine::Schema<FuzzWidget>& s) {
        s.field("flag", &FuzzWidget::flag);
        s.field("count", &FuzzWidget::count);
        s.field("speed", &FuzzWidget::speed);
        s.field("label", &FuzzWidget::label);
        s.field("view", &FuzzWidget::view);
        s.field("target", &FuzzWidget::target);
        s.field("targets", &FuzzWidget::targets);
        s.field("three", &FuzzWidget::three).Length(3);
        s.field("peer", &FuzzWidget::peer);
        s.field("record", &FuzzWidget::record);
        s.field("records", &FuzzWidget::records);
        s.field("numbers", &FuzzWidget::numbers);
        s.field("values", &FuzzWidget::values);
        s.field("names", &FuzzWidget::names);
    }
};
PORCELAIN_COMPONENT(FuzzWidget)

std::string g_dir;

void Put(const std::string& rel, const std::string& text) {
    std::ofstream(g_dir + "/" + rel, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path base = fs::exists("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    g_dir = (base / ("porcelain-fuzz-scene-" + std::to_string(::getpid()))).string();
    fs::create_directories(g_dir + "/scenes/F", ec);
    fs::create_directories(g_dir + "/text", ec);
    fs::create_directories(g_dir + "/art", ec);
    Put("text/00-en.json", R"({"texts": ["", "one"], "items": {"Soap": "Soap"}, "ui": {"play": "Play"}})");
    Put("art/box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1"/>)");
    engine::SetAssetDirs({g_dir});
    engine::SetLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string in(reinterpret_cast<const char*>(data), size);
    std::string scene = R"({"files": ["a.json", "b.json"]})", a = in, b = "[]";
    if (size_t s = in.find("#scene\n"); s != std::string::npos) {
        scene = in.substr(0, s);
        a = in.substr(s + 7);
    }
    if (size_t f = a.find("\n#file\n"); f != std::string::npos) {
        b = a.substr(f + 7);
        a.resize(f);
    }
    Put("scenes/F/scene.json", scene);
    Put("scenes/F/a.json", a);
    Put("scenes/F/b.json", b);
    std::vector<engine::SceneError> errors;
    engine::CheckScene("F", errors);
    for (auto& e : errors) (void)e.ToString();
    engine::ClearLog();
    return 0;
}

// Fuzzes the reader of the two save files: any bytes as a game record and as an options record.
// A record that was accepted must write out and read back as the same record.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "game/persistence/GameData.h"
#include "game/persistence/OptionData.h"
#include "game/persistence/SaveFiles.h"

namespace {
void Same(bool same) {
    if (!same) std::abort();  // a finding: what was read does not survive a save
}
}  // namespace

std::string g_file;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path base = fs::exists("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path dir = base / ("porcelain-fuzz-save-" + std::to_string(::getpid()));
    fs::create_directories(dir, ec);
    g_file = (dir / "save1").string();
    engine::SetLogToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // the whole reader, as the game meets the file: read, parse, check, set aside when damaged
    for (int slot : {0, 1}) {
        std::ofstream(g_file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
        game::GameData g;
        game::OptionData o;
        game::SaveFileState st = slot == 1 ? game::ReadGameFile(g_file, g) : game::ReadOptionFile(g_file, o, 15);
        if (st == game::SaveFileState::Bad) std::remove((g_file + ".bad-1").c_str());
    }
    engine::ClearLog();

    nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return 0;
    std::string why;
    game::GameData g;
    if (game::FromJson(j, g, why)) {
        game::GameData again;
        std::string why2;
        Same(game::FromJson(nlohmann::json::parse(game::ToJson(g).dump()), again, why2));
        Same(game::ToJson(again) == game::ToJson(g));
    }
    for (int languages : {1, 15}) {
        game::OptionData o;
        if (game::FromJson(j, o, languages, why)) {
            game::OptionData again;
            std::string why2;
            Same(game::FromJson(nlohmann::json::parse(game::ToJson(o).dump()), again, languages, why2));
            Same(game::ToJson(again) == game::ToJson(o));
        }
    }
    return 0;
}

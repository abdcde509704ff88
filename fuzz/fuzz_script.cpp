// Fuzzes the parser of input scripts (docs/scripting.md): any text parses or is refused with a
// message naming its line, and never crashes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::Script s;
    std::string error;
    if (!engine::ParseScript(text, "f.script", s, error) && error.rfind("f.script:", 0) != 0)
        std::abort();  // a finding: a refusal that does not say where
    return 0;
}

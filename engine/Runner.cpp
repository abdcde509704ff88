#include "engine/Runner.h"

#include <cstdio>

namespace engine {

int RunMain(int, char**) {
    std::fprintf(stderr, "porcelain: the runner is not built yet\n");
    return 1;
}

}  // namespace engine

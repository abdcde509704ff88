// A program that does what the sanitizers must stop: "overflow" a signed overflow (UBSan),
// "freed" a use after free (AddressSanitizer). The test around it checks that either stops the
// program with an abort, never with an ordinary exit code.
#include <climits>
#include <cstdio>
#include <cstring>

#include "engine/Log.h"

int main(int argc, char** argv) {
    engine::SetLogToStderr(false);
    engine::Log("sanitizer probe");  // links the log and with it the sanitizers' default options
    if (argc > 1 && std::strcmp(argv[1], "overflow") == 0) {
        volatile int big = INT_MAX;
        int r = big + argc;
        std::printf("%d\n", r);
        return 1;
    }
    if (argc > 1 && std::strcmp(argv[1], "freed") == 0) {
        int* p = new int[4];
        delete[] p;
        volatile int r = p[argc];
        std::printf("%d\n", r);
        return 1;
    }
    return 1;
}

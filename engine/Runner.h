// The runner: command-line flags, the window or the headless loop, scripts, dumps, screenshots.
#pragma once

namespace engine {

// Runs the program with its command line; returns the process exit code.
int RunMain(int argc, char** argv);

}  // namespace engine

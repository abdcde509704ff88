// The game's entry point: the engine's runner with every game component registered.
#include "engine/Runner.h"

int main(int argc, char** argv) { return engine::RunMain(argc, argv); }

// kv: the launcher on the PATH.
#include "outside/suite_launcher.h"

int main(int argc, char** argv) { return kv::launcherMain(argc, argv); }

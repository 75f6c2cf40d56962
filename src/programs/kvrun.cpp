// KVRUN: the report runner (from the main menu, or `kv --report NAME` from a script).
#include "reports/runner/report_command.h"

int main(int argc, char** argv) { return kv::reportRunnerMain(argc, argv); }

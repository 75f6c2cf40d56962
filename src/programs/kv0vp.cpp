// KV0VP: the version poll program.
#include "common/program_main.h"
#include "outside/version_poll.h"

int main(int argc, char** argv) {
    kv::VersionPoll program;
    return kv::programMain(argc, argv, program);
}

// kv0int: the follow-up program after a posting run.
#include "common/program_main.h"
#include "outside/follow_up.h"

int main(int argc, char** argv) {
    kv::FollowUp program;
    return kv::programMain(argc, argv, program);
}

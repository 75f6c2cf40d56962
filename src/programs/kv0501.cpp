// KV0501: the job program between the posting screen and the posting engine.
#include "common/program_main.h"
#include "outside/job_program.h"

int main(int argc, char** argv) {
    kv::JobProgram program;
    return kv::programMain(argc, argv, program);
}

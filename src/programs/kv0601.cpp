// KV0601: the batch recipe program (batch maintenance, batch recipe report, review).
#include "common/program_main.h"
#include "recipes/kv0601/batch_program.h"

int main(int argc, char** argv) {
    kv::BatchProgram program;
    return kv::programMain(argc, argv, program);
}

// KV0620: the sales posting engine, started by the job program KV0501.
#include "common/program_main.h"
#include "sales/posting/posting_engine.h"

int main(int argc, char** argv) {
    kv::PostingEngine program;
    return kv::programMain(argc, argv, program);
}

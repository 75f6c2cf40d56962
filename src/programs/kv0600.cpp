// KV0600: the sales item program (sales item maintenance, reset of sales figures).
#include "common/program_main.h"
#include "sales/items/item_program.h"

int main(int argc, char** argv) {
    kv::SalesItemProgram program;
    return kv::programMain(argc, argv, program);
}

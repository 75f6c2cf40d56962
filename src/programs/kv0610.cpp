// KV0610: the posting date selection, first program of the sales posting chain.
#include "common/program_main.h"
#include "sales/posting/posting_date_selection.h"

int main(int argc, char** argv) {
    kv::PostingDateSelection program;
    return kv::programMain(argc, argv, program);
}

// KV0602: the sub-recipe program (sub-recipe maintenance, listing, quick reference).
#include "common/program_main.h"
#include "recipes/kv0602/sub_recipe_program.h"

int main(int argc, char** argv) {
    kv::SubRecipeProgram program;
    return kv::programMain(argc, argv, program);
}

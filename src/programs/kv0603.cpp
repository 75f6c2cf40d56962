// KV0603: the recipe program (recipe maintenance, listing menu, quick reference report).
#include "common/program_main.h"
#include "recipes/kv0603/recipe_program.h"

int main(int argc, char** argv) {
    kv::RecipeProgram program;
    return kv::programMain(argc, argv, program);
}

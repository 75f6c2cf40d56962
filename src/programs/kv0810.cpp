// KV0810: the report template compiler.
#include "common/program_main.h"
#include "reports/compiler/template_compiler.h"

int main(int argc, char** argv) {
    kv::TemplateCompiler compiler;
    return kv::programMain(argc, argv, compiler);
}

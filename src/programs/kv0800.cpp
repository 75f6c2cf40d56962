// KV0800: the report template editor.
#include "common/program_main.h"
#include "reports/editor/report_editor.h"

int main(int argc, char** argv) {
    kv::ReportEditor editor;
    return kv::programMain(argc, argv, editor);
}

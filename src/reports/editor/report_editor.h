// `KV0800`, the report template editor. Started from the main menu, by the compiler with
// a template to correct (`RequestCode` 290) or by itself after an abandoned save, it
// chooses the template, shows the editor screen and runs the key loop until F1 saves
// the template and hands it to the compiler.
#pragma once

#include "common/program.h"

namespace kv {

class ReportEditor : public Program {
public:
    ProgramIdentity identity() const override { return {"KV0800", "6.0:005"}; }
    void run(Context& ctx) override;
};

}  // namespace kv

// The demo store's report templates, made through the template model as the editor would
// make them: an inventory report with numeric cells, totals and a storage cell, and a
// comma-separated sales item report with an alpha cell. Each compiles cleanly.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reports/editor/report_template.h"

namespace kv {

struct DemoReport {
    std::string name;  // the template name: the file is name + ".RPT"
    ReportTemplate report;
};

// The demo reports; `dataPath` gives their output path, as a new template's default.
std::vector<DemoReport> demoReports(const std::string& dataPath = "");

// The template files as (name, content).
std::vector<std::pair<std::string, std::string>> demoReportFiles(const std::string& dataPath = "");

}  // namespace kv

/*
 * Walks a table of steps with one loop that passes over it twice: the first pass shows each prompt
 * with its current text, the second takes answers, checks them and stores them. Each step carries
 * its own getter and setter, so the loop need not know which field it edits. Accepted answers go
 * straight into the session's template, so leaving early with Exit keeps the ones already given.
 */
#include "reports/editor/report_control_dialog.h"

#include <array>
#include <functional>

#include "common/window_stack.h"
#include "reports/editor/dialog_prompt.h"

namespace kv {
namespace {

constexpr int PromptColumn = 10;

struct ControlStep {
    DialogPrompt prompt;
    std::function<std::string(const ReportControl&)> get;
    std::function<void(ReportControl&, const std::string&)> set;
    int back;  // the step Back leads to (0-based)
};

// A field held as one text.
ControlStep field(int row, const char* prompt, int width, std::string ReportControl::*member, int back,
                  bool dataNumbers = false) {
    return {{row, PromptColumn, prompt, width, dataNumbers},
            [member](const ReportControl& c) { return c.*member; },
            [member](ReportControl& c, const std::string& v) { c.*member = v; },
            back};
}

const std::array<ControlStep, 9>& controlSteps() {
    // Prompts run in this order, and each back number is a position in it, so a step put in the
    // middle shifts the later back numbers and the two step constants below. The path needs its
    // own functions because it is stored in two parts.
    static const std::array<ControlStep, 9> steps = {
        field(4, "Report title................ ", 30, &ReportControl::title, 0),
        field(5, "Format [S]tand/[C]sv........ ", 1, &ReportControl::format, 0),
        ControlStep{{6, PromptColumn, "Path for DISK or CSV........ ", 22},
                    [](const ReportControl& c) { return c.outputPath(); },
                    [](ReportControl& c, const std::string& v) { c.setOutputPath(v); },
                    1},
        field(7, "Group descriptor............ ", 15, &ReportControl::groupDescriptor, 2),
        field(8, "Group data number........... ", 4, &ReportControl::groupDataNumber, 3, true),
        field(9, "Print totals Y/N?........... ", 1, &ReportControl::printTotals, 4),
        field(10, "Primary sort key............ ", 4, &ReportControl::primarySortKey, 5, true),
        field(11, "Secondary sort key.......... ", 4, &ReportControl::secondarySortKey, 6, true),
        field(12, "Print if.. ", 50, &ReportControl::printIf, 7, true),
    };
    return steps;
}

constexpr int FormatStep = 1;
constexpr int PrintTotalsStep = 5;

// The message for an answer the step refuses, or empty. `value` is the field as it would
// stand; `typed` the answer itself.
std::string refusal(int step, const std::string& value, const std::string& typed) {
    // The format is judged as it would stand: an empty answer passes over a stored "S" but not
    // over a stored "X". Totals are judged by the typed text alone, so an empty answer always
    // passes.
    if (step == FormatStep && value != "S" && value != "C") return "Must be S for standard format C for csv's ";
    if (step == PrintTotalsStep && !typed.empty() && typed != "Y" && typed != "N")
        return "Invalid response...Press <ESC> to continue...";
    return "";
}

}  // namespace

void editReportControl(EditorSession& s) {
    WindowArgs window;
    window.operation = 1;
    window.rect = {4, 9, 16, 71};
    WINDOW(s.ctx, window, WindowGeneration::Full);
    s.ctx.highlightColours();
    s.ctx.console.locate(3, 28);
    s.ctx.console.print("Report Control Information");

    ReportControl& control = s.tpl.control;
    const auto& steps = controlSteps();
    bool display = true;
    int step = 0;
    // The test on display lets the first pass reach step 9 without ending the loop; the second
    // pass then starts at 0, and its own arrival at 9 ends it.
    while (step < static_cast<int>(steps.size()) || display) {
        if (step == static_cast<int>(steps.size())) {
            display = false;
            step = 0;
        }
        const ControlStep& def = steps[static_cast<size_t>(step)];
        PromptAnswer answer = askPrompt(s, def.prompt, def.get(control), display);
        if (answer.outcome == PromptOutcome::Exit) break;
        if (answer.outcome == PromptOutcome::Back) {
            step = def.back;
            continue;
        }
        if (!display) {
            std::string value = answer.value.empty() ? def.get(control) : answer.value;
            std::string message = refusal(step, value, answer.value);
            if (!message.empty()) {
                dialogError(s, answer.value, message);
                continue;
            }
            if (!answer.value.empty()) def.set(control, answer.value);
        }
        std::string shown = def.get(control);
        // The padding wipes out what a longer text left on the screen: "untitled" in the 30-wide
        // title field gets 22 spaces.
        shown.resize(static_cast<size_t>(def.prompt.width), ' ');
        echoAfterPrompt(s, def.prompt, shown);
        ++step;
    }
    // Exit and a finished last prompt both arrive here, so the window is closed either way.
    window.operation = 4;
    WINDOW(s.ctx, window, WindowGeneration::Full);
}

}  // namespace kv

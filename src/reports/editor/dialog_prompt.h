// One prompt of the editor's dialogs: the editing field entry at a row and column,
// offering the current value, with the data number picker behind "?" where the field
// takes data numbers or formulas. In the display pass the prompt is only shown.
#pragma once

#include <string>

#include "reports/editor/editor_session.h"

namespace kv {

enum class PromptOutcome {
    Value,  // an answer; empty means: keep the current value
    Exit,   // F1
    Back,   // Backspace or up arrow at the first position
};

struct PromptAnswer {
    PromptOutcome outcome = PromptOutcome::Value;
    std::string value;  // trailing spaces removed
};

struct DialogPrompt {
    int row = 1;
    int column = 1;
    std::string text;
    int width = 1;
    bool takesDataNumbers = false;  // "?" opens the data number picker
};

// Asks `prompt`, offering `current`. In the display pass (`displayOnly`) nothing is read
// and the answer is an empty value.
PromptAnswer askPrompt(EditorSession& s, const DialogPrompt& prompt, const std::string& current, bool displayOnly);

// Writes `value` after the prompt (at the field's first column), in normal colours.
void echoAfterPrompt(EditorSession& s, const DialogPrompt& prompt, const std::string& value);

// The data-entry error box for `value` with `message`.
void dialogError(EditorSession& s, const std::string& value, const std::string& message);

}  // namespace kv

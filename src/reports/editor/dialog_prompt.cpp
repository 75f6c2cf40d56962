/*
 * Wraps the shared field editor for the dialogs: a prompt is turned into a field entry, edited,
 * and its result reduced to a value, exit or back; two helpers echo an accepted value and show an
 * error.
 */
#include "reports/editor/dialog_prompt.h"

#include "common/errbeep.h"
#include "common/field_position.h"
#include "common/inkey.h"

namespace kv {

PromptAnswer askPrompt(EditorSession& s, const DialogPrompt& prompt, const std::string& current, bool displayOnly) {
    s.ctx.normalColours();
    FieldEntry entry;
    entry.prompt = prompt.text;
    entry.position = fieldPosition(prompt.row, prompt.column);
    entry.length = prompt.width;
    entry.value = current;
    EditingOptions options;
    options.displayOnly = displayOnly;
    if (prompt.takesDataNumbers) options.dataNumberPicker = [&s] { return s.pickDataNumber(); };
    editingFieldEntry(s.ctx, entry, options);
    // The display pass returns before the exit and back tests, so it cannot end or rewind a
    // dialog.
    if (displayOnly) return {};
    if (entry.value == s.ctx.state.ExitKey) return {PromptOutcome::Exit, {}};
    if (entry.backFlag) return {PromptOutcome::Back, {}};
    return {PromptOutcome::Value, entry.value};
}

void echoAfterPrompt(EditorSession& s, const DialogPrompt& prompt, const std::string& value) {
    s.ctx.normalColours();
    s.ctx.console.locate(prompt.row, prompt.column + static_cast<int>(prompt.text.size()));
    s.ctx.console.print(value);
}

void dialogError(EditorSession& s, const std::string& value, const std::string& message) {
    std::string text = message;
    ERRBEEP(s.ctx, text, value);
}

}  // namespace kv

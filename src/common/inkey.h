// `INKEY`, the one field-entry routine of the suite: the prompt, a highlighted field
// with dots where nothing is typed yet, capitals, a full field that finishes by itself,
// F1 to leave, arrows to move between fields and "?" in an empty field for a look-up.
// Also the richer editing variant of the report editor (in-place editing, insert mode).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/context.h"

namespace kv {

// The field-entry arguments shared by the caller and the routine.
struct FieldEntry {
    std::string prompt;   // in: written at the position in the current colours
    int position = 0;     // in: row x 80 + column - 1 of the prompt
    int length = 1;       // in: most characters of the value
    std::string value;    // out: the typed text in capitals, the ExitKey code, or "?"
                          // (the editing variant also takes it as the starting value)
    int backFlag = 0;     // out: 1 when the operator left the field backwards
};

// Field entry. Returns with `entry.value` and `entry.backFlag` set.
void INKEY(Context& ctx, FieldEntry& entry);

// What the editing variant needs beyond the field-entry arguments.
struct EditingOptions {
    bool displayOnly = false;          // only the prompt is written; the value is emptied
    std::optional<Key> firstKey;       // handled before the keyboard is read
    // The report editor's data number picker for "?": returns its three-character answer.
    // Without one, "?" is an ordinary character.
    std::function<std::string()> dataNumberPicker;
    // Set to true when Esc finished the "Save as" field (the editor then abandons the save).
    bool* endedByEsc = nullptr;
};

// The prompt at which Esc finishes the editing field instead of clearing it.
inline constexpr const char* SaveAsPrompt = "Save as.... : ";

// The report editor's editing variant of field entry.
void editingFieldEntry(Context& ctx, FieldEntry& entry, const EditingOptions& options = {});

}  // namespace kv

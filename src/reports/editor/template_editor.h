// The template editor's key loop: moving over the three template lines with jump
// scrolling, typing in overwrite and insert mode (print cells on the format line move
// with the text and are never typed over), deleting, blanking a header line, and the
// function keys that open the dialogs, print the listing and save.
#pragma once

#include "platform/key.h"
#include "reports/editor/editor_session.h"

namespace kv {

class TemplateEditor {
public:
    explicit TemplateEditor(EditorSession& session) : s_(session) {}

    // Runs until F1 leads to the save, which ends the program; returns only when a key
    // script of a test runs out.
    [[noreturn]] void run();
    // Handles one key of the loop (the cell flags computed first).
    void handleKey(const Key& key);

private:
    struct CellFlags {
        bool left = false, onCell = false, right = false;
    };
    CellFlags cellFlags() const;
    void placeCursor();

    void moveRight(int columns, bool jump);
    void moveLeft(int columns);
    void typeCharacter(char c);
    void insertCharacter(char c);
    void refuseAtEnd();
    void deleteAtCursor();
    void backspace();
    void blankHeaderLine();
    void toLineStart(int line);
    void toLineEnd();
    void afterFunctionKey();

    EditorSession& s_;
};

}  // namespace kv

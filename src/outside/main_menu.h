// `KV0000`, the main menu and the suite's entry point. It fills the shared state block
// from the settings (keys, colours, paths, the store, the banner, the printer codes, the
// started-within-the-suite mark), lets the operator pick a store when the settings list
// several, and offers every function of the ten programs on one screen with a light bar.
// Choosing one sets `RequestCode` and starts its program; a program that is not
// installed gets a message on the menu. Exit (or F1) ends the suite.
#pragma once

#include <string>

#include "common/program.h"
#include "common/settings.h"
#include "outside/suite_programs.h"

namespace kv {

class MainMenu : public Program {
public:
    explicit MainMenu(Settings settings);

    ProgramIdentity identity() const override { return {"KV0000", "1.0:001"}; }
    void run(Context& ctx) override;

    // The menu's entries: the functions of the ten programs, then the suite's own.
    struct Entry {
        char key;
        std::string group;
        std::string title;
        std::string help;
        const MenuFunction* function;  // nullptr for the suite's own entries
        enum class Action { Start, ChangeStore, Version, Exit } action;
        int column;  // 0 left, 1 right
        int row;     // screen row
    };
    const std::vector<Entry>& entries() const { return entries_; }

private:
    void layOut();
    void placeEntries(const bool gaps[2]);
    void chooseStore(bool mayCancel);
    void fillBlock(const StoreEntry& store);
    void showSettingsMessages();
    void showDataFolderProblem();
    void draw();
    void drawEntry(std::size_t index, bool lit);
    void drawHelpLine();
    void showMessage(const std::string& text);
    void act(const Entry& entry);
    // True when the program is in the program folder; otherwise says so on the menu.
    bool installed(const std::string& name, const std::string& title);
    void startFunction(const MenuFunction& function);
    [[noreturn]] void endSuite();
    void moveBar(int step);
    void moveColumn();
    bool handleKey(const Key& key);

    Settings settings_;
    std::vector<Entry> entries_;
    std::size_t current_ = 0;
    bool framed_ = false;  // the window and the fixed texts are drawn
    Context* ctx_ = nullptr;
};

}  // namespace kv

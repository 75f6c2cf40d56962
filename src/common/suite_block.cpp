/*
 * Copies the settings and the chosen store into the shared state block, and finds that store again
 * from the number kept in StoreSuffix. Numbers are compared as text, so "1" and "01" are different
 * stores.
 */
#include "common/suite_block.h"

namespace kv {

void fillSuiteBlock(SharedState& s, const Settings& settings, const StoreEntry& store) {
    s.RunRequest.clear();
    s.MenuMarker = 2;
    s.ExitKey = ExitKeyCode;
    s.HelpKey = HelpKeyCode;
    s.DataPath = settings.dataFolder;
    s.ProgramPath = settings.programFolder;
    s.NormalFg = float(settings.normal.fg);
    s.NormalBg = float(settings.normal.bg);
    s.HighlightFg = float(settings.highlight.fg);
    s.HighlightBg = float(settings.highlight.bg);
    s.WindowFg = float(settings.window.fg);
    s.WindowBg = float(settings.window.bg);
    s.FrameFg = float(settings.frame.fg);
    s.FrameBg = float(settings.frame.bg);
    s.StoreSuffix = store.number;
    s.StoreName = store.name;
    s.StoreOptions = store.options;
    s.BannerOption = settings.banner == Banner::Product ? std::string(1, '\xFF') : std::string();
    s.PrinterCodes = settings.printerCodes();
}

const StoreEntry* storeOfBlock(const SharedState& state, const Settings& settings) {
    return storeNumbered(settings, state.StoreSuffix);
}

// The pointer leads into settings.stores, so it holds only while that list lives unchanged; the
// first of equal numbers wins.
const StoreEntry* storeNumbered(const Settings& settings, const std::string& number) {
    for (const auto& store : settings.stores)
        if (store.number == number) return &store;
    return nullptr;
}

}  // namespace kv

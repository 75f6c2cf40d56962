// The fields of the shared state block that the main menu fills before it starts a
// program: keys, colours, paths, the store, the banner, the printer codes and the
// started-within-the-suite mark. The menu and the launcher fill them the same way.
#pragma once

#include "common/settings.h"
#include "common/shared_state.h"

namespace kv {

// The code page 437 text the keyboard routine returns for F1 and F2.
inline const std::string ExitKeyCode = std::string("\0;", 2);
inline const std::string HelpKeyCode = std::string("\0<", 2);

// Fills the menu's fields of `state` from `settings` for `store`; every other field and
// slot is left as it is. `RunRequest` is emptied so that a version poll ends with it.
void fillSuiteBlock(SharedState& state, const Settings& settings, const StoreEntry& store);

// The store of the settings that the block's `StoreSuffix` names, if any.
const StoreEntry* storeOfBlock(const SharedState& state, const Settings& settings);

// The store of the settings numbered `number` ("1" to "999" as the settings write it), if any.
const StoreEntry* storeNumbered(const Settings& settings, const std::string& number);

}  // namespace kv

// Browse lists: a long list of texts in a framed window that scrolls under a highlight
// bar fixed in the window's middle. PgDn/PgUp move a window-full, "?" searches for a
// text, Enter pastes the entry under the bar back to the caller. `BROWSE` works on
// program-wide arguments and draws through `WINDOW`; `BROWS4` takes parameters, draws
// through `WINDOW3` and can keep its window open between calls.
//
// Padding: the bar never leaves its row and the list never scrolls past its first or
// last entry, so callers put (bar row - 1) empty entries before the first real one and
// (height - bar row) after the last (height 10: four before, five after). The bar row is
// half the height, at least 1.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace kv {

struct Context;

// The bar's row in a list `height` rows high: the integer part of half the height, at
// least 1.
int browseBarRow(int height);

// The program-wide arguments of `BROWSE`.
struct BrowseArgs {
    std::vector<std::string> entries;  // entries 1..total (entry 0 unused), shown as given
    int total = 0;                     // number of entries, padding included
    int frameTop = 1;                  // the frame's top row; the interior starts one below
    int frameLeft = 1;                 // the frame's left column
    int height = 10;                   // visible rows
    int width = 30;                    // visible columns
    int start = 0;                     // above 0: show the list from this entry (reset to 0)
    int top = 0;                       // entry in the first visible row; below 1 on first use
    std::string result;                // out: the pasted entry, or empty
};

// Runs the list until Enter (paste) or Esc (empty result); F1 is an ordinary key here.
// Entries outside the table show as empty texts. The window is closed and row 25 blanked
// on the way out; `top` keeps the list's place for the next call.
void BROWSE(Context& ctx, BrowseArgs& args);

// What the search-text entry writes where Backspace takes a character back: a dot, or a
// blank in the sales item program's copy.
enum class SearchErase { Dot, Blank };

// `BROWS4`. `entries` is indexed from 1 like `BrowseArgs::entries`. Enter pastes: `result`
// is the entry under the bar and `chosen` its number; Esc or F1 leaves with an empty
// result and `chosen` 0. `openFlag` -1 on entry means the window is already open (it is
// not drawn again); the window is closed and the flag set to 0 on the way out.
void BROWS4(Context& ctx, std::span<const std::string> entries, int total, int frameTop, int frameLeft,
            int height, int width, std::string& result, int& chosen, int& start, int& top, int& openFlag,
            SearchErase erase = SearchErase::Dot);

// The search-text entry of `BROWS4`: takes up to `maxLength` characters at `column`,
// `row` in inverse colours, as typed (no change of case), into `text` from its first
// character. Enter, Up and Down finish; Esc finishes with `endKey` = character 27; F1..F10
// finish with `endKey` = the key's second code character; a full text finishes by itself;
// Backspace takes the last character back (the text keeps its length: the place becomes
// a dot, on the screen a dot or a blank); any other key beeps. `endKey` is empty unless
// set by Esc or a function key.
void searchTextEntry(Context& ctx, int maxLength, int column, int row, std::string& endKey, std::string& text,
                     SearchErase erase = SearchErase::Dot);

}  // namespace kv

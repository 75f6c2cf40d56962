// The typed search of the sub-recipe and batch recipe screens: the operator types a
// record number or a piece of a name; the screen goes to the record found, or shows the
// data-entry error box and asks again. F1, an empty entry or leaving the field backwards
// ends the search with no change, and F1 also stops a long name scan.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/context.h"

namespace kv {

// Where the search's texts stand on the screen.
struct TypedSearchPlaces {
    int entryRow;                  // the prompt and the 26-character entry, from column 1
    int messageRow;                // "Searching..." (colour 31), from column 1
    int errorRow;                  // erased before the error box
    std::string_view prompt;
    std::string_view searchingText;
};

enum class SearchOutcome { Found, Stopped, NotFound };

// What the screen does with a typed value: `goToNumber` n (n > 0) goes to record n when
// the file holds it; `searchName` scans for the text (polling with exitKeyPressed).
// `reread` reads the current record again after an error. Returns once a record was
// found or the search was left; the entry and message rows are then blank.
void typedSearch(Context& ctx, const TypedSearchPlaces& places, const std::function<bool(int n)>& goToNumber,
                 const std::function<SearchOutcome(const std::string& text)>& searchName,
                 const std::function<void()>& reread);

// Polls the keyboard once: true when F1 was pressed (other keys are dropped).
bool exitKeyPressed(Context& ctx);

}  // namespace kv

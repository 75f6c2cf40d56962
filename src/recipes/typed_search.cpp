/*
 * Repeats an entry field until the typed value leads to a record or the operator leaves. Each
 * round reads the entry, shows the searching text, and sorts the value into stop, number or name
 * before calling the matching callback. Only a failed search reaches the error box and `reread`; a
 * stopped one returns directly, so a name scan that stops early must leave the caller's record in
 * order itself.
 */
#include "recipes/typed_search.h"

#include <optional>

#include "common/basic_val.h"
#include "common/errbeep.h"
#include "common/inkey.h"
#include "common/rounding.h"
#include "common/screen_text.h"

namespace kv {
namespace {

constexpr int SearchingColour = 31;  // bright white, blinking
constexpr int EntryLength = 26;
const std::string BlankRow(79, ' ');

void eraseRows(Context& ctx, const TypedSearchPlaces& places) {
    writeAt(ctx, places.entryRow, 1, BlankRow);
    writeAt(ctx, places.messageRow, 1, BlankRow);
}

}  // namespace

bool exitKeyPressed(Context& ctx) {
    std::optional<Key> key = ctx.console.pollKey();
    return key && *key == ctx.state.ExitKey;
}

void typedSearch(Context& ctx, const TypedSearchPlaces& places, const std::function<bool(int n)>& goToNumber,
                 const std::function<SearchOutcome(const std::string& text)>& searchName,
                 const std::function<void()>& reread) {
    for (;;) {
        eraseRows(ctx, places);
        FieldEntry entry = fieldAt(places.entryRow, 1, EntryLength);
        entry.prompt = places.prompt;
        INKEY(ctx, entry);
        ctx.console.setColour(SearchingColour, int(ctx.state.NormalBg));
        writeAt(ctx, places.messageRow, 1, places.searchingText);
        // Restored before the callbacks run, so that what they write does not blink.
        ctx.normalColours();
        SearchOutcome outcome = SearchOutcome::NotFound;
        if (entry.value == ctx.state.ExitKey || entry.value.empty() || entry.backFlag) {
            // A plain "0" skips both searches and ends in the error box.
            outcome = SearchOutcome::Stopped;
        } else if (entry.value != "0") {
            // The rounded value decides the kind of search: 2.5 goes to record 3, while 0.4 rounds
            // to 0 and is searched as a name.
            double n = roundHalfAway(basicVal(entry.value));
            if (n > 0) {
                // A number beyond every file is not found; it must not wrap into one.
                std::optional<int> number = roundedInt(n);
                if (number && goToNumber(*number)) outcome = SearchOutcome::Found;
            } else {
                outcome = searchName(entry.value);
            }
        }
        if (outcome != SearchOutcome::NotFound) {
            eraseRows(ctx, places);
            return;
        }
        writeAt(ctx, places.errorRow, 1, BlankRow);
        std::string message;
        ERRBEEP(ctx, message, entry.value);
        reread();
    }
}

}  // namespace kv

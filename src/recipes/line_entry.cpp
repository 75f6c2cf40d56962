/*
 * Runs the keyboard entry of ingredient lines, one field at a time. enterLineNumber and
 * enterLinePortion each loop until the field is left or holds an acceptable value, change the
 * caller's CostedLine in place and report how the operator left as a FieldMove.
 * moveThroughLineFields turns such a result into the next field to call, and only Exit ends its
 * round. storedIngredient stands apart and narrows a typed number to the range of the record.
 */
#include "recipes/line_entry.h"

#include <algorithm>

#include "common/basic_val.h"
#include "common/errbeep.h"
#include "common/inkey.h"
#include "common/print_picture.h"
#include "common/rounding.h"
#include "common/screen_text.h"

namespace kv {
namespace {

// The portions a line can hold: the stored thousandths are an int16, and the editors
// take nothing above 32.000.
constexpr float MostThousandths = 32000.0f;
constexpr float LeastThousandths = -32768.0f;

// Pads with spaces but also cuts a longer text, so a new text covers the old one exactly and never
// runs past its column.
std::string padded(std::string text, int width) {
    text.resize(static_cast<size_t>(width), ' ');
    return text;
}

// True when `portion` may be typed: at most 32.000 and not below -32.768.
bool isEnterablePortion(float portion) {
    // Both ends are tested in thousandths: 32 gives 32000 and passes, 32.5 gives 32500 and is
    // refused.
    float thousandths = portion * 1000.0f;
    return thousandths <= MostThousandths && thousandths >= LeastThousandths;
}

}  // namespace

long long storedIngredient(float n) {
    double rounded = roundHalfAway(static_cast<double>(n));
    // Clamping comes before the cast, so 40000 becomes 32767 and a value too large for the integer
    // type never reaches the conversion.
    return static_cast<long long>(std::clamp(rounded, -32768.0, 32767.0));
}

FieldMove enterLineNumber(Context& ctx, CostedLine& line, int row, const LineEntryColumns& columns,
                          const std::function<std::string()>& lookUp,
                          const std::function<EnteredNumber(float number)>& costNumber) {
    for (;;) {
        FieldEntry entry = fieldAt(row, columns.number, 5);
        INKEY(ctx, entry);
        if (entry.value == ctx.state.ExitKey) return FieldMove::Exit;
        if (entry.value == "?") {
            std::string chosen = lookUp();
            if (chosen.find_first_not_of(' ') == std::string::npos) continue;
            entry.value = chosen;
        }
        // An empty entry keeps the present number; a typed 12.7 becomes 12.
        if (!entry.value.empty()) line.ingredient = singleOf(integerPart(basicVal(entry.value)));
        // Rewritten before the back test, so the field shows the number in its picture whichever
        // way it is left.
        writeAt(ctx, row, columns.number, formatPicture("#####", {line.ingredient}));
        if (entry.backFlag) return FieldMove::Back;
        EnteredNumber costed = costNumber(line.ingredient);
        line.unitCost = costed.unitCost;
        line.text = costed.text;
        writeAt(ctx, row, columns.text, padded(costed.text, columns.textWidth));
        if (!costed.askAgain) return FieldMove::Forward;
    }
}

FieldMove enterLinePortion(Context& ctx, CostedLine& line, int row, const LineEntryColumns& columns) {
    for (;;) {
        FieldEntry entry = fieldAt(row, columns.portion, 6);
        INKEY(ctx, entry);
        if (entry.value == ctx.state.ExitKey) return FieldMove::Exit;
        if (!entry.value.empty()) {
            float portion = singleOf(basicVal(entry.value));
            if (!isEnterablePortion(portion)) {
                std::string message;
                ERRBEEP(ctx, message, entry.value);
                // The line keeps its earlier portion while the field is asked again.
                continue;
            }
            line.portion = portion;
        }
        writeAt(ctx, row, columns.portion, formatPicture("##.###", {line.portion}));
        return entry.backFlag ? FieldMove::Back : FieldMove::Forward;
    }
}

void moveThroughLineFields(const LineFields& fields, int firstLine) {
    enum class Kind { Name, Number, Portion };
    const bool hasName = static_cast<bool>(fields.name);
    Kind kind = firstLine == 0 && hasName ? Kind::Name : Kind::Number;
    int i = std::clamp(firstLine, 1, RecipeLines);
    for (;;) {
        FieldMove move = kind == Kind::Name     ? fields.name()
                         : kind == Kind::Number ? fields.number(i)
                                                : fields.portion(i);
        if (move == FieldMove::Exit) return;
        bool forward = move == FieldMove::Forward;
        switch (kind) {
        case Kind::Name:
            kind = Kind::Number;
            i = forward ? 1 : RecipeLines;
            break;
        case Kind::Number:
            if (forward) {
                kind = Kind::Portion;
            } else if (i > 1) {
                --i;
            } else if (hasName) {
                kind = Kind::Name;
            } else {
                i = RecipeLines;
            }
            break;
        case Kind::Portion:
            // Going back from a portion returns to the number of the same line, so i stays as it
            // is.
            if (!forward) {
                kind = Kind::Number;
            } else if (i < RecipeLines) {
                kind = Kind::Number;
                ++i;
            } else if (hasName) {
                kind = Kind::Name;
            } else {
                kind = Kind::Number;
                i = 1;
            }
            break;
        }
    }
}

}  // namespace kv

/*
 * Holds the fixed drawings of the two screen boxes as code page 437 text, converted on first use
 * and shared by later callers.
 */
#include "recipes/recipe_box.h"

#include "platform/cp437.h"

namespace kv {
namespace {

// A box character takes three bytes in UTF-8 but one in code page 437, so only the converted rows
// have one character per screen column.
std::vector<std::string> inCodePage(std::initializer_list<const char*> rows) {
    std::vector<std::string> out;
    for (const char* row : rows) out.push_back(cp437::fromUtf8(row));
    return out;
}

}  // namespace

const std::vector<std::string>& recordBoxRows() {
    // Being static, the rows are built once and the returned reference stays valid.
    static const std::vector<std::string> rows = inCodePage({
        "╔═══════════╤════════╗",
        "║ Recipe No.│     0  ║",
        "╟───────────┴────────╢",
        "║                    ║",
        "╟───────────┬────────╢",
        "║ Cost      │   0.00 ║",
        "╚═══════════╧════════╝",
    });
    return rows;
}

const std::vector<std::string>& menuItemBoxRows() {
    static const std::vector<std::string> rows = inCodePage({
        "╔═══════════╤════════╗",
        "║ Menu Item │     0  ║",
        "╟───────────┴────────╢",
        "║                    ║",
        "╟───────────┬────────╢",
        "║ Price     │   0.00 ║",
        "║ Cost      │   0.00 ║",
        "║ Profit    │   0.00 ║",
        "║ Cost %    │   0.00 ║",
        "╚═══════════╧════════╝",
    });
    return rows;
}

}  // namespace kv

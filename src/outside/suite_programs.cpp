/*
 * Keeps two fixed tables, the suite's programs and the menu's functions, and answers lookups over
 * them by program name. The lookups scan from the top and compare through sameNameIgnoringCase, so
 * small letters match too. The tables are tied together by the name text alone, so a renamed
 * program has to be changed in both.
 */
#include "outside/suite_programs.h"

#include "platform/file_system.h"

namespace kv {

const std::vector<SuiteProgram>& suitePrograms() {
    // Built on the first call and kept until the program ends, so a caller may hold on to the
    // reference.
    static const std::vector<SuiteProgram> programs = {
        {"KV0800", "report template editor"},
        {"KV0810", "report template compiler"},
        {"KV0805", "report library maintenance"},
        {"KV0603", "recipe maintenance"},
        {"KV0602", "sub-recipe maintenance"},
        {"KV0601", "batch recipe maintenance"},
        {"KV0600", "sales item maintenance"},
        {"KV0610", "sales posting date selection"},
        {"KV0620", "sales posting engine"},
        {"KV0520", "pay period dates maintenance"},
    };
    return programs;
}

// A program may have several rows, told apart by the function number. Giving a second row to a
// program that has one ends the fallback in findMenuFunction for it.
const std::vector<MenuFunction>& menuFunctions() {
    static const std::vector<MenuFunction> functions = {
        {'A', "Recipes", "Recipe maintenance", "KV0603", 1, "Recipes: ingredient lines, portions and costs"},
        {'B', "Recipes", "Recipe listing", "KV0603", 2, "Print the complete recipe listing or the quick reference"},
        {'C', "Recipes", "Recipe quick reference", "KV0603", 3, "Print one line per recipe with its cost"},
        {'D', "Sub-recipes", "Sub-recipe maintenance", "KV0602", 1, "Sub-recipes: ingredient lines, portions and costs"},
        {'E', "Sub-recipes", "Sub-recipe listing", "KV0602", 2, "Print the complete sub-recipe listing"},
        {'F', "Sub-recipes", "Sub-recipe quick reference", "KV0602", 3, "Print one line per sub-recipe with its cost"},
        {'G', "Batch recipes", "Batch recipe maintenance", "KV0601", 1, "Batches: ingredients, yield and the batch item's unit cost"},
        {'H', "Batch recipes", "Batch recipe report", "KV0601", 2, "Print the batch recipe report"},
        {'I', "Batch recipes", "Batch recipe review", "KV0601", 3, "Batch recipes and their costs, without adding batches"},
        {'J', "Sales", "Sales item maintenance", "KV0600", 1, "Sales items: name, PLU, price, department, menu, recipe"},
        {'K', "Sales", "Reset sales figures", "KV0600", 3, "Set the sold, waste and promo figures of every item to zero"},
        {'L', "Sales", "Sales posting", "KV0610", 0, "Post a business day's sales into the store's totals"},
        {'M', "Pay periods", "Pay period dates", "KV0520", 0, "The store's table of 52 pay period dates"},
        {'N', "Reports", "Report writer", "KV0800", 0, "Design report templates and compile them"},
        {'O', "Reports", "Report import", "KV0805", 2, "Import reports from the removable medium"},
        {'P', "Reports", "Run a report", "KVRUN", 0, "Print a designed report, or write it as a CSV file"},
    };
    return functions;
}

const MenuFunction* findMenuFunction(std::string_view program, int request) {
    const MenuFunction* only = nullptr;
    int count = 0;
    for (const auto& f : menuFunctions()) {
        if (!sameNameIgnoringCase(f.program, program)) continue;
        // An exact match wins at once; other rows of the program are only counted and the last one
        // remembered.
        if (f.request == request) return &f;
        only = &f;
        ++count;
    }
    // KV0805 with 7 still gives its single row, whose number is 2. KV0603 with 9 has counted three
    // rows and gives nullptr, as does an unknown name with none.
    return count == 1 ? only : nullptr;
}

// KV0810 and KV0620 have no menu row, so they give false here although suitePrograms lists them.
bool isMenuProgram(std::string_view program) {
    for (const auto& f : menuFunctions())
        if (sameNameIgnoringCase(f.program, program)) return true;
    return false;
}

// Neither table holds every name: "kvrun" is found only among the menu functions, "kv0810" only
// among the programs.
std::string canonicalProgramName(std::string_view program) {
    for (const auto& p : suitePrograms())
        if (sameNameIgnoringCase(p.name, program)) return std::string(p.name);
    // The suite's own programs that the menu starts (the report runner).
    for (const auto& f : menuFunctions())
        if (sameNameIgnoringCase(f.program, program)) return std::string(f.program);
    return {};
}

}  // namespace kv

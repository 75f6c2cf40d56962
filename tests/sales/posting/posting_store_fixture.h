// A small store for the posting engine tests: every file the engine reads, built with the
// demo store's builders, and the block as the posting date selection hands it over. The
// records stay in the fixture, so that a test states what the files must hold afterwards
// as "the records as they were, with these changes".
#pragma once

#include <random>
#include <string>
#include <vector>

#include "sales/posting/posting_engine.h"
#include "store/control_record.h"
#include "store/financial_total.h"
#include "store/hourly_sales.h"
#include "store/staged_item.h"
#include "store/view_file.h"
#include "support/harness.h"
#include "tools/lib/store_builders.h"

namespace kv::testing {

inline const std::string CheckMark(1, '\xFB');

// The check-mark row of the affected columns (1 Today .. 6 PrvPeriod), e.g. "235".
inline std::string marksFor(const std::string& columns) {
    std::string row(6, ' ');
    for (char c : columns) row[static_cast<size_t>(c - '1')] = '\xFB';
    return row;
}

struct PostingStore {
    std::vector<SalesItem> items;
    std::vector<InventoryItem> inventory;
    std::vector<Recipe> recipes;
    std::vector<SubRecipe> subRecipes;
    std::vector<BatchRecipe> batches;
    std::vector<HourlySales> hours;
    std::vector<ControlRecord> control{ControlRecord()};
    std::vector<FinancialTotal> totals;
    std::vector<StagedItem> staged;  // written only when not empty

    void write(Harness& h) const {
        writeRecords(h.files, h.dir.file("KVDITEM.1"), items);
        writeRecords(h.files, h.dir.file("KVDINVT.1"), inventory);
        writeRecords(h.files, h.dir.file("KVDRECP.1"), recipes);
        writeRecords(h.files, h.dir.file("KVDSRECP.1"), subRecipes);
        writeRecords(h.files, h.dir.file("KVDBRECP.1"), batches);
        writeRecords(h.files, h.dir.file("KVDHOUR.1"), hours);
        writeRecords(h.files, h.dir.file("kvdmisc.1"), control);
        writeRecords(h.files, h.dir.file("KVDPOS.1"), totals);
        if (!staged.empty()) writeRecords(h.files, h.dir.file("kvditem.$$$"), staged);
    }
};

// Beef at 3.20 a pound (16 ounces), costed for the current period; a bun with no cost
// yet, bought at 2.40 for 12; cheese at a fixed 0.50. The burger: 4 oz beef, a bun and
// twice the sauce sub-recipe (0.1 cheese). Soda has no recipe.
inline PostingStore burgerStore() {
    PostingStore s;
    InventoryItem beef = makeInventoryItem({"BEEF", "LB", "OZ", 16});
    beef.fields().setSingle(61, 3.2f);
    InventoryItem bun = makeInventoryItem({"BUN", "EA", "EA", 1, {{2.4f, 12}}});
    InventoryItem cheese = makeInventoryItem({"CHEESE", "EA", "EA", 1});
    cheese.fields().setSingle(61, 0.3f);
    cheese.setFixedCost(0.5f);
    s.inventory = {beef, bun, cheese};
    s.subRecipes = {makeSubRecipe("SAUCE", {{3, 0.1}})};
    s.recipes = {makeRecipe("BURGER", {{1, 4.0}, {2, 1.0}, {-1, 2.0}})};
    s.items = {makeSalesItem({"BURGER", 1.5f, 1, 0, 0, " ", {3, 1, 1, 0, 0}}),
               makeSalesItem({"ZERO", 0.0f, 0, 0, 0, " ", {2, -2, 0, 0, 0}}),
               makeSalesItem({"SODA", 1.0f, 0, 0, 0, " ", {5, 0, 0, 6.0f, 0}})};
    HourlySales h1, h2;
    h1.setSalesDollars(100);
    h2.setSalesDollars(150);
    s.hours = {h1, h2};
    return s;
}

// Today and the posting date of the tests: a Tuesday (weekday 5) and the day before.
inline const DaySerial Today = 740000;
inline const DaySerial Yesterday = Today - 1;

inline void handOver(Harness& h, const std::string& columns, DaySerial postingDate, const std::string& periodCode = "") {
    SharedState& s = h.ctx.state;
    for (int r = 0; r <= 4; ++r) s.JobParams[static_cast<size_t>(r)] = marksFor(columns);
    s.JobParams[6] = " " + std::to_string(Today);
    s.JobParams[7] = " " + std::to_string(postingDate);
    s.JobParams[8] = "N";
    s.JobName = "SALEPST";
    s.ReturnRoute = "VIA02KV0620";
    s.PostingPeriodCode = periodCode;
}

inline std::string runEngine(Harness& h, std::string_view keys) {
    h.type(keys);
    PostingEngine engine;
    return h.run(engine).value_or("<ended>");
}

// Store files of random bytes (whole and partial records) for the engine to post over.
inline void burgerStoreFilesWithNoise(Harness& h, std::uint32_t seed) {
    std::mt19937 gen(seed);
    auto noise = [&](const char* name, std::size_t recordLength) {
        std::string bytes((gen() % 40) * recordLength + gen() % 3, '\0');
        for (char& c : bytes) c = static_cast<char>(gen() & 0xFF);
        h.dir.write(name, bytes);
    };
    noise("KVDITEM.1", 200);
    noise("KVDINVT.1", 380);
    noise("KVDRECP.1", 100);
    noise("KVDSRECP.1", 128);
    noise("KVDBRECP.1", 120);
    noise("kvdmisc.1", 256);
    noise("KVDPOS.1", 32);
    noise("KVDHOUR.1", 24);
}

}  // namespace kv::testing

/*
 * Runs the posting engine over small stores and compares the files it leaves with results worked
 * out here. A test writes a store, hands over the job parameters and runs the engine with scripted
 * keys; the marks, the date and the orientation code decide which segments are posted and whether
 * the run is held, asks first or goes ahead. A posting that stops must leave the files as they
 * were. Some tests call SalesPosting directly on records in memory, and the last one posts to the
 * financial totals through a transaction.
 */
#include "sales/posting/posting_engine.h"

#include <gtest/gtest.h>

#include <functional>

#include "posting_store_fixture.h"
#include "sales/posting/financial_totals.h"
#include "store/codec.h"
#include "support/faulty_file_system.h"
#include "support/source_line.h"

namespace kv {
namespace {

using namespace kv::testing;

// What posting the burger store for `segments` must leave, worked out by hand with the
// engine's single precision.
struct BurgerExpectation {
    PostingStore after;
    // Dollar amounts before the small addition that each posting to a total makes.
    double waste = 0, promo = 0, food = 0;
};

BurgerExpectation expectedBurgerPosting(const std::vector<Segment>& segments, DaySerial postingDate) {
    BurgerExpectation e{burgerStore()};
    PostingStore& s = e.after;
    const int weekday = weekdayIndex(postingDate) + 1;
    // Costs for one recipe unit: 3.2 / 16 = 0.20 for the beef and 2.4 / 12 = 0.20 for the bun.
    // They stay float, because double would round differently and the files are compared byte for
    // byte.
    const float beefOz = 3.2f / 16, bun = 2.4f / 12, cheese = 0.5f;
    // The bun's missing costs are filled in from its purchase source.
    s.inventory[1].setCurrentCost(bun);
    s.inventory[1].fields().setSingle(52, bun);
    s.inventory[1].fields().setSingle(61, bun);
    const float sauceQuantity = 100 * 2.0f / 1000;
    // Sold and promo burgers use stock alike: 3 + 1 = 4 burgers with 4 units of beef each make 16.
    // The one wasted burger is counted apart, with 4 units.
    const float usage[3] = {4 * 4.0f, 4 * 1.0f, 4 * sauceQuantity};
    const float waste[3] = {1 * 4.0f, 1 * 1.0f, 1 * sauceQuantity};
    // Recipe units in one inventory unit: the 16 units of beef used are recorded as 1.
    const float factor[3] = {16, 1, 1};
    for (Segment seg : segments) {
        for (int i = 0; i < 3; ++i) {
            s.inventory[static_cast<size_t>(i)].setUsage(seg, usage[i] / factor[i]);
            s.inventory[static_cast<size_t>(i)].setWaste(seg, waste[i] / factor[i]);
        }
        // These are plain values and not sums, which is right only while the store starts with
        // empty figures in the segments posted.
        s.items[0].setFigures(seg, {3, 1, 1, 4.5f, 1.5f});
        s.items[2].setFigures(seg, {5, 0, 0, 6.0f, 0});
    }
    s.items[0].setPending({});
    // Beef 0.80, bun 0.20 and sauce 0.10 give 1.10. A float sum depends on the order of its
    // additions, so rearranging this one can change the last bit and fail the comparison.
    s.items[0].setCurrentCost(0 + beefOz * 4.0f + bun * 1.0f + cheese * sauceQuantity);
    // The average is the number of items per 100 of the day's volume of 250: 4 burgers give 1.6.
    // Weekdays count from 1 here, hence the 1 added to the index.
    s.items[0].setWeekdayAverage(weekday, static_cast<float>(100.0 * 4 / 250));
    s.items[2].setPending({});
    s.items[2].setCurrentCost(0);
    s.items[2].setWeekdayAverage(weekday, static_cast<float>(100.0 * 5 / 250));
    e.waste = 1 * 1.5f;
    e.promo = 1 * 1.5f;
    // Wasted food is part of the cost: 20 x 0.20 + 5 x 0.20 + 1 x 0.50 = 5.50.
    e.food = double((usage[0] + waste[0]) * beefOz) + double((usage[1] + waste[1]) * bun) +
             double((usage[2] + waste[2]) * cheese);
    return e;
}

FinancialTotal total(const std::string& name, double amount) {
    FinancialTotal t;
    t.setName(name);
    t.setAmount(amount);
    return t;
}

// Compares whole files, among them the recipes, sub-recipes and batches, so a change to a byte
// that a posting should leave alone fails as well.
void expectFiles(const Harness& h, const PostingStore& s) {
    EXPECT_EQ(h.dir.read("KVDITEM.1"), fileContent(s.items));
    EXPECT_EQ(h.dir.read("KVDINVT.1"), fileContent(s.inventory));
    EXPECT_EQ(h.dir.read("KVDRECP.1"), fileContent(s.recipes));
    EXPECT_EQ(h.dir.read("KVDSRECP.1"), fileContent(s.subRecipes));
    EXPECT_EQ(h.dir.read("KVDBRECP.1"), fileContent(s.batches));
    EXPECT_EQ(h.dir.read("kvdmisc.1"), fileContent(s.control));
    EXPECT_EQ(h.dir.read("KVDPOS.1"), fileContent(s.totals));
}

TEST(PostingEngine, PostsTheBurgerStoreIntoTheAffectedSegments) {
    struct Case {
        const char* what;
        // The digits name the check mark columns: 2 current day, 3 current week, 4 previous week,
        // 5 current period. They must agree with the groups beside them.
        std::string columns;
        std::vector<Segment> groups;
    } cases[] = {
        {"the current day", "235", {Segment::CurrentDay, Segment::CurrentWeek, Segment::CurrentPeriod}},
        {"a day of the previous week and the current period", "45", {Segment::PreviousWeek, Segment::CurrentPeriod}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        burgerStore().write(h);
        handOver(h, c.columns, Yesterday);
        ASSERT_EQ(runEngine(h, "P"), "kv0int");
        BurgerExpectation e = expectedBurgerPosting(c.groups, Yesterday);
        if (c.columns.find('4') != std::string::npos) {
            // Previous week costs: field 70 is filled for the bun and receives the recipe cost's
            // ingredient costs; the recipe cost goes into field 32.
            PostingStore& s = e.after;
            // The shared expectation filled field 61 with the bun's cost, but a posting to the
            // previous week fills field 70 and leaves 61 empty.
            s.inventory[1].fields().setSingle(61, 0);
            s.inventory[1].fields().setSingle(70, 2.4f / 12);
            s.inventory[0].fields().setSingle(61, 3.2f);
            // Beef has no previous week cost and no purchase source: it costs nothing there.
            float cost = 0 + 0.0f * 4 + (2.4f / 12) * 1.0f + 0.5f * (100 * 2.0f / 1000);
            // With the previous week marked, the recipe cost of 0.20 + 0.10 = 0.30 goes into that
            // week's field and the current cost stays 0.
            s.items[0].setCurrentCost(0);
            s.items[0].setPreviousWeekCost(cost);
            s.items[2].setPreviousWeekCost(0);
            // Bun 5 x 0.20 and sauce 1 x 0.50 make 1.50; the beef's 4.00 is missing because its
            // cost is 0 here.
            e.food = double((4 * 1.0f + 1 * 1.0f) * (2.4f / 12)) + double((5 * (100 * 2.0f / 1000)) * 0.5f);
        }
        // A posted amount carries 0.00001 on top, so a new record holds the amount plus that.
        e.after.totals = {total("*Waste Dollars", e.waste + 0.00001), total("*Promo Dollars", e.promo + 0.00001),
                          total("*Theo food cost", e.food + 0.00001)};
        expectFiles(h, e.after);
        EXPECT_EQ(h.ctx.state.NextProgram, "kv0000");
        EXPECT_EQ(h.ctx.state.JobParams[0], marksFor(c.columns));
        // The marks in parameter 0 stay for the next program, while the dates and the restore
        // request are cleared.
        for (size_t k = 1; k < 10; ++k) EXPECT_EQ(h.ctx.state.JobParams[k], "");
        EXPECT_EQ(h.ctx.state.ReturnRoute, "");
        EXPECT_EQ(h.ctx.state.JobName, "Salepst");
    }
}

TEST(PostingEngine, ThePreviousPeriodWinsTheCostFields) {
    // Columns 4 and 6 mark the previous week and the previous period, and the cost fields are
    // those of the period.
    AffectedSegments both = AffectedSegments::fromCheckMarks(marksFor("46"));
    EXPECT_EQ(costFieldsFor(both).inventory, 79);
    EXPECT_EQ(costFieldsFor(both).item, 33);
    EXPECT_EQ(costFieldsFor(AffectedSegments::fromCheckMarks(marksFor("4"))).item, 32);
    EXPECT_EQ(costFieldsFor(AffectedSegments::fromCheckMarks(marksFor("235"))).inventory, 61);
    // The posting run stores the recipe cost in field 33 and leaves 31 and 32 alone.
    Harness h;
    PostingStore s = burgerStore();
    // The value 9 differs from the recipe cost of 0.30, so a write to either field would show.
    for (int f : {31, 32}) s.items[0].fields().setSingle(f, 9.0f);
    s.write(h);
    handOver(h, "46", Yesterday);
    ASSERT_EQ(runEngine(h, "P"), "kv0int");
    ViewFile<SalesItem> items(h.files, h.dir.file("KVDITEM.1"));
    SalesItem burger = items.read(1);
    EXPECT_EQ(burger.currentCost(), 9.0f);
    EXPECT_EQ(burger.previousWeekCost(), 9.0f);
    EXPECT_EQ(burger.previousPeriodCost(), 0 + 0.0f * 4 + (2.4f / 12) * 1.0f + 0.5f * (100 * 2.0f / 1000));
    EXPECT_EQ(burger.figures(Segment::PreviousWeek), (SalesFigures{3, 1, 1, 4.5f, 1.5f}));
    // Both marked segments receive the figures, although the cost goes into one field only.
    EXPECT_EQ(burger.figures(Segment::PreviousPeriod), (SalesFigures{3, 1, 1, 4.5f, 1.5f}));
}

TEST(PostingEngine, HoldsAPostingForTodayUnderOrientationA) {
    Harness h;
    PostingStore s = burgerStore();
    s.write(h);
    // Column 1 is today. A posting date of today with code A is what makes the engine hold the
    // posting.
    handOver(h, "1235", Today, "A");
    EXPECT_EQ(runEngine(h, "x"), "KV0000");
    s.control[0].setHeldPostingFlag('P');
    expectFiles(h, s);  // nothing posted: only the held-posting byte
    EXPECT_EQ(h.dir.read("kvdmisc.1")[89], 'P');
    // Without a key the run stops at the notice, so its text can be read; nothing may have been
    // printed by then.
    Harness waiting;
    burgerStore().write(waiting);
    handOver(waiting, "1235", Today, "A");
    EXPECT_EQ(runEngine(waiting, ""), "<script exhausted>");
    EXPECT_TRUE(waiting.console.shows(" been placed in a temporary holding area until"));
    EXPECT_TRUE(waiting.printer.output().empty());
}

TEST(PostingEngine, TodayUnderDailyOrWeeklyOrientationAsks) {
    Harness h;
    burgerStore().write(h);
    // The same date without the code leads to a question instead of a hold.
    handOver(h, "235", Today, "");
    EXPECT_EQ(runEngine(h, "q"), "<script exhausted>");
    EXPECT_EQ(h.console.row(12).substr(19, 30), "        [P]ost Sales items.   ");
    EXPECT_TRUE(h.console.shows(" Press [F1] to abort this posting session"));
    EXPECT_EQ(h.console.tones().size(), 1u);  // the wrong key beeps
    EXPECT_EQ(h.ctx.state.JobName, "Salepst");
    // Go back: nothing posted, the job program leads back to the date selection.
    Harness back;
    PostingStore s = burgerStore();
    s.write(back);
    handOver(back, "235", Today, "");
    // The return route is set again on this way out, so that the job program finds its way to the
    // date selection.
    EXPECT_EQ(runEngine(back, "g"), "KV0501");
    EXPECT_EQ(back.ctx.state.JobName, "Salepst");
    EXPECT_EQ(back.ctx.state.ReturnRoute, "VIA02KV0620");
    expectFiles(back, s);
}

TEST(PostingEngine, StatusLineMessagesComeInOrder) {
    Harness h;
    burgerStore().write(h);
    handOver(h, "235", Yesterday);
    // After a run without a restore the financial totals are the last stage announced.
    EXPECT_EQ(runEngine(h, "P"), "kv0int");
    EXPECT_EQ(h.console.row(23).substr(0, 34), "Posting to financial totals file..");
    EXPECT_EQ(h.console.attrAt(23, 1), attributeOf(7 + 24, 1));
}

TEST(PostingEngine, F1ResetsThePendingFiguresAndPutsStagedOnesBack) {
    Harness h;
    PostingStore s = burgerStore();
    // The first argument is the record number: 3 is items[2] in the vector, and 40 lies past the
    // end of the file and must be dropped without lengthening it.
    s.staged = {StagedItem(3, makeSalesItem({"SODA", 1.0f, 0, 0, 0, " ", {7, 1, 0, 7.5f, 0}})),
                StagedItem(40, makeSalesItem({"NONE", 1.0f, 0, 0, 0, " ", {9, 0, 0, 0, 0}}))};
    s.write(h);
    handOver(h, "235", Yesterday);
    // This parameter asks for the staged figures to be put back when the run is over.
    h.ctx.state.JobParams[8] = "restore";
    EXPECT_EQ(runEngine(h, "<F1>"), "KV0000");
    PostingStore after = burgerStore();
    after.items[0].setPending({});
    // Item 2's figures add up to 0: it is not rewritten and keeps them.
    after.items[2].setPending({7, 1, 0, 7.5f, 0});
    expectFiles(h, after);
    EXPECT_FALSE(h.dir.exists("kvditem.$$$"));
    EXPECT_TRUE(h.printer.output().empty());
    EXPECT_TRUE(h.console.shows("Restoring Pre-posted data..."));
}

TEST(PostingEngine, OrientationAPostsAnEarlierDateWithoutFinancialTotals) {
    Harness h;
    burgerStore().write(h);
    handOver(h, "235", Yesterday, "A");
    ASSERT_EQ(runEngine(h, "P"), "kv0int");
    BurgerExpectation e = expectedBurgerPosting({Segment::CurrentDay, Segment::CurrentWeek, Segment::CurrentPeriod}, Yesterday);
    // The expected totals are left unset, so the comparison demands an empty file.
    expectFiles(h, e.after);  // KVDPOS stays empty
    EXPECT_FALSE(h.console.shows("Posting to financial totals file..."));
}

TEST(PostingEngine, APostingPutsStagedFiguresBackAfterIt) {
    Harness h;
    PostingStore s = burgerStore();
    s.staged = {StagedItem(1, makeSalesItem({"BURGER", 1.5f, 0, 0, 0, " ", {4, 0, 0, 0, 0}}))};
    s.write(h);
    handOver(h, "235", Yesterday);
    h.ctx.state.JobParams[8] = "restore";
    ASSERT_EQ(runEngine(h, "P"), "kv0int");
    ViewFile<SalesItem> items(h.files, h.dir.file("KVDITEM.1"));
    EXPECT_EQ(items.read(1).pending(), (SalesFigures{4, 0, 0, 0, 0}));  // staged, for the next posting
    // The order matters: staged figures put back before the posting would have been posted with
    // it. The segment shows the 3 that were pending at the start, and the staged 4 are still
    // waiting.
    EXPECT_EQ(items.read(1).figures(Segment::CurrentDay), (SalesFigures{3, 1, 1, 4.5f, 1.5f}));
    EXPECT_EQ(items.read(2).bytes(), s.items[1].bytes());
    EXPECT_FALSE(h.dir.exists("kvditem.$$$"));
}

TEST(PostingEngine, AnItemWhoseFiguresAddUpToZeroKeepsThem) {
    Harness h;
    PostingStore s = burgerStore();
    s.items = {s.items[1]};
    s.write(h);
    handOver(h, "235", Yesterday);
    ASSERT_EQ(runEngine(h, "P"), "kv0int");
    EXPECT_EQ(h.dir.read("KVDITEM.1"), fileContent(s.items));
    // The report is still printed when no item qualifies.
    EXPECT_NE(h.printer.output().find("Nothing to post..."), std::string::npos);
}

TEST(PostingEngine, ASubRecipeLineOf2000UsesTheSubRecipeTwice) {
    PostingRecords r;
    InventoryItem salt = makeInventoryItem({"SALT", "LB", "OZ", 1});
    salt.fields().setSingle(61, 1.0f);
    r.inventory = {salt};
    // Three blank records put SEASON at number 4, which ingredient -4 refers to; the minus sign
    // tells a sub-recipe from an inventory item.
    r.subRecipes = {SubRecipe(), SubRecipe(), SubRecipe(), makeSubRecipe("SEASON", {{1, 0.5}})};
    Recipe recipe;
    recipe.setIngredient(1, -4);
    // Quantities are held in thousandths, so 2000 stands for 2.
    recipe.fields().setInt16(21, 2000);
    r.recipes = {recipe};
    r.items = {makeSalesItem({"FRIES", 1.0f, 1, 0, 0, " ", {1, 0, 0, 0, 0}})};
    SalesPosting posting(r, AffectedSegments::fromCheckMarks(marksFor("2")), Yesterday, 0);
    // The calls keep this order: batch costs are settled and ingredient costs loaded before the
    // items are posted, and the inventory usage comes last.
    posting.recalculateBatchCosts();
    posting.loadIngredientCosts();
    posting.postItems();
    posting.postInventoryUsage();
    EXPECT_EQ(r.items[0].currentCost(), 1.0f);  // 0.5 x 2 at 1.00
    EXPECT_EQ(r.inventory[0].usage(Segment::CurrentDay), 1.0f);
    // The constructor's last argument is the day's volume; at 0 the average is 0 and nothing is
    // divided by it.
    EXPECT_EQ(r.items[0].weekdayAverage(weekdayIndex(Yesterday) + 1), 0.0f);  // no day volume
}

TEST(PostingEngine, BatchChainsSettleOneLevelPerPass) {
    // Batch k (records 1..6 of the inventory are batch items 1..6, item 7 the raw flour at
    // 1.00) makes item k from one unit of item k + 1: in record order each batch comes
    // before the batch it uses, so the flour's cost climbs one level per pass.
    auto chain = [](int levels) {
        PostingRecords r;
        for (int k = 1; k <= levels; ++k) r.inventory.push_back(makeInventoryItem({"DOUGH (BAT)", "LB", "LB", 1}));
        InventoryItem flour = makeInventoryItem({"FLOUR", "LB", "LB", 1});
        flour.fields().setSingle(61, 1.0f);
        r.inventory.push_back(flour);
        for (int k = 1; k <= levels; ++k) r.batches.push_back(makeBatchRecipe(k, 1.0f, {{k + 1, 1.0}}));
        // The posting works on r itself, so the cost can be read from the records after the run.
        SalesPosting posting(r, AffectedSegments::fromCheckMarks(marksFor("235")), Yesterday, 0);
        posting.recalculateBatchCosts();
        // Record 1 is the top of the chain, the last to receive the flour's cost.
        return r.inventory[0].fields().single(61);
    };
    EXPECT_EQ(chain(5), 1.0f);  // five levels settle in one run
    EXPECT_EQ(chain(6), 0.0f);  // the sixth level has not reached the top batch yet
    // A yield below 0.01 makes the item's current cost 0.
    PostingRecords r;
    InventoryItem item = makeInventoryItem({"STOCK (BAT)", "GL", "OZ", 128});
    item.setCurrentCost(4.0f);
    r.inventory = {item};
    r.batches = {makeBatchRecipe(1, 0.005f, {})};
    // No segment is marked here, which shows that the current cost is cleared whatever is being
    // posted.
    SalesPosting(r, AffectedSegments{}, Yesterday, 0).recalculateBatchCosts();
    EXPECT_EQ(r.inventory[0].currentCost(), 0.0f);
}

TEST(PostingEngine, AnOverflowingTotalPostsNothing) {
    Harness h;
    PostingStore s = burgerStore();
    // 32766 and the 3 pending burgers make 32769, more than the 32767 that a signed 16-bit total
    // can hold.
    s.items[0].setFigures(Segment::CurrentWeek, {32766, 0, 0, 0, 0});
    s.write(h);
    handOver(h, "235", Yesterday);
    EXPECT_EQ(runEngine(h, "P"), "<script exhausted>");
    EXPECT_TRUE(h.console.shows("  Posting stopped: a total is too large to keep."));
    EXPECT_TRUE(h.console.shows("  Nothing was posted: the files are as they were"));
    // The first run stops at the message. This one answers it with a key, so the engine ends by
    // itself before the files are compared.
    Harness done;
    s.write(done);
    handOver(done, "235", Yesterday);
    EXPECT_EQ(runEngine(done, "Px"), "KV0000");
    expectFiles(done, s);
}

// The hand-over's dates are day serials: one that no serial can be (a damaged block)
// is an overflow before anything is read for posting, and the files stay as they were.
TEST(PostingEngine, AHandedOverDateThatIsNoDaySerialPostsNothing) {
    // The error text names the line of the failing statement. It is looked up in the source, so
    // the test survives lines being moved but not a change to this text, which would give 0.
    const int readLine = sourceLineOf("src/sales/posting/posting_engine.cpp", "postingDate_ = integerPartToInt(");
    ASSERT_NE(readLine, 0);
    // 4294967297 is 2 to the 32nd plus 1 and would become 1 if it were cut to 32 bits, so it tells
    // a range check from a plain conversion.
    for (const char* date : {"9E99", "4294967297", "-1E300"}) {
        SCOPED_TRACE(date);
        Harness h;
        PostingStore s = burgerStore();
        s.write(h);
        handOver(h, "235", Yesterday);
        h.ctx.state.JobParams[7] = date;
        EXPECT_EQ(runEngine(h, "P"), "<script exhausted>");
        EXPECT_TRUE(h.console.row(1).starts_with("PROG. KV0620 ERROR # 6  LINE# " + std::to_string(readLine) + "  "))
            << h.console.row(1);
        expectFiles(h, s);
    }
}

TEST(PostingEngine, F1InThePrinterDialogPostsNothing) {
    Harness h;
    PostingStore s = burgerStore();
    s.write(h);
    handOver(h, "235", Yesterday);
    // The failing printer brings up the dialog that F1 then answers. The files must not have been
    // saved before the report is out.
    h.printer.failWrites(100, 27);
    EXPECT_EQ(runEngine(h, "P<F1>"), "<script exhausted>");
    EXPECT_TRUE(h.console.shows("  Posting stopped: the printer was not ready."));
    expectFiles(h, s);
}

TEST(PostingEngine, AFullDiskPostsNothing) {
    Harness h;
    PostingStore s = burgerStore();
    s.write(h);
    FaultyFileSystem faulty;
    // The save's first write: the files are as before. (Every later stop point is the
    // store transaction's to undo; its crash tests cover them.)
    faulty.refuseWrite(1, 61);
    Context ctx(h.console, h.printer, h.clock, h.launcher, faulty, h.ctx.state);
    handOver(h, "235", Yesterday);
    // The hand-over fills the harness's state after this context was built, so the values are
    // copied across before the run.
    ctx.state = h.ctx.state;
    h.type("P");
    PostingEngine engine;
    // Calling runProgram directly lets the end of the key script come out as an exception, where
    // the harness returns a text.
    EXPECT_THROW(runProgram(ctx, engine), ScriptExhausted);
    EXPECT_TRUE(h.console.shows("  Posting stopped: the disk is full."));
    expectFiles(h, s);
}

TEST(FinancialTotals, NamesAreCutTo20AndAddedTo) {
    Harness h;
    std::vector<FinancialTotal> existing = {total("file not found", 1), total("*Waste Dollars", 10)};
    writeRecords(h.files, h.dir.file("KVDPOS.1"), existing);
    ViewFile<FinancialTotal> file(h.files, h.dir.file("KVDPOS.1"));
    StoreTransaction tx(h.files, h.dir.path());
    FinancialTotals totals(file, tx);
    auto post = [&](std::string name, double amount, std::string mode) {
        float quantity = 1;
        // The arguments are passed by reference and changed by the call, so the copies are
        // returned to show what a caller would find in them.
        totals.POSSUB(name, quantity, amount, mode);
        return std::make_pair(name, amount);
    };
    // Found: added to, and the caller's values cleared.
    EXPECT_EQ(post("*Waste Dollars", 2, "A"), std::make_pair(std::string(" "), 0.0));
    // New, then found by its first 20 characters.
    EXPECT_EQ(post("A very long total name, first", 3, "A").first, "A very long total na");
    // Cut to 20 characters, both names are the same, so this must find the record just added
    // although the transaction is not yet committed.
    post("A very long total name, second", 4, "A");
    post("file not found", 5, "A");  // never matched: a new record
    post("*Waste Dollars", 7, "X");  // replaced
    tx.commit();
    ViewFile<FinancialTotal> after(h.files, h.dir.file("KVDPOS.1"));
    // Two records were there and two are new: the long name once, and the second file not found.
    ASSERT_EQ(after.count(), 4);
    EXPECT_EQ(after.read(1).bytes(), existing[0].bytes());
    EXPECT_DOUBLE_EQ(after.read(2).amount(), 7 + 0.00001);
    // Mode X replaces the quantity as well as the amount; adding would have given more than 1.
    EXPECT_EQ(after.read(2).secondTotal(), 1.0f);
    EXPECT_EQ(after.read(3).name(), "A very long total na");
    // Two postings each bring their own 0.00001, which gives 7.00002.
    EXPECT_DOUBLE_EQ(after.read(3).amount(), 3 + 0.00001 + 4 + 0.00001);
    EXPECT_EQ(after.read(3).secondTotal(), 2.0f);
    EXPECT_EQ(after.read(4).name(), encodeText("file not found", 20));
}

}  // namespace
}  // namespace kv

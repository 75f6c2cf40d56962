/*
 * Builds the listing of a template as one string in memory, then sends it to the printer. The
 * section functions run in order over one Listing, which collects the text and ends each line with
 * CR LF; the printer codes before them and the form feed after go in raw. Building and writing sit
 * in the same printing step, so a repeat of that step would start again from the first byte.
 */
#include "reports/editor/template_listing.h"

#include "common/error_handler.h"
#include "common/printer_codes.h"
#include "reports/editor/editor_screen.h"
#include "reports/editor/formula_text.h"

namespace kv {
namespace {

// One less than the 132 columns of a template line. Rulers, format lines and cell map are cut to
// this same width, so their columns stay under each other.
constexpr std::size_t ListedColumns = 131;
const std::string LineEnd = "\r\n";

class Listing {
public:
    void line(std::string_view text = {}) {
        out_ += text;
        out_ += LineEnd;
    }
    void raw(std::string_view text) { out_ += text; }
    // Moves the text out, so it is called once, after the last line.
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Columns 8 to 131 of a 132-column text after a tab to column 8.
std::string textColumns(const std::string& text) {
    // Seven spaces take the place of the first seven characters, so column 8 stays under column 8
    // of the rulers: 7 + 124 = 131. Fitting comes first, so that substr(7) also holds for a short
    // or empty text.
    return std::string(7, ' ') + fitted(text, ListedColumns).substr(7);
}

void controlSection(Listing& out, const ReportControl& c) {
    out.line("Report control information section...");
    out.line();
    out.line("Report title................... " + c.title);
    out.line("Format [S]tand/[C]sv........... " + c.format);
    out.line("Path for DISK or CSV report.... " + c.outputPath1 + c.outputPath2);
    out.line("Group descriptor............... " + c.groupDescriptor);
    out.line("Group data number.............. " + c.groupDataNumber);
    out.line("Print totals?.................. " + c.printTotals);
    out.line("Primary sort key............... " + c.primarySortKey);
    out.line("Secondary sort key............. " + c.secondarySortKey);
    out.line("Print if....................... " + c.printIf);
    out.line();
    out.line();
}

void storageSection(Listing& out, const ReportTemplate& tpl) {
    out.line("Storage cells section...");
    out.line();
    // Empty cells get no line, but the heading is printed even when there is nothing to list.
    for (int i = 0; i < TemplateCells; ++i)
        if (!tpl.storageEmpty(i)) out.line("STC" + fitted(tpl.storage[static_cast<size_t>(i)], StorageCellWidth));
    out.line();
    out.line();
}

void linesSection(Listing& out, const ReportTemplate& tpl) {
    out.line("Header and format lines section...");
    out.line(numberRuler().substr(0, ListedColumns));
    out.line(tickRuler(true).substr(0, ListedColumns));
    for (const std::string& text : tpl.lines) out.line(textColumns(text));
    out.line(textColumns(tpl.cellMap));
    out.line();
    out.line();
}

void cellsSection(Listing& out, const ReportTemplate& tpl) {
    out.line("Print cells section...");
    out.line();
    for (int i = 0; i < TemplateCells; ++i) {
        const PrintCell& cell = tpl.cells[static_cast<size_t>(i)];
        if (!cell.inUse()) continue;
        // An alpha cell shows its data and any other cell its formula, both by way of formulaText.
        std::string text = std::string(1, cellLetter(i)) + "=" +
                           std::string(formulaText(cell.isAlpha() ? cell.data : cell.formula));
        // The remark is for cells that are not alpha and whose totals field begins with a capital
        // Y; an empty field counts as no.
        if (!cell.isAlpha() && !cell.totals.empty() && cell.totals[0] == 'Y') text += "  ....On total lines...";
        out.line(text);
    }
    out.line();
    out.line();
}

}  // namespace

std::string templateListing(const ReportTemplate& tpl, const std::string& printerCodes) {
    Listing out;
    out.raw(printerCodesBefore(printerCodes));
    controlSection(out, tpl.control);
    storageSection(out, tpl);
    linesSection(out, tpl);
    cellsSection(out, tpl);
    out.raw("\f");
    return out.take();
}

void printTemplateListing(Context& ctx, const ReportTemplate& tpl) {
    printingStep(ctx, [&] {
        ctx.printer.write(templateListing(tpl, ctx.state.PrinterCodes));
        ctx.printer.endJob();
    });
}

}  // namespace kv

#include "tools/lib/store_check.h"

#include <map>
#include <optional>

#include "platform/run_error.h"
#include "store/codec.h"
#include "store/financial_day.h"
#include "store/recipe_records.h"
#include "store/record_file.h"
#include "store/sales_item.h"
#include "store/staged_item.h"
#include "store/store_files.h"

namespace kv {
namespace {

std::string extensionOf(const std::string& name) {
    auto dot = name.find('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// The files of one store found in the folder, by kind, with the names they have on disk.
class StoreFolder {
public:
    StoreFolder(FileSystem& files, std::string folder, std::map<StoreFileKind, std::string> names)
        : files_(files), folder_(std::move(folder)), names_(std::move(names)) {}

    const std::map<StoreFileKind, std::string>& names() const { return names_; }

    std::string nameOf(StoreFileKind kind, const std::string& fallback) const {
        auto it = names_.find(kind);
        return it == names_.end() ? fallback : it->second;
    }

    std::optional<RecordFile> open(StoreFileKind kind) const {
        auto it = names_.find(kind);
        if (it == names_.end()) return std::nullopt;
        return RecordFile(files_, folder_ + it->second, storeFileInfo(kind).layout->recordLength(),
                          RecordAccess::ReadOnly);
    }

    int count(StoreFileKind kind) const {
        auto f = open(kind);
        return f ? f->count() : 0;
    }

private:
    FileSystem& files_;
    std::string folder_;
    std::map<StoreFileKind, std::string> names_;
};

class Checker {
public:
    Checker(const StoreFolder& store, const std::string& suffix, std::vector<std::string>& problems)
        : store_(store), suffix_(suffix), problems_(problems) {}

    // Only the lengths: for the files of no store when several stores share the folder.
    void runLengths() {
        for (const auto& [kind, name] : store_.names()) checkLength(kind, name);
    }

    void run() {
        runLengths();
        checkLines(StoreFileKind::Recipes);
        checkLines(StoreFileKind::SubRecipes);
        checkLines(StoreFileKind::BatchRecipes);
        checkSalesItems();
        checkStaging();
        checkFinancialYear();
    }

private:
    std::string fileName(StoreFileKind kind) const {
        std::string base(storeFileInfo(kind).baseName);
        return store_.nameOf(kind, suffix_.empty() ? base : base + "." + suffix_);
    }

    std::string beyond(StoreFileKind kind) const {
        return " beyond " + fileName(kind) + " (" + std::to_string(store_.count(kind)) + " records)";
    }

    void report(StoreFileKind kind, int record, const std::string& what) {
        problems_.push_back(fileName(kind) + " record " + std::to_string(record) + ": " + what);
    }

    void checkLength(StoreFileKind kind, const std::string& name) {
        auto file = store_.open(kind);
        if (!file || !file->hasPartialRecord()) return;
        std::uint64_t size = file->sizeInBytes();
        std::uint64_t length = static_cast<std::uint64_t>(file->recordLength());
        problems_.push_back(name + ": " + std::to_string(size) + " bytes is not a whole number of " +
                            std::to_string(length) + "-byte records (" + std::to_string(size / length) +
                            " records and " + std::to_string(size % length) + " bytes more)");
    }

    void checkLines(StoreFileKind kind) {
        auto file = store_.open(kind);
        if (!file) return;
        const int inventory = store_.count(StoreFileKind::Inventory);
        const int subRecipes = store_.count(StoreFileKind::SubRecipes);
        const bool batch = kind == StoreFileKind::BatchRecipes;
        for (int n = 1; n <= file->count(); ++n) {
            const std::string record = file->read(n);
            for (int k = 1; k <= IngredientRecord::Lines; ++k) {
                // The ingredient block is the same in the three files.
                int i = decodeInt16(std::string_view(record).substr(2 * (k - 1), 2));
                std::string at = "line " + std::to_string(k) + ": ";
                if (i > inventory) report(kind, n, at + "ingredient " + std::to_string(i) + beyond(StoreFileKind::Inventory));
                if (i < 0 && batch) report(kind, n, at + "sub-recipe " + std::to_string(-i) + " on a batch line");
                if (i < 0 && !batch && -i > subRecipes) {
                    report(kind, n, at + "sub-recipe " + std::to_string(-i) + beyond(StoreFileKind::SubRecipes));
                }
            }
            if (batch) {
                int item = BatchRecipe(record).batchItem();
                if (item < 0 || item > inventory) {
                    report(kind, n, "batch item " + std::to_string(item) + beyond(StoreFileKind::Inventory));
                }
            }
        }
    }

    void checkSalesItems() {
        auto file = store_.open(StoreFileKind::SalesItems);
        if (!file) return;
        const int recipes = store_.count(StoreFileKind::Recipes);
        for (int n = 1; n <= file->count(); ++n) {
            int recipe = SalesItem(file->read(n)).recipeNumber();
            if (recipe < 0 || recipe > recipes) {
                report(StoreFileKind::SalesItems, n, "recipe " + std::to_string(recipe) + beyond(StoreFileKind::Recipes));
            }
        }
    }

    void checkStaging() {
        auto file = store_.open(StoreFileKind::Staging);
        if (!file) return;
        const int items = store_.count(StoreFileKind::SalesItems);
        for (int n = 1; n <= file->count(); ++n) {
            int item = StagedItem(file->read(n)).itemNumber();
            if (item < 1 || item > items) {
                report(StoreFileKind::Staging, n, "item " + std::to_string(item) + beyond(StoreFileKind::SalesItems));
            }
        }
    }

    // The posting date search finds the current day ("A") and the year end ("M") by binary
    // search, which needs the letters to ascend.
    void checkFinancialYear() {
        auto file = store_.open(StoreFileKind::Financial);
        if (!file || file->count() == 0) return;
        bool current = false, yearEnd = false;
        char previous = 0;
        for (int n = 1; n <= file->count(); ++n) {
            char status = FinancialDay(file->read(n)).status();
            current = current || status == FinancialDay::CurrentDayStatus;
            yearEnd = yearEnd || status == FinancialDay::YearEndStatus;
            if (n > 1 && static_cast<unsigned char>(status) < static_cast<unsigned char>(previous)) {
                report(StoreFileKind::Financial, n, std::string("day status \"") + status + "\" after \"" + previous +
                                                        "\": the status letters must ascend");
            }
            previous = status;
        }
        if (!current) problems_.push_back(fileName(StoreFileKind::Financial) + ": no current business day (status \"A\")");
        if (!yearEnd) problems_.push_back(fileName(StoreFileKind::Financial) + ": no last day of the year (status \"M\")");
    }

    const StoreFolder& store_;
    const std::string& suffix_;
    std::vector<std::string>& problems_;
};

// True when the file `name` is one the check asks for: any store's when `store` is empty.
bool belongsToCheck(const StoreFileInfo& info, const std::string& name, const std::string& store) {
    if (store.empty() || info.kind == StoreFileKind::FieldDescriptions || info.kind == StoreFileKind::Staging)
        return true;
    return sameNameIgnoringCase(extensionOf(name), store);
}

// The store files of the folder that are no regular file (a folder, a pipe, a link that
// leads nowhere): each a problem, and none is opened.
void reportEntriesThatAreNoFiles(FileSystem& files, const std::string& folder, const std::string& store,
                                 std::vector<std::string>& problems) {
    std::vector<std::string> names = files.listFolders(folder);
    for (std::string& name : files.listOtherEntries(folder)) names.push_back(std::move(name));
    for (const std::string& name : names) {
        const StoreFileInfo* info = storeFileKindOf(name);
        if (info && belongsToCheck(*info, name, store)) problems.push_back(name + ": is not a regular file");
    }
}

// True when the file opens for reading; a problem naming it otherwise.
bool readable(FileSystem& files, const std::string& folder, const std::string& name, const StoreFileInfo& info,
              std::vector<std::string>& problems) {
    try {
        RecordFile(files, folder + name, info.layout->recordLength(), RecordAccess::ReadOnly);
        return true;
    } catch (const RunError& e) {
        problems.push_back(name + ": cannot be read (" + e.what() + ")");
        return false;
    }
}

}  // namespace

std::vector<std::string> checkStoreFolder(FileSystem& files, const std::string& folder, const std::string& store) {
    std::vector<std::string> problems;
    reportEntriesThatAreNoFiles(files, folder, store, problems);
    // Group the folder's files by store; files of no store (staging, delivered
    // descriptions) go with every store checked.
    std::map<std::string, std::map<StoreFileKind, std::string>> stores;
    std::map<StoreFileKind, std::string> shared;
    // The four delivered description files are one kind; each has its own length.
    std::vector<std::string> descriptionFiles;
    for (const std::string& name : files.listFiles(folder)) {
        const StoreFileInfo* info = storeFileKindOf(name);
        if (!info || !belongsToCheck(*info, name, store) || !readable(files, folder, name, *info, problems)) continue;
        if (info->kind == StoreFileKind::FieldDescriptions) {
            descriptionFiles.push_back(name);
            continue;
        }
        if (info->kind == StoreFileKind::Staging) {
            shared.emplace(info->kind, name);
            continue;
        }
        stores[store.empty() ? extensionOf(name) : store].emplace(info->kind, name);
    }
    for (const std::string& name : descriptionFiles) {
        StoreFolder descriptions(files, folder, {{StoreFileKind::FieldDescriptions, name}});
        Checker(descriptions, "", problems).runLengths();
    }
    // The staging file belongs to no store: its item numbers are checked against the one
    // store checked; with several, only its length is.
    if (stores.size() == 1) {
        for (const auto& [kind, name] : shared) stores.begin()->second.emplace(kind, name);
    } else {
        StoreFolder sharedFolder(files, folder, shared);
        Checker(sharedFolder, "", problems).runLengths();
    }
    // A store with no file at all is no store to check: saying "no problems" would hide a
    // mistyped store number or folder.
    if (stores.empty()) {
        std::string where = folder.empty() ? "the current folder" : folder;
        problems.push_back(store.empty() ? "no store files in " + where
                                         : "store " + store + ": no files of this store in " + where);
    }
    for (const auto& [suffix, names] : stores) {
        StoreFolder storeFolder(files, folder, names);
        Checker(storeFolder, suffix, problems).run();
    }
    return problems;
}

}  // namespace kv

// Functions 1 and 2 of the sales item program: the sales item maintenance screen. One
// item at a time: its number, its descriptive fields and its current cost; the operator
// adds, deletes (blanks), finds, steps through and edits items, with a pick list of the
// recipes for the recipe number. Every change is saved the moment it is made: when an
// update ends, an item is added or blanked.
#pragma once

#include "common/context.h"
#include "recipes/lookup_list.h"
#include "sales/items/item_program_files.h"
#include "sales/items/item_screen_fields.h"
#include "store/sales_item.h"

namespace kv {

class ItemMaintenance {
public:
    // The files belong to the program and outlive the screen. The screen starts on item 1.
    ItemMaintenance(Context& ctx, ItemProgramFiles& files);

    // Runs the screen until F1 on the command line.
    void run();

private:
    // What the screen does after a command: show the item again, or write the labels too.
    enum class Repaint { Item, LabelsAndItem };

    // --- showing ---
    void paintTitle();
    void paintLabels();
    void showItem();
    void showField(const ItemScreenField& field);
    void paintCommandLine();
    void clearRow(int row, int width = 80);

    // --- commands ---
    Repaint command(const Key& key);
    void addItem();
    void deleteItem();
    Repaint nextItem();
    Repaint previousItem();
    void search();
    void update();
    // Where the update goes after a field: the next one, back one, or out (F1).
    enum class FieldExit { Next, Back, Exit };
    FieldExit enterField(const ItemScreenField& field);
    std::string chooseRecipe();

    // --- the file ---
    void readCurrent();
    void saveCurrent();

    Context& ctx_;
    ItemProgramFiles& files_;
    int current_ = 1;  // the item shown: its record number
    SalesItem record_;  // its record buffer
    LookupList itemList_;
    LookupList recipeList_;
};

}  // namespace kv

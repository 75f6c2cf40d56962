// Layouts of the store's files that the report data dictionary does not list, in the same
// shape as the dictionary's tables: fields numbered in record order with their type, width
// and byte offset. The typed views read and write through them, and the export tool names
// its columns after them.
#pragma once

#include "store/field_table.h"

namespace kv {

// Recipe records (KVDRECP, 100 bytes): 1-20 ingredient numbers, 21-40 portions in
// thousandths (int16 each), 41 the name (text 18, offset 80).
const FieldTable& recipeLayout();
// Sub-recipe records (KVDSRECP, 128 bytes): as the recipe's.
const FieldTable& subRecipeLayout();
// Batch recipe records (KVDBRECP, 120 bytes): 1-40 the lines, 41 batch item (int16, 80),
// 42 yield (82), 43 running total A (86), 44 running total B (90), 45 pending A (94),
// 46 pending B (98), all singles; 47 a text 1 at 102.
const FieldTable& batchRecipeLayout();
// Staging file KVDITEM.$$$ (16 bytes): 1 item number, 2-4 pending quantities (int16),
// 5-6 pending dollars (single); bytes 2 to 15 are item bytes 112 to 125 as they stood.
const FieldTable& stagingLayout();
// Financial totals KVDPOS (32 bytes): 1 name (text 20), 2 second total (single, 20),
// 3 amount total (double, 24).
const FieldTable& financialTotalLayout();
// Control file kvdmisc (256 bytes): 1, 2 doubles at 72 and 80, 3 text 1 at 88,
// 4 the held-posting flag (text 1, 89).
const FieldTable& controlLayout();
// KVDEMP (308 bytes): 1 the volume basis (text 1 at 126, meaningful in record 3).
const FieldTable& storeParameterLayout();
// KVDAYSTK (256 bytes): 24 hour slots of 6 bytes from 0; field 2h - 1 the dollars
// (single), field 2h the transactions (int16) of hour h.
const FieldTable& dayVolumeLayout();
// Pay period dates kvdpaydt (8 bytes): 1 the date text "MM/DD/YY".
const FieldTable& payPeriodLayout();
// Field description files kvdfinv, kvdfpay, kvdfsls, kvdfhr (50 bytes): 1 description
// (text 30), 2 text 18 and 3 text 2 not used by the suite.
const FieldTable& fieldDescriptionLayout();
// Financial field descriptions KVDDFINA (42 bytes): 1 description (text 20), 2 the rest.
const FieldTable& financialDescriptionLayout();

}  // namespace kv

/*
 * Reads, checks and stores a batch header field, where number 1 is the batch item and another
 * number falls through to the yield.
 */
#include "recipes/kv0601/batch_form.h"

#include "common/rounding.h"
#include "store/mbf.h"

namespace kv {

float formValue(const BatchRecipe& batch, int number) {
    return number == 1 ? static_cast<float>(batch.batchItem()) : batch.yield();
}

bool formValueFits(const FormField& field, double value) {
    if (field.type == 'I') {
        // The rounded value is tested because the store rounds too: 32767.4 passes as 32767, while
        // 32767.5 becomes 32768 and fails.
        double whole = roundHalfAway(value);
        return whole >= -32768.0 && whole <= 32767.0;
    }
    return mbfSingleHolds(value);
}

void storeFormValue(BatchRecipe& batch, const FormField& field, double value) {
    if (field.number == 1) {
        batch.setBatchItem(static_cast<long long>(roundHalfAway(value)));
    } else {
        batch.setYield(static_cast<float>(value));
    }
}

}  // namespace kv

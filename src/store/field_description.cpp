#include "store/field_description.h"

namespace kv {

std::string_view fieldDescriptionFileFor(int dataFileCode) {
    switch (dataFileCode) {
        case 1: return "kvdfinv";
        case 2: return "kvdfpay";
        case 3: return "kvdfsls";
        case 4: return "kvdfhr";
        default: return {};
    }
}

}  // namespace kv

#include "common/context.h"

namespace kv {

std::string Context::storeFile(const std::string& baseName) const {
    std::string name = baseName;
    if (name.empty() || name.back() != '.') name += '.';
    return state.DataPath + name + state.StoreSuffix;
}

}  // namespace kv

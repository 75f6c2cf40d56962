// A report's files share a base name: the file name up to its first "." ("STOCK" for
// "STOCK.RPT", "STOCK.PRE" and "STOCK.idx"; "KV0RP01" for a title file).
#pragma once

#include <string>
#include <string_view>

namespace kv {

inline std::string baseName(std::string_view fileName) {
    return std::string(fileName.substr(0, fileName.find('.')));
}

}  // namespace kv

// The import of reports from a removable medium (the diskette of old): report templates
// with their compiled reports, title files of pre-packaged reports, and report programs.
// Every file is copied exactly, byte for byte, over any earlier file of its name; only
// regular files are copied, never through a link.
#pragma once

#include <optional>
#include <string>

#include "platform/file_system.h"

namespace kv {

// Makes `to` an exact copy of `from`, read in the import's blocks (the fewest equal
// blocks shorter than 20480 bytes, then the bytes left over). The old `to` is replaced
// only once the copy is whole. `from` must be a regular file, not a link (RunError 75).
// Failures of the file system raise RunError.
void copyFileExactly(FileSystem& files, const std::string& from, const std::string& to);

// True when the folder `medium` holds a template ("*.RPT") or a title file ("*.TTL"); a
// missing folder holds none.
bool mediumHoldsReports(FileSystem& files, const std::string& medium);

// The folder the reports are read from: `folder` itself when it holds reports, else the
// one folder inside it that does (a stick mounted under the removable-media folder, as
// /media/USER/LABEL/). Nothing when no folder, or more than one, holds reports.
std::optional<std::string> findReportMedium(FileSystem& files, const std::string& folder);

// Copies from `medium`: for every "*.RPT" with base name b, b + ".RPT" and b + ".PRE" to
// `dataPath` (a template without its compiled report removes the data folder's old
// compiled report of that name, which belonged to the template replaced); every "*.TTL"
// to `dataPath`; every "KV0RP*.EXE" to `programPath`. Folders end in "/" or are empty.
void importReports(FileSystem& files, const std::string& medium, const std::string& dataPath,
                   const std::string& programPath);

}  // namespace kv

// Where a comma-separated report is written: the template's output path ("Path for DISK
// or CSV") names a folder, and the file is the report's name + ".CSV" in it. The path
// comes from a template file, which may have come from anywhere, so it may only lead into
// the data folder or into the one folder the settings allow for reports: a ".." in it is
// refused, and so is a folder whose real path (links followed) lies outside both.
#pragma once

#include <optional>
#include <string>

namespace kv {

struct ReportFolders {
    std::string dataFolder;    // `DataPath`
    std::string reportFolder;  // the "report-folder" setting; empty for none
};

// The file the report `name` with output path `outputPath` (the template's 22
// characters) writes, or nothing with `message` saying why not. An empty path, or the
// start of the data folder's path (a new template's default, cut to 22 characters),
// means the data folder; a relative path is taken inside the data folder.
std::optional<std::string> csvDestination(const std::string& outputPath, const std::string& name,
                                          const ReportFolders& folders, std::string& message);

}  // namespace kv

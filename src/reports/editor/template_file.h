// The template file: the text file "name.RPT" in the data directory that carries a report
// template between the editor, the compiler, report library maintenance and the
// report-running program. Records A to I, one per line ended by CR LF, each of a fixed
// length; a file with a wrong tag, a wrong length or a bad cell letter is in error as a whole.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/source_place.h"
#include "reports/editor/report_template.h"

namespace kv {

// The length of each record, tag included, for tags "A" to "I".
std::size_t templateRecordLength(char tag);

// The template file as bytes, records in the order A, B, C, D, E, F, G, one H per slot in
// use (A to Z) and one I per non-empty storage cell (A to Z); every field cut or padded
// to its width.
std::string encodeTemplate(const ReportTemplate& tpl);

// Reads the records of a template file over `tpl`: a record kind that is missing leaves
// its fields as they were, a later record replaces an earlier one. Returns false, with
// `tpl` untouched, when any line is in error.
bool decodeTemplate(std::string_view bytes, ReportTemplate& tpl);

enum class TemplateLoad {
    Loaded,   // the file was read into the template
    Empty,    // the file exists with length 0: the editor starts a new template
    Missing,  // there is no such file
    InError,  // a line is in error: "FILE CONTAINS ERRORS..."
};

// Loads the template file at `path` over `tpl` (unchanged unless Loaded). Failures of the
// file system raise RunError.
TemplateLoad loadTemplate(FileSystem& files, const std::string& path, ReportTemplate& tpl);

// Writes the template as a new file at `path`, replacing an old one, in a store
// transaction of its own (a failed save leaves the old file whole); a failure is reported
// at `where`, the caller's line.
void saveTemplate(FileSystem& files, const std::string& path, const ReportTemplate& tpl,
                  SourcePlace where = SourcePlace::current());

// A template name handed over in the shared state becomes a file name: accepted only when
// it is 1 to 8 characters with no path separator, no ".." and no control character.
bool isPlainTemplateName(std::string_view name);

// `DataPath` + name + ".RPT" and + ".PRE".
inline std::string templateFileName(const std::string& dataPath, const std::string& name) {
    return dataPath + name + ".RPT";
}
inline std::string compiledReportFileName(const std::string& dataPath, const std::string& name) {
    return dataPath + name + ".PRE";
}

}  // namespace kv

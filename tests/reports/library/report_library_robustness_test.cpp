// Report library maintenance over damaged template and title files, in the data folder
// and on the medium: every run ends through a normal path and no template or title file
// is changed (the directory it rebuilds is its own).
#include <gtest/gtest.h>

#include <map>

#include "reports/library/report_library.h"
#include "support/harness.h"
#include "support/random_keys.h"

namespace kv {
namespace {

using testing::Harness;
using testing::TempDir;

const std::map<std::string, std::string> DamagedFiles = {
    {"NOISE.RPT", testing::randomBytes(11, 700)},
    {"EMPTY.RPT", ""},
    {"CUT.RPT", "A1\r\nB"},
    {"KV0RP01.TTL", testing::randomBytes(12, 90)},
    {"KV0RP02.TTL", "\r\n\r\n\r\n"},
    {"KV0RP03.TTL", std::string(200, 'T') + "\r\n" + std::string(50, 'N') + "\r\n-32768\r\n"},
    {"KV0RP04.TTL", "Title\r\nKV0RP04\r\n99999999999999999999\r\n"},
    {"KV0RP05.TTL", "Title only"},
    {"rptdir", testing::randomBytes(13, 123)},
};

void writeAll(const TempDir& dir) {
    for (const auto& [name, bytes] : DamagedFiles) dir.write(name, bytes);
}

void expectUnchanged(const TempDir& dir, const std::string& where) {
    for (const auto& [name, bytes] : DamagedFiles) {
        if (name != "rptdir") {
            EXPECT_EQ(dir.read(name), bytes) << where << " " << name;
        }
    }
}

TEST(ReportLibraryRobustness, DamagedFilesAndRandomKeysEndNormally) {
    for (float request : {0.0f, 1.0f, 2.0f, 3.0f})
        for (std::uint32_t seed : {0u, 1u, 2u, 3u}) {
            Harness h;
            TempDir medium;
            h.ctx.state.RequestCode = request;
            writeAll(h.dir);
            writeAll(medium);
            std::string keys = seed == 0 ? "<Enter><Enter><F1>" : testing::randomKeys(seed, 40);
            h.type(keys);
            ReportLibrary library(medium.path());
            std::optional<std::string> next;
            EXPECT_NO_THROW(next = h.run(library)) << request << " / " << keys;
            EXPECT_TRUE(next == "kv0000" || next == "KV0000" || next == "<script exhausted>")
                << request << " / " << keys << ": " << next.value_or("nothing");
            expectUnchanged(medium, "medium");
            if (request == 0) expectUnchanged(h.dir, "data");
        }
}

}  // namespace
}  // namespace kv

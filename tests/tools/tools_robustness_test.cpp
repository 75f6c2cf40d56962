// The export tool over store files of noise, cut short or full of the largest numbers the
// format holds: it exports or says what it cannot read, never dies of a signal, and never
// changes a file it reads.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/random_keys.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

const char* const StoreFileNames[] = {"KVDINVT.1", "KVDBRECP.1", "KVDSRECP.1", "KVDRECP.1", "KVDITEM.1",
                                      "KVDFIN.1",  "KVDHOUR.1",  "KVDEMP.1",   "KVDAYSTK.1", "kvdmisc.1",
                                      "KVDPOS.1",  "kvdpaydt.1", "KVDDFINA.1"};

// Runs a command; returns its exit status, or -1 when it was ended by a signal.
int exitStatus(const std::string& command) {
    FILE* pipe = ::popen((command + " >/dev/null 2>&1").c_str(), "r");
    if (!pipe) return -1;
    int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string tool(const char* name) { return std::string(KV_BUILD_DIR) + "/tools/" + name; }

TEST(ToolsRobustness, ExportAndCheckOverDamagedFilesEndWithAStatusAndChangeNothing) {
    const struct {
        const char* what;
        std::string (*bytes)(std::uint32_t seed);
    } damages[] = {
        {"noise", [](std::uint32_t seed) { return testing::randomBytes(seed, 1000 + seed); }},
        {"a few bytes", [](std::uint32_t seed) { return testing::randomBytes(seed, seed % 7 + 1); }},
        {"largest singles", [](std::uint32_t) {
             std::string s;
             for (int i = 0; i < 300; ++i) s += "\xFF\xFF\x7F\xFF";
             return s;
         }},
        {"all 0xFF", [](std::uint32_t) { return std::string(1201, '\xFF'); }},
    };
    for (const auto& d : damages) {
        testing::TempDir dir;
        std::uint32_t seed = 1;
        for (const char* name : StoreFileNames) dir.write(name, d.bytes(seed++));
        for (const char* name : StoreFileNames) {
            std::string before = dir.read(name);
            int status = exitStatus(tool("kvexport") + " " + dir.file(name));
            EXPECT_TRUE(status == 0 || status == 1) << d.what << " " << name << ": " << status;
            EXPECT_EQ(dir.read(name), before) << d.what << " " << name;
        }
        int checked = exitStatus(tool("kvexport") + " check " + dir.path() + " 1");
        EXPECT_TRUE(checked == 0 || checked == 1) << d.what << ": " << checked;
        seed = 1;
        for (const char* name : StoreFileNames) EXPECT_EQ(dir.read(name), d.bytes(seed++)) << d.what << " " << name;
    }
}

}  // namespace
}  // namespace kv

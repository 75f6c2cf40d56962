// Build step: writes the field description files delivered with the suite (kvdfinv,
// kvdfpay, kvdfsls, kvdfhr) into the folder given, from the field table.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "store/field_description.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kvfielddesc FOLDER\n");
        return 2;
    }
    try {
        std::filesystem::path folder(argv[1]);
        std::filesystem::create_directories(folder);
        for (int code = 1; code <= 4; ++code) {
            std::filesystem::path path = folder / std::string(kv::fieldDescriptionFileFor(code));
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << kv::fieldDescriptionFileContent(code);
            if (!out.flush()) {
                std::fprintf(stderr, "kvfielddesc: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kvfielddesc: %s\n", e.what());
        return 1;
    }
    return 0;
}

// The baseline of the hand-over benchmark: a trivial program that reads the block file
// named by KV_STATE, says "READ" and ends. It also stands in for the main menu at the
// end of a measured hand-over, so that the chain stops there.
#include <cstdio>
#include <cstdlib>

int main() {
    const char* path = std::getenv("KV_STATE");
    if (!path) return 1;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return 1;
    char buf[4096];
    std::size_t total = 0, n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) total += n;
    std::fclose(f);
    std::printf("READ %zu\n", total);
    std::fflush(stdout);
    return 0;
}

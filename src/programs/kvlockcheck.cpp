// kvlockcheck FILE: a check of a lock kept across a program start, for the tests. Exits 0
// when the program that started it handed over the lock of FILE and it still holds it
// (a second opening of FILE cannot lock it), 1 when no lock was handed over, 2 when one was
// but it does not hold. Not installed.
#include <cstdio>

#include "platform/file_lock.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kvlockcheck FILE\n");
        return 3;
    }
    std::unique_ptr<kv::FileLock> handed = kv::inheritedFileLock(argv[1]);
    if (!handed) return 1;
    return kv::lockFileAt(argv[1], kv::LockKind::Exclusive, kv::LockWait::No) ? 2 : 0;
}

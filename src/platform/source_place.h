// A place in the program's source: the file and line of a call, taken where the call is
// written. Used as a default argument (`SourcePlace where = SourcePlace::current()`) it
// names the caller's line, as the error handler's LINE number must. Built on the
// compiler's own line and file builtins, which GCC and clang both evaluate at the call
// site whatever their standard library.
#pragma once

namespace kv {

struct SourcePlace {
    int line = 0;
    const char* file = "";

    static constexpr SourcePlace current(int line = __builtin_LINE(), const char* file = __builtin_FILE()) {
        return SourcePlace{line, file};
    }
};

}  // namespace kv

// What every program of the suite shares: the start-up sequence (version poll, the
// started-within-the-suite check, the error handler), the exit sequence with its "-WAIT-"
// box, and the request dispatch of the maintenance programs.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/context.h"

namespace kv {

class Program {
public:
    virtual ~Program() = default;
    virtual ProgramIdentity identity() const = 0;
    // The program's own work, after the start-up sequence. It ends by starting the next
    // program (Context::startProgram) or by returning (which ends the program too).
    virtual void run(Context& ctx) = 0;
    // Whether the start-up sequence runs before `run`. The version poll program, which
    // reads what that sequence leaves in the block, does without it.
    virtual bool runsStartUpSequence() const { return true; }
};

// Runs `program` in `ctx`: start-up sequence (unless the program does without it), its
// work, the error handler on a run-time failure. Returns the program to start next, or nothing when the program just ends.
// A printout the program left open (printed, never ended) is ended before it returns.
std::optional<std::string> runProgram(Context& ctx, Program& program);

// `EXIT`: the blinking "-WAIT-" box on row 25, then start of `KV0000`. Never returns.
[[noreturn]] void exitToMenu(Context& ctx);

// Request dispatch: runs function `RequestCode` (1..3) of a maintenance program once,
// with `RequestCode` set to 999, then leaves through the exit sequence.
[[noreturn]] void dispatchRequest(Context& ctx, const std::function<void(int function)>& runFunction);

// The programs one binary holds, by name (case ignored): a fresh program of that name, or
// nullptr when the binary holds none.
using ProgramsByName = std::function<std::unique_ptr<Program>(const std::string& name)>;

}  // namespace kv

// The production launcher: a program start replaces the running process with the next
// program. The block and the screen are saved first (by the caller's `save`), the
// terminal is readied for the hand-over, then `ProgramPath` + name, found in that folder
// without regard to case, is exec'd with the block file's path in KV_STATE.
#pragma once

#include <functional>
#include <string>

#include "platform/file_system.h"
#include "platform/launcher.h"

namespace kv {

// What the console does around the exec: `prepare` just before it (flush, leave the
// terminal as it is), `cancel` when it failed and the program carries on.
struct HandOverHooks {
    std::function<void()> prepare;
    std::function<void()> cancel;
};

class ExecLauncher : public Launcher {
public:
    using SaveHandOver = std::function<void(const SharedState&, const ScreenGrid&)>;

    // `statePath` is put into KV_STATE for the next program; `save` writes the block and
    // the screen there (raising RunError when it cannot).
    ExecLauncher(FileSystem& files, std::string statePath, SaveHandOver save, HandOverHooks hooks = {});

    // Never returns on success. A missing program, or an exec that fails, raises
    // RunError 53 after the console's `cancel`.
    void start(const std::string& programPath, const std::string& name, const SharedState& state,
               const ScreenGrid& screen) override;

    // What every start hands over: the block and the screen saved, KV_STATE set. A program
    // run next in this same process is handed over so too, and starts from these files as
    // a new process would.
    void saveHandOver(const SharedState& state, const ScreenGrid& screen);

    // The file that `programPath` + `name` names, found without regard to case.
    std::string programFile(const std::string& programPath, const std::string& name) const;

private:
    FileSystem& files_;
    std::string statePath_;
    SaveHandOver save_;
    HandOverHooks hooks_;
};

// The environment variable that carries the block file's path from program to program.
inline constexpr const char* StateVariable = "KV_STATE";

}  // namespace kv

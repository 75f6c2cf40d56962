/*
 * Starts the next program in place of this one, passing it no arguments: the state travels through
 * the saved files and the environment. The order matters: the program file is checked before
 * anything is saved, and saving comes before the prepare hook, so an error in either leaves the
 * terminal untouched by the hooks.
 */
#include "platform/exec_launcher.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/process.h"
#include "platform/run_error.h"

namespace kv {

ExecLauncher::ExecLauncher(FileSystem& files, std::string statePath, SaveHandOver save, HandOverHooks hooks)
    : files_(files), statePath_(std::move(statePath)), save_(std::move(save)), hooks_(std::move(hooks)) {}

std::string ExecLauncher::programFile(const std::string& programPath, const std::string& name) const {
    return files_.resolve(programPath + name);
}

void ExecLauncher::saveHandOver(const SharedState& state, const ScreenGrid& screen) {
    if (save_) save_(state, screen);
    setEnvironmentValue(StateVariable, statePath_);
}

void ExecLauncher::start(const std::string& programPath, const std::string& name, const SharedState& state,
                         const ScreenGrid& screen) {
    std::string path = programFile(programPath, name);
    // A slash in the name is refused, so a name cannot lead out of `programPath`.
    if (name.empty() || name.find('/') != std::string::npos || !isProgramFile(path))
        throw RunError(failure::FileNotFound, "program not found: " + programPath + name);
    saveHandOver(state, screen);
    if (hooks_.prepare) hooks_.prepare();
    char* argv[] = {path.data(), nullptr};
    ::execv(path.c_str(), argv);
    // Copied before the cancel hook runs, since calls made there may overwrite errno.
    int err = errno;
    if (hooks_.cancel) hooks_.cancel();
    throw RunError(failure::FileNotFound, "cannot start " + path + ": " + std::strerror(err));
}

}  // namespace kv

// What a program of the suite needs to know about its own process: the environment, the
// folder its binary lies in, and running another program as a child (the launcher's
// version poll of every program).
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace kv {

// The value of an environment variable; nothing when it is not set.
std::optional<std::string> environmentValue(const char* name);
// Sets an environment variable for this process and the programs it starts.
void setEnvironmentValue(const char* name, const std::string& value);

// The name of the user running this program: from the local user table, else $USER,
// else "uid N".
std::string userName();
// The terminal this program runs on, as "/dev/pts/3" ("?" when it has none).
std::string terminalName();
// This process's id.
long currentProcessId();
// True when a process with this id exists (whoever it belongs to).
bool processExists(long pid);

// The folder of the running binary (symbolic links followed), ending in "/"; "" when the
// system cannot tell.
std::string runningProgramFolder();

// The file of the running binary as the system names it: the name it was started by when
// that is a hard link, symbolic links followed; "" when the system cannot tell.
std::string runningProgramFile();
// True when `path` (symbolic links followed) is the very file this process runs.
bool isRunningProgramFile(const std::string& path);
// Notes where this process's command line lies (the arguments main was given), so that
// nameThisProcess can write over it.
void noteCommandLine(int argc, char** argv);
// Gives this process the names an exec of the file at `path` (with no arguments) would
// give it, so that a program run next in this same process shows as itself: the name
// `ps`, `top` and `pgrep` show (the file's name, its first 15 characters) and the command
// line of `ps -f` and `pgrep -f`, as far as it fits in the room of the noted one (the
// programs of one folder have names of the same length or shorter).
void nameThisProcess(const std::string& path);
// The last part of `path`, after its last "/".
std::string lastPathPart(const std::string& path);

// The current working folder, ending in "/"; "" when it cannot be told.
std::string currentFolder();

// True when `path` is a regular file this user may run.
bool isProgramFile(const std::string& path);

struct ChildOutcome {
    bool started = false;   // the program could be run at all
    bool finished = false;  // it ended within the time allowed (else it was stopped)
    int exitStatus = -1;    // its exit status when it ended normally
};

// Runs `path` as a child with the environment variable `name` set to `value`, standard
// input and output on /dev/null, and waits up to `limit` for it; a child still running
// then is killed.
ChildOutcome runChildAndWait(const std::string& path, const char* name, const std::string& value,
                             std::chrono::milliseconds limit);

}  // namespace kv

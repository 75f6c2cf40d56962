// The ways a program of the suite can be ended or stopped from outside: every signal
// that ends a process and can be caught, the faults that end it, and the stop keys. On
// each, the terminal is given back to the shell (its modes, the normal screen, the
// cursor) and the session folder is removed, so that nothing is left behind but what a
// kill -9 leaves. A stop (Ctrl-Z, SIGTSTP) gives the terminal back, stops, and on the
// shell's `fg` takes the terminal again; the console then repaints the whole screen.
//
// A handler has no context to reach, so what it needs lives here, prepared in advance,
// and every handler uses async-signal-safe calls only.
#pragma once

#include <termios.h>

#include <string>
#include <string_view>

namespace kv {

// Installs the handlers (once; later calls do nothing). A signal the process was told to
// ignore stays ignored. The handlers stay until the program ends or starts the next one.
void installEndingSignalHandlers();

// What gives the terminal back: `reset` (the bytes that reset the screen) written to
// `fd`, then the shell's modes (when given) set on it. `resume` and `programModes` take
// the terminal again after a stop. Arms the terminal part of the handlers.
void armTerminalRestore(int fd, std::string_view reset, const termios* shellModes, std::string_view resume,
                        const termios& programModes);
// The terminal is no longer this program's (given back, or handed over): forget it.
void disarmTerminalRestore();
// Gives the terminal back now (once), as a handler would. Async-signal-safe.
void restoreTerminalNow();

// The session folder removed, with the files in it, when a signal ends the program or
// the program exits. Empty: none.
void removeFolderOnEnding(const std::string& folder);
// The folder goes on to the next program: keep it.
void keepFolderOnEnding();

// Stops the program as Ctrl-Z does in the shell, when the shell has job control (else
// nothing happens). Returns once the program runs again.
void stopLikeCtrlZ();
// True, once, after the program was stopped and has been continued since the last call:
// the terminal shows the shell's screen, and the whole grid needs drawing again.
bool takeResumed();

// Removes the files of `folder` (not the folders inside) and the folder itself. Uses
// async-signal-safe calls only. Returns false when the folder is still there.
bool removeFolderAndFiles(const char* folder);

}  // namespace kv

// The block file of a terminal session and the screen file beside it: how the shared
// state block and the screen travel from one program to the next. The first program of
// a session (the launcher) makes a private folder; its block file's path travels in
// KV_STATE. A block that is missing, unreadable, foreign or damaged reads as nothing,
// which the programs treat as an empty block.
#pragma once

#include <optional>
#include <string>

#include "common/shared_state.h"
#include "platform/screen_grid.h"

namespace kv {

class StateFile {
public:
    // The block file at `blockPath`; the screen file is "screen" in the same folder.
    explicit StateFile(std::string blockPath);

    // The session named by KV_STATE, if the variable is set.
    static std::optional<StateFile> fromEnvironment();
    // A new session: a new private folder under the session folder (see
    // sessionParentFolder) with no block yet. Raises RunError when it cannot be made.
    static StateFile createSession();
    static StateFile createSession(const std::string& parentFolder);

    const std::string& blockPath() const { return blockPath_; }
    std::string folder() const;
    std::string screenPath() const { return folder() + "screen"; }

    // The block, or nothing when it is missing, unreadable, not private or damaged.
    std::optional<SharedState> readBlock() const;
    // The screen the previous program left, or nothing.
    std::optional<ScreenGrid> readScreen() const;

    // Writes the block, and the screen when one is given (else removes a stale one).
    // Each file is replaced whole. Raises RunError when it cannot be written.
    void save(const SharedState& state, const ScreenGrid* screen) const;

    // Ends the session: removes the block, the screen and the folder when it is a
    // session folder this suite made ("kv-" folders); other files are left alone.
    void endSession() const;
    // True when the block lies in a session folder this suite made ("kv-" folders),
    // which goes when the session ends, however it ends.
    bool inSessionFolder() const;

    // Removes the session folders under `parentFolder` whose suite has died without
    // cleaning up: folders of this user whose owner file names a process that no longer
    // exists. A folder without an owner file, or whose owner still runs, stays.
    static void removeAbandonedSessions(const std::string& parentFolder);

private:
    std::string blockPath_;
};

}  // namespace kv

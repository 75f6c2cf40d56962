// Private files of a terminal session: a folder only its user can enter (mode 0700) and
// files only that user can read (mode 0600), written whole or not at all. The shared
// state block and the screen travel between programs in such files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The folder new session folders go into: $XDG_RUNTIME_DIR when it is a usable folder,
// else $TMPDIR, else /tmp. Ends in "/".
std::string sessionParentFolder();

// Makes a new, uniquely named private folder `parent` + `prefix` + six random characters.
// Returns its path ending in "/", or raises RunError.
std::string makePrivateFolder(const std::string& parent, const std::string& prefix);

// Replaces `path` with `bytes`: written to a private temporary file beside it, then
// renamed over it, so a reader sees the old content or the new one, never a part.
// Raises RunError on failure.
void writePrivateFile(const std::string& path, std::string_view bytes);

// The content of `path` when it is a regular file owned by this user that no one else
// can write, of at most `maxSize` bytes; nothing otherwise (missing, unreadable, foreign).
std::optional<std::string> readPrivateFile(const std::string& path, std::size_t maxSize);

// The names of the folders in `parent` whose name starts with `prefix` and that are this
// user's own private folders (mode 0700, not links), sorted.
std::vector<std::string> privateFolders(const std::string& parent, const std::string& prefix);

// Removes a file; a missing one is not an error, and nothing is reported.
void removeFileQuietly(const std::string& path);
// Removes an empty folder; a missing or non-empty one is left as it is.
void removeFolderQuietly(const std::string& path);

}  // namespace kv

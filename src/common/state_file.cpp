#include "common/state_file.h"

#include <charconv>

#include "platform/ending_signals.h"
#include "platform/exec_launcher.h"
#include "platform/private_files.h"
#include "platform/process.h"

namespace kv {
namespace {

constexpr const char* SessionPrefix = "kv-";
constexpr const char* BlockName = "state";
// The process that made the session folder, in decimal: every program of the session
// runs in it, since each starts the next in its own place.
constexpr const char* OwnerName = "owner";
// A block is a few hundred bytes; anything much larger is not one.
constexpr std::size_t MaxBlockSize = 1 << 20;
constexpr std::size_t ScreenSize = ScreenRows * ScreenColumns * 2;

}  // namespace

StateFile::StateFile(std::string blockPath) : blockPath_(std::move(blockPath)) {}

std::optional<StateFile> StateFile::fromEnvironment() {
    auto path = environmentValue(StateVariable);
    if (!path || path->empty()) return std::nullopt;
    return StateFile(*path);
}

StateFile StateFile::createSession() { return createSession(sessionParentFolder()); }

StateFile StateFile::createSession(const std::string& parentFolder) {
    std::string folder = makePrivateFolder(parentFolder, SessionPrefix);
    writePrivateFile(folder + OwnerName, std::to_string(currentProcessId()));
    return StateFile(folder + BlockName);
}

bool StateFile::inSessionFolder() const {
    std::string dir = folder();
    std::string dirName = lastPathPart(dir.empty() ? dir : dir.substr(0, dir.size() - 1));
    return lastPathPart(blockPath_) == BlockName && dirName.rfind(SessionPrefix, 0) == 0;
}

void StateFile::removeAbandonedSessions(const std::string& parentFolder) {
    for (const std::string& name : privateFolders(parentFolder, SessionPrefix)) {
        std::string folder = parentFolder + name + "/";
        auto owner = readPrivateFile(folder + OwnerName, 32);
        if (!owner) continue;
        long pid = 0;
        auto [end, ec] = std::from_chars(owner->data(), owner->data() + owner->size(), pid);
        if (ec != std::errc() || end != owner->data() + owner->size() || pid <= 0) continue;
        if (processExists(pid)) continue;
        removeFolderAndFiles(folder.c_str());
    }
}

std::string StateFile::folder() const {
    auto slash = blockPath_.find_last_of('/');
    return slash == std::string::npos ? std::string() : blockPath_.substr(0, slash + 1);
}

std::optional<SharedState> StateFile::readBlock() const {
    auto text = readPrivateFile(blockPath_, MaxBlockSize);
    if (!text) return std::nullopt;
    return decodeSharedState(*text);
}

std::optional<ScreenGrid> StateFile::readScreen() const {
    auto bytes = readPrivateFile(screenPath(), ScreenSize);
    ScreenGrid grid;
    if (!bytes || !grid.fromBytes(*bytes)) return std::nullopt;
    return grid;
}

void StateFile::save(const SharedState& state, const ScreenGrid* screen) const {
    if (screen) writePrivateFile(screenPath(), screen->toBytes());
    else removeFileQuietly(screenPath());
    writePrivateFile(blockPath_, encodeSharedState(state));
}

void StateFile::endSession() const {
    if (!inSessionFolder()) return;
    // Only a session folder as the suite makes them (this user's, private) and only the
    // user's own files in it: a path in the environment may name anyone's folder.
    std::string dir = folder();
    if (!isPrivateFolder(dir)) return;
    removeOwnFileQuietly(blockPath_);
    removeOwnFileQuietly(screenPath());
    removeOwnFileQuietly(dir + OwnerName);
    removeFolderQuietly(dir);
}

}  // namespace kv

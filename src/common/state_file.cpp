#include "common/state_file.h"

#include "platform/exec_launcher.h"
#include "platform/private_files.h"
#include "platform/process.h"

namespace kv {
namespace {

constexpr const char* SessionPrefix = "kv-";
constexpr const char* BlockName = "state";
// A block is a few hundred bytes; anything much larger is not one.
constexpr std::size_t MaxBlockSize = 1 << 20;
constexpr std::size_t ScreenSize = ScreenRows * ScreenColumns * 2;

std::string baseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

StateFile::StateFile(std::string blockPath) : blockPath_(std::move(blockPath)) {}

std::optional<StateFile> StateFile::fromEnvironment() {
    auto path = environmentValue(StateVariable);
    if (!path || path->empty()) return std::nullopt;
    return StateFile(*path);
}

StateFile StateFile::createSession() { return createSession(sessionParentFolder()); }

StateFile StateFile::createSession(const std::string& parentFolder) {
    return StateFile(makePrivateFolder(parentFolder, SessionPrefix) + BlockName);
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
    std::string dir = folder();
    std::string dirName = baseName(dir.empty() ? dir : dir.substr(0, dir.size() - 1));
    if (baseName(blockPath_) != BlockName || dirName.rfind(SessionPrefix, 0) != 0) return;
    // Only a session folder as the suite makes them (this user's, private) and only the
    // user's own files in it: a path in the environment may name anyone's folder.
    if (!isPrivateFolder(dir)) return;
    removeOwnFileQuietly(blockPath_);
    removeOwnFileQuietly(screenPath());
    removeFolderQuietly(dir);
}

}  // namespace kv

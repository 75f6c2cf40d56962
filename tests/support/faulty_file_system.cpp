#include "support/faulty_file_system.h"

#include <algorithm>

#include "platform/run_error.h"

namespace kv::testing {
namespace {

class FaultyFile : public File {
public:
    FaultyFile(FaultyFileSystem& owner, std::unique_ptr<File> real) : owner_(owner), real_(std::move(real)) {}

    std::uint64_t size() const override { return real_->size(); }
    std::string readAt(std::uint64_t offset, std::size_t count) const override {
        return real_->readAt(offset, count);
    }
    void writeAt(std::uint64_t offset, std::string_view bytes) override {
        std::size_t allowed = owner_.beforeWrite(*real_, bytes.size());
        real_->writeAt(offset, bytes.substr(0, allowed));
        if (allowed < bytes.size()) owner_.diskFull();
    }
    void append(std::string_view bytes) override { writeAt(real_->size(), bytes); }
    void truncate(std::uint64_t length) override { real_->truncate(length); }
    void sync() override { real_->sync(); }

private:
    FaultyFileSystem& owner_;
    std::unique_ptr<File> real_;
};

}  // namespace

void FaultyFileSystem::heal() {
    refuse_.reset();
    capacity_.reset();
    truncation_.reset();
}

std::unique_ptr<File> FaultyFileSystem::open(const std::string& path, OpenMode mode) {
    return std::make_unique<FaultyFile>(*this, real_.open(path, mode));
}

std::size_t FaultyFileSystem::beforeWrite(File& file, std::size_t size) {
    ++writes_;
    if (refuse_ && refuse_->n == writes_) {
        throw RunError(refuse_->code, "write " + std::to_string(writes_) + " refused");
    }
    if (truncation_ && truncation_->n == writes_) file.truncate(std::min(truncation_->length, file.size()));
    if (!capacity_) return size;
    std::size_t allowed = static_cast<std::size_t>(std::min<std::uint64_t>(*capacity_, size));
    *capacity_ -= allowed;
    return allowed;
}

void FaultyFileSystem::diskFull() { throw RunError(failure::DiskFull, "disk full"); }

void FaultyFileSystem::replaceContent(const std::string& path, std::string_view bytes) {
    // Written beside the file through the faults, then renamed over it by the real system,
    // so a failing write leaves the old content in place.
    std::string temp = real_.resolve(path) + ".new~";
    try {
        auto f = open(temp, OpenMode::Create);
        f->writeAt(0, bytes);
        f->sync();
    } catch (...) {
        real_.remove(temp);
        throw;
    }
    real_.replaceContent(path, real_.readAll(temp));
    real_.remove(temp);
}

}  // namespace kv::testing

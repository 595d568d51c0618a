#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~Descriptor() {
        const int reason = errno;
        if (isOpen()) ::close(number_);
        errno = reason;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }

private:
    int number_;
};

bool writeAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) return false;
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.number(), bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return ::fsync(file.number()) == 0;
}

bool reportFailure(const std::filesystem::path& path, int reason) {
    logNotice(formatted("Cannot write %s: %s", path.c_str(), std::strerror(reason)));
    return false;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    // A pipe in the file's place would block the open for ever.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status = {};
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return std::nullopt;
    }

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = ::read(file.number(), &bytes[filled], bytes.size() - filled);
        if (count > 0) filled += static_cast<std::size_t>(count);
        if (count == 0) bytes.resize(filled);
        if (count < 0 && errno != EINTR) return std::nullopt;
    }
    return bytes;
}

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folderPath = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(folderPath, error);
    if (error) return reportFailure(path, error.value());

    // The draft has a fixed name, so that the next write sweeps up what a killed one left. The lock keeps
    // two running copies of the game out of each other's draft.
    const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
    if (folder.isOpen()) ::flock(folder.number(), LOCK_EX);
    const std::string draft = path.string() + ".new";
    if (!writeAndSync(draft, bytes) || ::rename(draft.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        ::unlink(draft.c_str());
        return reportFailure(path, reason);
    }

    // Helps the rename outlast a power cut. Not every file system can, and the new file is in place anyway.
    if (folder.isOpen()) ::fsync(folder.number());
    return true;
}

}  // namespace engine

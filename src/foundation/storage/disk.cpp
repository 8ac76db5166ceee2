#include "foundation/storage/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/platform/unfinished_file.h"

namespace dz::disk {
namespace {

constexpr mode_t NEW_FILE_MODE = 0666;  // Narrowed by the user's umask.

/// An open file. Streams will not do here: they cannot flush to the disk.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, NEW_FILE_MODE)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(number_);
    }

    bool isOpen() const { return number_ >= 0; }
    bool flush() const { return isOpen() && ::fsync(number_) == 0; }

    std::optional<std::string> readAll() const {
        struct stat status;
        if (!isOpen() || ::fstat(number_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t count = ::read(number_, bytes.data() + done, bytes.size() - done);
            if (count > 0) {
                done += static_cast<std::size_t>(count);
            } else if (count == 0 || errno != EINTR) {
                return std::nullopt;
            }
        }
        return bytes;
    }

    bool writeAll(std::string_view bytes) const {
        while (isOpen() && !bytes.empty()) {
            const ssize_t count = ::write(number_, bytes.data(), bytes.size());
            if (count > 0) {
                bytes.remove_prefix(static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                return false;
            }
        }
        return flush();
    }

private:
    int number_;
};

}  // namespace

std::optional<std::string> read(const std::filesystem::path& file) {
    // Only a regular file is opened: opening a pipe waits for someone to write to it, and a device may have no end or
    // do something on being opened. Opened without waiting all the same, since a pipe may take the file's place
    // between the look and the open; what was opened is looked at again before it is read.
    struct stat status;
    if (::stat(file.c_str(), &status) != 0) return std::nullopt;
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return std::nullopt;
    }
    return Descriptor(file, O_RDONLY | O_NONBLOCK).readAll();
}

bool write(const std::filesystem::path& file, std::string_view bytes) {
    return Descriptor(file, O_WRONLY | O_CREAT | O_TRUNC).writeAll(bytes);
}

bool append(const std::filesystem::path& file, std::string_view bytes) {
    return Descriptor(file, O_WRONLY | O_CREAT | O_APPEND).writeAll(bytes);
}

std::filesystem::path temporaryFor(const std::filesystem::path& file) {
    return unfinishedFileOf(file);
}

bool replace(const std::filesystem::path& file, std::string_view bytes) {
    if (file.empty()) return false;
    const std::filesystem::path temporary = temporaryFor(file);
    if (!write(temporary, bytes) || read(temporary) != bytes || std::rename(temporary.c_str(), file.c_str()) != 0) {
        const int cause = errno;
        ::unlink(temporary.c_str());
        errno = cause;
        return false;
    }
    // Makes the rename itself outlast a power cut. Some file systems refuse, and the file is whole either way.
    Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).flush();
    return true;
}

std::string lastError(const std::filesystem::path& file) {
    const int cause = errno;
    return file.string() + ": " + std::generic_category().message(cause);
}

}  // namespace dz::disk

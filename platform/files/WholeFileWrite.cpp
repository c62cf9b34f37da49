/*
 * Replaces a file's content or reports why it could not. The kind of the target decides the route:
 * a folder is refused, an existing device or pipe is opened and written directly, and a regular or
 * absent file goes through a temporary. That temporary takes over the name only after its mode,
 * its bytes and its close have all succeeded.
 */
#include "platform/files/WholeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {
namespace {

std::string Reason(int number) { return std::strerror(number); }

// Writes every byte to an open descriptor and closes it: the errno of the first failure, or 0.
int WriteAndClose(int descriptor, std::string_view bytes) {
    int failure = 0;
    size_t written = 0;
    while (failure == 0 && written < bytes.size()) {
        const ssize_t n = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        // Interrupted before any byte went out: try again from the same offset.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero return sets no errno, so it is reported as a full disk, which also ends the
            // loop.
            failure = n < 0 ? errno : ENOSPC;
        } else {
            written += static_cast<size_t>(n);
        }
    }
    // A close can report a deferred write error (network and some local file systems).
    if (::close(descriptor) != 0 && failure == 0) failure = errno;
    return failure;
}

}  // namespace

bool WriteWholeFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    const std::string name = file.string();
    if (name.empty()) {
        error = "no file name given";
        return false;
    }
    std::error_code status;
    const auto kind = std::filesystem::status(file, status).type();
    if (kind == std::filesystem::file_type::directory) {
        error = "cannot write " + name + ": it is a folder";
        return false;
    }
    if (kind != std::filesystem::file_type::not_found && kind != std::filesystem::file_type::regular) {
        const int descriptor = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor < 0) {
            error = "cannot write " + name + ": " + Reason(errno);
            return false;
        }
        if (const int failure = WriteAndClose(descriptor, bytes)) {
            error = "cannot write " + name + ": " + Reason(failure);
            return false;
        }
        return true;
    }
    // The suffix is added to the full name, which keeps the temporary in the target's folder,
    // since rename cannot cross file systems.
    std::string temporary = name + ".partial-XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        error = "cannot write " + name + ": " + Reason(errno);
        return false;
    }
    // mkstemp makes the file private; give it the mode the old file had, or a new file's usual one.
    struct stat old {};
    mode_t mode = 0;
    if (::stat(name.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is put back at once; a mask of 022 gives
        // a new file 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int failure = ::fchmod(descriptor, mode) == 0 ? 0 : errno;
    if (failure != 0) {
        ::close(descriptor);
    } else {
        failure = WriteAndClose(descriptor, bytes);
    }
    if (failure == 0 && ::rename(temporary.c_str(), name.c_str()) != 0) failure = errno;
    // Whichever step failed, the descriptor is closed by now and only the temporary has to go.
    if (failure != 0) {
        ::unlink(temporary.c_str());
        error = "cannot write " + name + ": " + Reason(failure);
        return false;
    }
    return true;
}

}  // namespace platform

#include "files/SafeFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rakso8 {

namespace {

constexpr int kMaxLinkSteps = 40;  // as the kernel's own limit for a path

std::string Directory(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// Where `path` ends after following its links one by one; a name that does
/// not exist ends the walk. Empty when the links never end.
std::string FollowLinks(std::string path) {
    for (int step = 0; step < kMaxLinkSteps; ++step) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0) return path;
        target.resize(static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : Directory(path) + "/" + target;
    }
    return {};
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

/// Refusal of the already resolved target `real`, which need not exist.
FileReason TargetRefusal(const std::string& real, const std::vector<std::string>& inputs) {
    if (real.empty()) return "linkit muodostavat silmukan eivätkä johda tiedostoon";
    struct stat target {};
    if (::stat(real.c_str(), &target) != 0) return std::nullopt;  // a new file
    if (S_ISDIR(target.st_mode)) return SystemReason(EISDIR);
    if (!S_ISREG(target.st_mode)) return "ei ole tavallinen tiedosto";
    for (const std::string& input : inputs) {
        struct stat source {};
        if (::stat(input.c_str(), &source) == 0 && SameFile(source, target))
            return "on sama tiedosto kuin luettava projekti " + input;
    }
    return std::nullopt;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

/// Gives the temporary file the old file's permissions and owner, or a new
/// file's permissions. Setting the owner fails harmlessly for a writer who
/// may not give files away; the file is then the writer's, as any new one.
bool TakeOverAttributes(int fd, const std::string& real) {
    struct stat old {};
    if (::stat(real.c_str(), &old) != 0) return ::fchmod(fd, NewFileMode()) == 0;
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
        (void)!::fchown(fd, old.st_uid, old.st_gid);
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

/// Writes the temporary file in full; errno tells why when it fails.
bool FillTemporary(int fd, std::string_view bytes, const std::string& real) {
    if (const int error = WriteAll(fd, bytes)) {
        errno = error;
        return false;
    }
    return TakeOverAttributes(fd, real) && ::fsync(fd) == 0;
}

}  // namespace

std::string SystemReason(int error) { return std::strerror(error); }

std::string NotSavedMessage(const std::string& path, const std::string& reason) {
    return "Tiedostoa ei voitu tallentaa: " + path + ": " + reason;
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

FileReason OutputRefusal(const std::string& path, const std::vector<std::string>& inputs) {
    return TargetRefusal(FollowLinks(path), inputs);
}

FileReason ReadRegularFile(const std::string& path, std::string& bytes, long maxBytes) {
    // Without O_NONBLOCK, opening a FIFO would block until someone writes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return SystemReason(errno);
    struct stat info {};
    FileReason reason;
    if (::fstat(fd, &info) != 0)
        reason = SystemReason(errno);
    else if (!S_ISREG(info.st_mode))
        reason = "ei ole tavallinen tiedosto";
    else if (info.st_size > maxBytes)
        reason = "tiedosto on liian suuri projektitiedostoksi";
    bytes.clear();
    char buffer[8192];
    while (!reason) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) reason = SystemReason(errno);
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (static_cast<long>(bytes.size()) > maxBytes) reason = "tiedosto on liian suuri projektitiedostoksi";
    }
    ::close(fd);
    return reason;
}

FileReason ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string real = FollowLinks(path);
    if (FileReason refusal = TargetRefusal(real, {})) return refusal;
    // Renaming would replace a file that may not be written (one marked
    // read-only); opening it for writing in place would have been refused.
    if (::access(real.c_str(), F_OK) == 0 && ::access(real.c_str(), W_OK) != 0) return SystemReason(errno);

    // Beside the target, so that the rename stays within one file system;
    // mkstemp creates the name exclusively and never through a link.
    std::string temporary = Directory(real) + "/." + FileName(real) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return SystemReason(errno);
    const bool filled = FillTemporary(fd, bytes, real);
    int error = errno;
    const bool closed = ::close(fd) == 0;
    if (filled && !closed) error = errno;
    if (filled && closed && ::rename(temporary.c_str(), real.c_str()) == 0) {
        // Make the rename itself durable; a failure here loses nothing.
        const int directory = ::open(Directory(real).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (directory >= 0) {
            (void)::fsync(directory);
            ::close(directory);
        }
        return std::nullopt;
    }
    if (filled && closed) error = errno;
    ::unlink(temporary.c_str());
    return SystemReason(error);
}

}  // namespace rakso8

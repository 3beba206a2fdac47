// A file written whole or not at all. The bytes go into a file of their own beside the target,
// which takes the target's place only when every byte and the flush have succeeded; until then
// the old file stays byte for byte. Only an ordinary file, or a new one, is ever written.
#include "ui/qt/output/qtwholefile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

WriteResult reasonOf(int error) {
    switch (error) {
    case ENAMETOOLONG:
        return WriteResult::NameTooLong;
    case ENOENT:
    case ENOTDIR:
        return WriteResult::NoSuchFolder;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ELOOP:
    case ETXTBSY:
        return WriteResult::NotAllowed;
    default:
        return WriteResult::Failed;
    }
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A short name, so that a target whose name is as long as the file system allows still has a
// companion beside it.
std::string companionName(const std::string& folder) {
    static std::mt19937 random{std::random_device{}()};
    char name[16];
    std::snprintf(name, sizeof name, ".zr-%08x", static_cast<unsigned>(random()));
    return (folder == "/" ? std::string() : folder) + "/" + name;
}

// Where the bytes go, or why they go nowhere.
struct Place {
    std::string path;
    bool replaces = false;
    struct stat old {};
    WriteResult refused = WriteResult::Written;
};

// Nothing but lstat and stat touch the target: opening a pipe would wait for a reader.
Place placeFor(const std::string& path) {
    Place place;
    struct stat link {};
    if (path.empty()) {
        place.refused = WriteResult::NotAllowed;
        return place;
    }
    if (lstat(path.c_str(), &link) != 0) {
        // A new file; a folder that is missing or no folder the companion finds.
        if (errno != ENOENT)
            place.refused = reasonOf(errno);
        place.path = path;
        return place;
    }
    place.path = path;
    if (S_ISLNK(link.st_mode)) {
        // The file the link leads to is written, the link stays; a link that leads nowhere
        // would put a file into some other folder without a word.
        char* resolved = realpath(path.c_str(), nullptr);
        if (!resolved) {
            place.refused =
                errno == ENAMETOOLONG ? WriteResult::NameTooLong : WriteResult::NotAllowed;
            return place;
        }
        place.path = resolved;
        std::free(resolved);
        if (stat(place.path.c_str(), &link) != 0) {
            place.refused = reasonOf(errno);
            return place;
        }
    }
    if (!S_ISREG(link.st_mode) || access(place.path.c_str(), W_OK) != 0) {
        place.refused = WriteResult::NotAllowed;
        return place;
    }
    place.replaces = true;
    place.old = link;
    return place;
}

WriteResult writeAll(int fd, const std::string& bytes) {
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = write(fd, next, std::min<std::size_t>(left, 1 << 20));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return reasonOf(errno);
        }
        if (written == 0)
            return WriteResult::Failed;
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return WriteResult::Written;
}

int openRetrying(const char* path, int flags, mode_t mode) {
    int fd = -1;
    do
        fd = open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// The companion, and whether it has a name yet. Without a name (O_TMPFILE) nothing is left of
// it however the program ends meanwhile.
struct Companion {
    int fd = -1;
    std::string name;
};

WriteResult openCompanion(const std::string& folder, Companion& companion) {
    static const bool procFds = access("/proc/self/fd", X_OK) == 0;
    if (procFds) {
        companion.fd = openRetrying(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (companion.fd >= 0)
            return WriteResult::Written;
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return reasonOf(errno);
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = companionName(folder);
        companion.fd =
            openRetrying(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (companion.fd >= 0) {
            companion.name = name;
            return WriteResult::Written;
        }
        if (errno != EEXIST)
            return reasonOf(errno);
    }
    return WriteResult::Failed;
}

WriteResult nameCompanion(const std::string& folder, Companion& companion) {
    if (!companion.name.empty())
        return WriteResult::Written;
    const std::string self = "/proc/self/fd/" + std::to_string(companion.fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = companionName(folder);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            companion.name = name;
            return WriteResult::Written;
        }
        if (errno != EEXIST)
            return reasonOf(errno);
    }
    return WriteResult::Failed;
}

WriteResult fill(const Place& place, Companion& companion, const std::string& bytes) {
    // A replaced file keeps who may read and write it.
    if (place.replaces) {
        if (fchmod(companion.fd, place.old.st_mode & 07777) != 0)
            return WriteResult::Failed;
        // Only the administrator may give a file away; for anyone else it becomes theirs.
        if (place.old.st_uid != geteuid() || place.old.st_gid != getegid()) {
            [[maybe_unused]] const int owned =
                fchown(companion.fd, place.old.st_uid, place.old.st_gid);
        }
    }
    if (const WriteResult written = writeAll(companion.fd, bytes); written != WriteResult::Written)
        return written;
    if (fsync(companion.fd) != 0)
        return WriteResult::Failed;
    return WriteResult::Written;
}

} // namespace

WriteResult writeWholeFile(const std::string& path, const std::string& bytes) {
    const Place place = placeFor(path);
    if (place.refused != WriteResult::Written)
        return place.refused;
    const std::string folder = folderOf(place.path);
    Companion companion;
    WriteResult result = openCompanion(folder, companion);
    if (result == WriteResult::Written)
        result = fill(place, companion, bytes);
    if (result == WriteResult::Written)
        result = nameCompanion(folder, companion);
    if (companion.fd >= 0 && close(companion.fd) != 0 && result == WriteResult::Written)
        result = WriteResult::Failed;
    if (result == WriteResult::Written && rename(companion.name.c_str(), place.path.c_str()) != 0)
        result = reasonOf(errno);
    if (result != WriteResult::Written) {
        if (!companion.name.empty())
            unlink(companion.name.c_str());
        return result;
    }
    // The new name itself survives a power cut.
    if (const int dir = openRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return WriteResult::Written;
}

} // namespace ui

// component_lock.cpp - the component's lock file and its record lock.
//
// A POSIX record lock belongs to the process: it is not passed on to forked
// worker processes, and the system drops it when the process ends, also on
// a kill.  The file itself stays (an empty file beside the input file);
// removing it would let a third instance lock a new file while the second
// still holds the old one.
//
// A lock that cannot be taken never lets the start go on: a lock file that
// is a link, a folder or another kind of file, and a file system without
// record locks, are refused with the reason.  So is a lock file this user
// may not write in a folder he may write into (one of another user, or one
// whose mode was changed): only the question whether another instance
// holds it could be asked, and a second instance could not be kept out.
// Only a folder without write access, where the instance can change no
// file either, goes on without a lock.
//
// Whether another instance holds such a file can still be asked (a read
// suffices, and the system's table of locks answers for a file that cannot
// even be read): a held one is a component in use, and only a file nobody
// holds is called one an ended session may have left.
#include "app/component_lock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "kwxlib/workfile.h"

namespace {
const char kLockName[] = "-.LCK";
int g_fd = -1;
std::string g_refusal;
long g_holder = 0;  // the process that holds the lock, 0 when not known

ComponentLock Refuse(const std::string& why) {
    g_refusal = why;
    return ComponentLock::Refused;
}

ComponentLock Refuse_File(const struct stat& st) {
    const std::string file = std::string("die Sperrdatei ") + kLockName;
    if (S_ISLNK(st.st_mode)) return Refuse(file + " ist eine Verkn\x81pfung");
    if (S_ISDIR(st.st_mode)) return Refuse(file + " ist ein Ordner");
    return Refuse(file + " ist keine gew\x94hnliche Datei");
}

std::string User_Name(uid_t uid) {
    if (const struct passwd* pw = ::getpwuid(uid)) return pw->pw_name;
    return std::to_string(uid);
}

// The lock file's owner and mode, and what the user may do about it: a
// file nobody holds may be removed; when that cannot be asked, nothing is
// advised.
ComponentLock Refuse_Unwritable(const struct stat& st, bool held_unknown) {
    char mode[16];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    const std::string file = std::string("die Sperrdatei ") + kLockName + " kann nicht beschrieben werden\n(Eigent\x81mer " +
                             User_Name(st.st_uid) + ", Modus " + mode + ").\n";
    if (held_unknown) return Refuse(file + "Ob eine laufende Sitzung sie h\x84lt,\nist nicht festzustellen");
    return Refuse(file + "Geh\x94rt sie zu einer beendeten Sitzung,\nkann sie gel\x94scht werden");
}

// The holder of a record lock on the file, from the system's table of
// locks (readable without any access to the file): its process, 0 when
// none is listed, -1 when the table cannot be read.
long Holder_In_Lock_Table(const struct stat& st) {
    std::ifstream table("/proc/locks");
    if (!table) return -1;
    for (std::string line; std::getline(table, line);) {
        // "1: POSIX  ADVISORY  WRITE 4711 08:01:123456 0 EOF"; a waiter's
        // line has "->" after the number.
        std::istringstream in(line);
        std::string number, kind, mode, access, file;
        long pid = 0;
        if (!(in >> number >> kind) || kind == "->") continue;
        if (!(in >> mode >> access >> pid >> file)) continue;
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(file.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3) continue;
        if (inode == st.st_ino && major == ::major(st.st_dev) && minor == ::minor(st.st_dev) && pid > 0) return pid;
    }
    return 0;
}
// Whether this user may create and remove files in the component's folder.
bool Folder_Writable(const char* path) {
    std::string folder = path;
    const size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

ComponentLock Refuse_Lock(int error) {
    return Refuse(std::string("das Dateisystem erlaubt keine Sperre (") + std::strerror(error) + ")");
}
}  // namespace

ComponentLock Lock_Component() {
    if (g_fd >= 0) return ComponentLock::Held;
    g_refusal.clear();
    g_holder = 0;
    char path[KWX_MAX_PATH + 1];
    if (!Make_Workfile_Name(path, kLockName, sizeof path)) return ComponentLock::Unlocked;
    // What stands at the name is looked at first; the open then follows no
    // link and does not wait on a pipe, and what it opened is looked at again.
    struct stat st;
    if (::lstat(path, &st) == 0 && !S_ISREG(st.st_mode)) return Refuse_File(st);
    // A lock file made here and then not locked goes again: a refused start
    // leaves the folder as it was.
    bool created = false;
    int fd = ::open(path, O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        created = fd >= 0;
    }
    const bool writable = fd >= 0;
    if (!writable) {
        if (errno != EACCES && errno != EROFS && errno != EPERM) {
            if (::lstat(path, &st) == 0 && !S_ISREG(st.st_mode)) return Refuse_File(st);
            return Refuse(std::string("die Sperrdatei ") + kLockName + " kann nicht ge\x94" "ffnet werden (" +
                          std::strerror(errno) + ")");
        }
        // A lock file there that cannot be written, in a folder that can:
        // held by a live instance, it is in use; else it stops the start.
        const int error = errno;
        if (error != EROFS && ::lstat(path, &st) == 0 && Folder_Writable(path)) {
            if (!S_ISREG(st.st_mode)) return Refuse_File(st);
            fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
            long holder = -1;  // 0: nobody holds it, -1: not known
            if (fd >= 0) {
                struct stat now {};
                if (::fstat(fd, &now) != 0 || !S_ISREG(now.st_mode)) {
                    ::close(fd);
                    return Refuse_File(now);
                }
                struct flock lk {};
                lk.l_type = F_WRLCK;
                lk.l_whence = SEEK_SET;
                const int rc = ::fcntl(fd, F_GETLK, &lk);
                const int lock_error = errno;
                ::close(fd);
                if (rc != 0) return Refuse_Lock(lock_error);
                if (lk.l_type != F_UNLCK) {
                    if (lk.l_pid > 0) g_holder = lk.l_pid;
                    return ComponentLock::InUse;
                }
                holder = 0;
            } else {
                holder = Holder_In_Lock_Table(st);
            }
            if (holder > 0) {
                g_holder = holder;
                return ComponentLock::InUse;
            }
            return Refuse_Unwritable(st, holder < 0);
        }
        fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    }
    // A folder without write access and no lock file in it.
    if (fd < 0) return ComponentLock::Unlocked;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Refuse_File(st);
    }
    struct flock lk {};
    lk.l_type = F_WRLCK;
    lk.l_whence = SEEK_SET;
    if (writable) {
        int rc;
        while ((rc = ::fcntl(fd, F_SETLK, &lk)) != 0 && errno == EINTR) {
        }
        if (rc == 0) {
            g_fd = fd;
            return ComponentLock::Held;
        }
        const int error = errno;
        if (error == EACCES || error == EAGAIN) {
            // Who holds it, when the system says.
            struct flock who {};
            who.l_type = F_WRLCK;
            who.l_whence = SEEK_SET;
            if (::fcntl(fd, F_GETLK, &who) == 0 && who.l_type != F_UNLCK && who.l_pid > 0) g_holder = who.l_pid;
            ::close(fd);
            return ComponentLock::InUse;
        }
        ::close(fd);
        if (created) ::unlink(path);
        return Refuse_Lock(error);
    }
    // Without write access to the file only the question is possible.
    const int rc = ::fcntl(fd, F_GETLK, &lk);
    const int error = errno;
    ::close(fd);
    if (rc != 0) return Refuse_Lock(error);
    if (lk.l_type == F_UNLCK) return ComponentLock::Unlocked;
    if (lk.l_pid > 0) g_holder = lk.l_pid;
    return ComponentLock::InUse;
}

const char* Component_Lock_Refusal() { return g_refusal.c_str(); }

std::string Component_Lock_Holder() {
    if (g_holder <= 0) return std::string();
    std::string text = "Prozess " + std::to_string(g_holder);
    struct stat st;
    if (::stat(("/proc/" + std::to_string(g_holder)).c_str(), &st) == 0) text += ", Benutzer " + User_Name(st.st_uid);
    return text;
}

int Component_Lock_Held() { return g_fd >= 0 ? 1 : 0; }

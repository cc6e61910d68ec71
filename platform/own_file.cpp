// own_file.cpp - opening the program's own files for writing with O_NOFOLLOW
// and O_EXCL, and renaming finished temporaries into place.
#include "platform/own_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {

std::atomic<int> g_refusals{0};
void (*g_report)(const char* text) = nullptr;

// Tells the user through the reporter the UI runtime installed; without one
// (a tool, a test of this module alone) on standard error.
void Report(const char* format, const char* path)
{
    char text[4200];
    std::snprintf(text, sizeof text, format, path);
    if (g_report)
        g_report(text);
    else
        std::fprintf(stderr, "%s\n", text);
}

// Tries to clear a name held by something that is not a regular file: the
// user is told, a link, pipe, socket or device loses its name (what a link
// points to is never touched), a folder stays.  True when the name is free.
bool Clear_Foreign_Name(const char* path, const struct stat& st)
{
    ++g_refusals;
    if (S_ISDIR(st.st_mode)) {
        Report("Die Datei\n%s\nist ein Ordner und kann nicht geschrieben werden !!!", path);
        errno = EISDIR;
        return false;
    }
    if (S_ISLNK(st.st_mode))
        Report("Die Datei\n%s\nist eine Verkn\x81pfung auf eine andere Datei !!!\n"
               "Die Verkn\x81pfung wird entfernt, ihr Ziel nicht beschrieben.",
               path);
    else
        Report("Die Datei\n%s\nist keine gew\x94hnliche Datei !!!\n"
               "Sie wird entfernt und nicht beschrieben.",
               path);
    if (::unlink(path) != 0 && errno != ENOENT) return false;
    return true;
}

// A regular file with more names than this one (a hard link from
// elsewhere) is not the folder's own: writing into it would change it at
// its other names too.  The user is told, the refusal is counted, and the
// file stays as it is.
int Refuse_Linked_File(const char* path)
{
    ++g_refusals;
    Report("Die Datei\n%s\nist eine Verkn\x81pfung auf eine andere Datei !!!\n"
           "Sie bleibt, wie sie ist, und wird nicht beschrieben.",
           path);
    errno = EMLINK;
    return -1;
}

// The file each name was last opened as for writing (device and inode), so
// that the rename can check that what it puts in place is what was written.
std::mutex g_written_mutex;
std::map<std::string, std::pair<dev_t, ino_t>>& Written()
{
    static std::map<std::string, std::pair<dev_t, ino_t>> written;
    return written;
}

void Note_Written(const char* path, int fd)
{
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0) return;
    std::lock_guard<std::mutex> lock(g_written_mutex);
    Written()[path] = {st.st_dev, st.st_ino};
}

// The file written at the name; false when this process wrote none there.
bool Take_Written(const char* path, std::pair<dev_t, ino_t>* id)
{
    std::lock_guard<std::mutex> lock(g_written_mutex);
    const auto it = Written().find(path);
    if (it == Written().end()) return false;
    *id = it->second;
    Written().erase(it);
    return true;
}

// The temporaries not yet in place, each with a descriptor of its own: the
// file written stays open, so that the system cannot give its inode to
// another file while it has a name, and what stands at the name can be
// compared with it up to the check after the rename.  The process that made
// each one is noted: a forked process inherits the table, not the files.
struct Held {
    int fd = -1;
    pid_t owner = 0;
};
std::mutex g_held_mutex;
std::map<std::string, Held>& Held_Temporaries()
{
    static std::map<std::string, Held> held;
    return held;
}

bool Same_File(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

void Hold_Temporary(const char* path, int fd)
{
    // A descriptor that can read the file (the writer's may only write),
    // so that its bytes can be written again after a swap; else a copy of
    // the writer's.
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    int own = ::open(link, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat a, b;
    if (own >= 0 && (::fstat(own, &a) != 0 || ::fstat(fd, &b) != 0 || !Same_File(a, b))) {
        ::close(own);
        own = -1;
    }
    if (own < 0) own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    std::lock_guard<std::mutex> lock(g_held_mutex);
    Held& h = Held_Temporaries()[path];
    if (h.fd >= 0) ::close(h.fd);
    h.fd = own;
    h.owner = ::getpid();
}

// The temporary held at the name, taken out of the table; fd -1 when none.
Held Take_Held(const char* path)
{
    std::lock_guard<std::mutex> lock(g_held_mutex);
    const auto it = Held_Temporaries().find(path);
    if (it == Held_Temporaries().end()) return Held{};
    Held h = it->second;
    Held_Temporaries().erase(it);
    return h;
}

// Removes the name when it still stands for the held file (a link or file
// put there since is not ours to take), and lets the file go.
int Remove_Held(const char* path, const Held& h)
{
    int rc = -1;
    struct stat mine, st;
    if (h.fd >= 0 && ::fstat(h.fd, &mine) == 0 && ::lstat(path, &st) == 0 && S_ISREG(st.st_mode) &&
        Same_File(st, mine))
        rc = ::unlink(path);
    else
        errno = ENOENT;
    if (h.fd >= 0) ::close(h.fd);
    return rc;
}

// Something else was put at the name of a finished temporary or at its
// place while it was renamed: the save is not what was written.
void Report_Swap(const char* path)
{
    ++g_refusals;
    Report("Die Datei\n%s\nwurde w\x84hrend des Sicherns gegen eine andere ausgetauscht !!!\n"
           "Die Sicherung ist nicht geschrieben.",
           path);
}

// A swap found after the rename, where the file written is still held:
// the foreign entry at the place is gone and the bytes written stand there
// again.
void Report_Swap_Undone(const char* path)
{
    ++g_refusals;
    Report("Die Datei\n%s\nwurde w\x84hrend des Sicherns gegen eine andere ausgetauscht !!!\n"
           "Die fremde Datei ist entfernt, die Sicherung neu geschrieben.",
           path);
}

// The same where the place could not be had again (a folder came there):
// the bytes written stand under another name, which the user is told.
void Report_Swap_Kept(const char* path, const std::string& kept)
{
    ++g_refusals;
    char text[8400];
    std::snprintf(text, sizeof text,
                  "Die Datei\n%s\nwurde w\x84hrend des Sicherns gegen eine andere ausgetauscht !!!\n"
                  "Die fremde Datei bleibt dort, die Sicherung steht in der Datei\n%s",
                  path, kept.c_str());
    if (g_report)
        g_report(text);
    else
        std::fprintf(stderr, "%s\n", text);
}

// A name beside `to` that nothing holds, created with O_EXCL: first
// `to` + kRestoreSuffix, then that with kRestoreUniqueLength characters
// more; nothing that stands at such a name is ever removed (it may be the
// copy an earlier repair kept).  -1 when none can be made.
int Create_Restore_Name(const char* to, std::string* name)
{
    static std::atomic<unsigned> counter{0};
    const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int round = 0; round < 64; ++round) {
        *name = std::string(to) + kRestoreSuffix;
        if (round > 0) {
            unsigned long long mix = static_cast<unsigned long long>(::getpid()) * 1000003ULL +
                                     static_cast<unsigned long long>(counter++) * 7919ULL +
                                     static_cast<unsigned long long>(::time(nullptr));
            for (int i = 0; i < kRestoreUniqueLength; ++i, mix /= 36) *name += digits[mix % 36];
        }
        const int out = ::open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (out >= 0 || errno != EEXIST) return out;
    }
    errno = EEXIST;
    return -1;
}

// A copy of the held file `fd` at a fresh name beside `to`, written whole
// and synced; the open descriptor of the copy (its name in *name), -1 when
// none could be written.
int Copy_Held(int fd, const char* to, std::string* name)
{
    const int out = Create_Restore_Name(to, name);
    if (out < 0) return -1;
    char buffer[65536];
    bool ok = true;
    off_t at = 0;
    for (ssize_t n; ok && (n = ::pread(fd, buffer, sizeof buffer, at)) != 0;) {
        if (n < 0) {
            ok = errno == EINTR;
            continue;
        }
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            ok = w > 0;
            if (ok) done += w;
        }
        at += n;
    }
    ok = ok && ::fsync(out) == 0;
    if (!ok) {
        struct stat mine, st;
        if (::fstat(out, &mine) == 0 && ::lstat(name->c_str(), &st) == 0 && Same_File(st, mine))
            ::unlink(name->c_str());
        ::close(out);
        return -1;
    }
    return out;
}

enum class Restored { Done, Kept, Failed };

// Writes the bytes of the held file `fd` to `to` again: a copy at a fresh
// name beside it is renamed over whatever came to `to` (a file or a link
// loses its name, a folder refuses).  Where the copy cannot take the place,
// or something else stands there after its rename, the bytes stay (or are
// written once more) at a fresh name, given in *kept: the save is never
// without a name.
Restored Restore_Held(int fd, const char* to, std::string* kept)
{
    std::string temp;
    const int out = Copy_Held(fd, to, &temp);
    if (out < 0) return Restored::Failed;
    struct stat mine, st;
    bool ok = ::fstat(out, &mine) == 0 && ::lstat(temp.c_str(), &st) == 0 && Same_File(st, mine);
    const bool moved = ok && ::rename(temp.c_str(), to) == 0;
    ok = moved && ::lstat(to, &st) == 0 && S_ISREG(st.st_mode) && Same_File(st, mine);
    ::close(out);
    if (ok) return Restored::Done;
    // The copy not renamed is still at its name, unless that was swapped
    // too; else the bytes are written once more and kept where they land.
    if (!moved && ::lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode) && Same_File(st, mine)) {
        *kept = temp;
        return Restored::Kept;
    }
    const int again = Copy_Held(fd, to, kept);
    if (again < 0) return Restored::Failed;
    ::close(again);
    return Restored::Kept;
}

struct Mode {
    bool valid = false, append = false, update = false, existing = false;
};

Mode Parse_Mode(const char* mode)
{
    Mode m;
    if (!mode || !*mode) return m;
    switch (mode[0]) {
        case 'w': break;
        case 'a': m.append = true; break;
        case 'r': m.existing = true; break;
        default: return m;
    }
    for (const char* c = mode + 1; *c; ++c) {
        if (*c == '+') m.update = true;
        else if (*c != 'b' && *c != 'e' && *c != 't') return m;
    }
    // "r" alone reads: not a write, and not for this module.
    m.valid = !m.existing || m.update;
    return m;
}

// Opens the regular file that lstat saw at the name, without following a
// link put there since; -1 with errno EAGAIN when the name changed.
int Open_Seen_File(const char* path, int flags, const struct stat& seen)
{
    const int fd = ::open(path, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP || errno == ENXIO) errno = EAGAIN;
        return -1;
    }
    struct stat now;
    if (::fstat(fd, &now) != 0 || !S_ISREG(now.st_mode) || now.st_ino != seen.st_ino ||
        now.st_dev != seen.st_dev || now.st_nlink != seen.st_nlink) {
        ::close(fd);
        errno = EAGAIN;
        return -1;
    }
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl >= 0) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    return fd;
}

}  // namespace

int Create_Own_File(const char* path, const char* mode)
{
    const Mode m = Parse_Mode(mode);
    if (!path || !*path || !m.valid) {
        errno = EINVAL;
        return -1;
    }
    const int access = m.update ? O_RDWR : O_WRONLY;
    // A few rounds against a name that changes under us; then it fails.
    for (int round = 0; round < 8; ++round) {
        struct stat st;
        if (::lstat(path, &st) == 0) {
            if (!S_ISREG(st.st_mode)) {
                if (!Clear_Foreign_Name(path, st)) return -1;
                if (m.existing) {
                    errno = ENOENT;
                    return -1;
                }
                continue;
            }
            if (m.append || m.existing) {
                if (st.st_nlink > 1) return Refuse_Linked_File(path);
                const int fd = Open_Seen_File(path, access | (m.append ? O_APPEND : 0), st);
                if (fd >= 0) Note_Written(path, fd);
                if (fd >= 0 || errno != EAGAIN) return fd;
                continue;
            }
            // Written new: the old file goes, a hard link to it keeps its bytes.
            if (::unlink(path) != 0 && errno != ENOENT) return -1;
        } else if (errno != ENOENT) {
            return -1;
        } else if (m.existing) {
            return -1;
        }
        const int fd = ::open(path, access | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | (m.append ? O_APPEND : 0),
                              0666);
        if (fd >= 0) Note_Written(path, fd);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

FILE* Open_Own_File(const char* path, const char* mode)
{
    const int fd = Create_Own_File(path, mode);
    if (fd < 0) return nullptr;
    // fdopen takes the mode without "e"; the descriptor is close-on-exec.
    char m[8];
    size_t n = 0;
    for (const char* c = mode; *c && n + 1 < sizeof m; ++c)
        if (*c != 'e') m[n++] = *c;
    m[n] = '\0';
    FILE* f = ::fdopen(fd, m);
    if (!f) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return f;
}

int Create_Own_Temporary(const char* path, const char* mode)
{
    const Mode m = Parse_Mode(mode);
    if (!m.valid || m.append || m.existing) {
        errno = EINVAL;
        return -1;
    }
    const int fd = Create_Own_File(path, mode);
    if (fd >= 0) Hold_Temporary(path, fd);
    return fd;
}

FILE* Open_Own_Temporary(const char* path, const char* mode)
{
    const Mode m = Parse_Mode(mode);
    if (!m.valid || m.append || m.existing) {
        errno = EINVAL;
        return nullptr;
    }
    FILE* f = Open_Own_File(path, mode);
    if (f) Hold_Temporary(path, ::fileno(f));
    return f;
}

int Remove_Own_Temporary(const char* path)
{
    if (!path) {
        errno = EINVAL;
        return -1;
    }
    const Held h = Take_Held(path);
    if (h.fd < 0) return ::unlink(path);
    return Remove_Held(path, h);
}

int Remove_Own_Temporaries(void)
{
    std::map<std::string, Held> held;
    {
        std::lock_guard<std::mutex> lock(g_held_mutex);
        held.swap(Held_Temporaries());
    }
    int removed = 0;
    const pid_t self = ::getpid();
    for (const auto& [path, h] : held) {
        if (h.owner == self && Remove_Held(path.c_str(), h) == 0) ++removed;
        else if (h.owner != self && h.fd >= 0) ::close(h.fd);
    }
    return removed;
}

int Put_Own_File_In_Place(const char* from, const char* to)
{
    if (!from || !to) {
        errno = EINVAL;
        return -1;
    }
    std::pair<dev_t, ino_t> written;
    const bool known = Take_Written(from, &written);
    // The file written, as its own descriptor sees it, when it was made as
    // a temporary; else as it was noted when it was opened.
    const Held held = Take_Held(from);
    struct stat mine {};
    const bool open_file = held.fd >= 0 && ::fstat(held.fd, &mine) == 0;
    struct Release {
        int fd;
        ~Release()
        {
            if (fd >= 0) ::close(fd);
        }
    } release{held.fd};
    struct stat st;
    if (::lstat(from, &st) != 0) return -1;
    if (!S_ISREG(st.st_mode)) {
        Clear_Foreign_Name(from, st);
        errno = EINVAL;
        return -1;
    }
    // The temporary is still the file that was written: another file put
    // at its name since is not renamed in place of the old one.
    if (open_file ? !Same_File(st, mine) : known && (st.st_dev != written.first || st.st_ino != written.second)) {
        Report_Swap(to);
        errno = ESTALE;
        return -1;
    }
    const struct stat renamed = st;
    if (::lstat(to, &st) == 0 && !S_ISREG(st.st_mode) && !Clear_Foreign_Name(to, st)) return -1;
    if (::rename(from, to) != 0) return -1;
    // What stands at the place now is the regular file that was looked at
    // (and, for a temporary, the one still open here): a swap between the
    // look and the rename is named, and a link or other file that came in
    // place of the save goes.
    // A temporary still held is written there again in place of whatever
    // came (the old file is gone with the rename), or, where the place
    // cannot be had, kept at a name of its own that the user is told.
    if (::lstat(to, &st) != 0 || !S_ISREG(st.st_mode) || !Same_File(st, renamed) ||
        (open_file && !Same_File(st, mine))) {
        std::string kept;
        const Restored restored = open_file ? Restore_Held(held.fd, to, &kept) : Restored::Failed;
        if (restored == Restored::Done) {
            Report_Swap_Undone(to);
        } else if (restored == Restored::Kept) {
            Report_Swap_Kept(to, kept);
        } else {
            Report_Swap(to);
            if (::lstat(to, &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) ::unlink(to);
        }
        errno = ESTALE;
        return -1;
    }
    return 0;
}

int Refuse_Foreign_File(const char* path)
{
    struct stat st;
    if (!path || ::lstat(path, &st) != 0 || S_ISREG(st.st_mode)) return 0;
    Clear_Foreign_Name(path, st);
    return 1;
}

int Own_File_Refusals(void) { return g_refusals.load(); }

void Set_Own_File_Report(void (*report)(const char* text))
{
    g_report = report;
}

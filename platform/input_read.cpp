// input_read.cpp - regular, bounded, non-blocking reading of input files
// (see input_read.h).
#include "platform/input_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>


namespace {

int (*g_signal_check)() = nullptr;

int Signal_Arrived() { return g_signal_check ? g_signal_check() : 0; }

InputKind Kind_Of(const struct stat& st)
{
    if (S_ISREG(st.st_mode)) return st.st_size > kInputFileLimit ? InputKind::TooLarge : InputKind::Regular;
    if (S_ISDIR(st.st_mode)) return InputKind::Folder;
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) return InputKind::Pipe;
    return InputKind::Device;
}

// A descriptor of the regular file at the name, opened without waiting and
// then made blocking again; -1 with *kind set otherwise.
int Open_Regular(const char* path, InputKind* kind)
{
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *kind = errno == ENOENT ? InputKind::Missing : errno == ENXIO ? InputKind::Pipe : InputKind::Unreadable;
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        *kind = InputKind::Unreadable;
    } else {
        *kind = Kind_Of(st);
        if (S_ISREG(st.st_mode)) {
            const int fl = ::fcntl(fd, F_GETFL);
            if (fl >= 0 && ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) == 0) return fd;
            *kind = InputKind::Unreadable;
        }
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

// The bytes behind a stream of Open_Input_File.
struct Held {
    std::string bytes;
    size_t at = 0;
};

ssize_t Held_Read(void* cookie, char* buffer, size_t size)
{
    // A signal that ends the program ends the reading: the reader stops at
    // its next look at the stream instead of going through the rest.
    if (Signal_Arrived()) {
        errno = EINTR;
        return -1;
    }
    Held* h = static_cast<Held*>(cookie);
    const size_t n = std::min(size, h->bytes.size() - h->at);
    std::memcpy(buffer, h->bytes.data() + h->at, n);
    h->at += n;
    return static_cast<ssize_t>(n);
}

int Held_Seek(void* cookie, off64_t* offset, int whence)
{
    Held* h = static_cast<Held*>(cookie);
    const off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off64_t(h->at) : off64_t(h->bytes.size());
    const off64_t to = base + *offset;
    if (to < 0 || to > off64_t(h->bytes.size())) {
        errno = EINVAL;
        return -1;
    }
    h->at = static_cast<size_t>(to);
    *offset = to;
    return 0;
}

int Held_Close(void* cookie)
{
    delete static_cast<Held*>(cookie);
    return 0;
}

}  // namespace

InputKind Input_File_Kind(const char* path)
{
    struct stat st;
    if (!path || ::stat(path, &st) != 0) return errno == ENOENT || errno == ENOTDIR ? InputKind::Missing
                                                                                    : InputKind::Unreadable;
    return Kind_Of(st);
}

const char* Input_Kind_Text(InputKind kind)
{
    switch (kind) {
    case InputKind::Folder: return "ist ein Ordner";
    case InputKind::Pipe: return "ist eine Pipe (keine gew\x94hnliche Datei)";
    case InputKind::Device: return "ist ein Ger\x84t (keine gew\x94hnliche Datei)";
    case InputKind::TooLarge: return "ist gr\x94\xe1" "er als 64 MB";
    case InputKind::Unreadable: return "kann nicht gelesen werden";
    case InputKind::Interrupted: return "wurde beim Lesen unterbrochen";
    default: return "";
    }
}

FILE* Open_Input_File(const char* path, InputKind* kind)
{
    InputKind k = InputKind::Unreadable;
    InputKind& out = kind ? *kind : k;
    if (!path) {
        out = InputKind::Missing;
        return nullptr;
    }
    const int fd = Open_Regular(path, &out);
    if (fd < 0) return nullptr;
    Held* h = new Held;
    // At most one byte past the bound: a file that grew past it since its
    // size was looked at is refused as one that was larger from the start.
    char buffer[65536];
    for (;;) {
        if (Signal_Arrived()) {
            out = InputKind::Interrupted;
            break;
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out = InputKind::Unreadable;
            break;
        }
        if (n == 0) {
            out = InputKind::Regular;
            break;
        }
        h->bytes.append(buffer, static_cast<size_t>(n));
        if (h->bytes.size() > static_cast<size_t>(kInputFileLimit)) {
            out = InputKind::TooLarge;
            break;
        }
    }
    const int error = errno;
    ::close(fd);
    if (out != InputKind::Regular) {
        delete h;
        errno = error;
        return nullptr;
    }
    cookie_io_functions_t io{};
    io.read = Held_Read;
    io.seek = Held_Seek;
    io.close = Held_Close;
    FILE* f = ::fopencookie(h, "r", io);
    if (!f) {
        delete h;
        out = InputKind::Unreadable;
    }
    return f;
}

FILE* Open_Regular_File(const char* path, const char* mode)
{
    InputKind kind = InputKind::Unreadable;
    if (!path || !mode) {
        errno = EINVAL;
        return nullptr;
    }
    const int fd = Open_Regular(path, &kind);
    if (fd < 0) {
        if (kind == InputKind::Folder) errno = EISDIR;
        else if (kind == InputKind::Pipe || kind == InputKind::Device) errno = ENODEV;
        return nullptr;
    }
    FILE* f = ::fdopen(fd, mode);
    if (!f) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return f;
}

void Set_Input_Read_Signal_Check(int (*signal_arrived)()) { g_signal_check = signal_arrived; }

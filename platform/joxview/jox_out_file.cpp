// jox_out_file.cpp - the checked output file of the list renderer.
#include "platform/joxview/jox_out_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/own_file.h"

namespace joxview {

OutFile::OutFile(const std::string& target) : target_(target), temp_(target + ".tmp")
{
    // Read back at the end: the last bytes must hold the trailer.
    fd_ = Create_Own_Temporary(temp_.c_str(), "w+");
    if (fd_ < 0) errno_ = errno;
}

OutFile::~OutFile()
{
    if (fd_ >= 0) {
        ::close(fd_);
        Remove_Own_Temporary(temp_.c_str());
    }
}

cairo_status_t OutFile::write(void* closure, const unsigned char* data, unsigned int length)
{
    OutFile* f = static_cast<OutFile*>(closure);
    if (f->fd_ < 0 || f->errno_) return CAIRO_STATUS_WRITE_ERROR;
    while (length > 0) {
        const ssize_t n = ::write(f->fd_, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            f->errno_ = n < 0 ? errno : ENOSPC;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        data += n;
        length -= static_cast<unsigned int>(n);
        f->written_ += n;
    }
    return CAIRO_STATUS_SUCCESS;
}

void OutFile::fail(const std::string& why)
{
    error_ = why;
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    Remove_Own_Temporary(temp_.c_str());
}

bool OutFile::finish(cairo_status_t status, const char* trailer)
{
    if (fd_ < 0) {
        error_ = std::strerror(errno_ ? errno_ : EIO);
        return false;
    }
    if (errno_) {
        fail(std::strerror(errno_));
        return false;
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        fail(cairo_status_to_string(status));
        return false;
    }
    // On the disk, not only in the system's buffers: a full disk shows here.
    if (::fsync(fd_) != 0) {
        fail(std::strerror(errno));
        return false;
    }
    struct stat st;
    if (::fstat(fd_, &st) != 0 || st.st_size != written_) {
        fail("Die Datei ist unvollst\x84ndig.");
        return false;
    }
    if (trailer && *trailer) {
        char tail[64] = {};
        const long long want = static_cast<long long>(std::strlen(trailer));
        const long long from = written_ > 32 ? written_ - 32 : 0;
        const ssize_t n = ::pread(fd_, tail, static_cast<size_t>(written_ - from), from);
        if (want > 32 || n < want || !std::strstr(tail, trailer)) {
            fail("Die Datei ist unvollst\x84ndig.");
            return false;
        }
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) {
        fail(std::strerror(errno));
        return false;
    }
    if (Put_Own_File_In_Place(temp_.c_str(), target_.c_str()) != 0) {
        fail(std::strerror(errno));
        return false;
    }
    error_.clear();
    return true;
}

}  // namespace joxview

// Spilled storage of result blocks: every region its own unnamed file in
// the TEMP directory, its room taken on the disk before it is mapped, so
// that writing into the mapping can never find the disk full.
#include "kalkextr/store/blockspill.h"

#include "kwxlib/workfile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>

namespace {

// Every region is a mapping of its own; far below the system's limit of
// mappings, so that the heap can always map what it needs.
constexpr size_t kMaxRegions = 16384;

std::mutex g_lock;
std::map<void*, size_t>& regions()
{
    static std::map<void*, size_t> r;
    return r;
}

size_t page_rounded(size_t bytes)
{
    const long page = sysconf(_SC_PAGESIZE);
    const size_t p = page > 0 ? size_t(page) : 4096u;
    return (bytes + p - 1) / p * p;
}

}  // namespace

namespace {

// A region of `bytes` bytes, its room taken on the disk first; `data`, when
// given, is written into the file before it is mapped.
void* map_region(const void* data, size_t bytes)
{
    if (bytes == 0) return nullptr;
    const size_t length = page_rounded(bytes);
    if (length < bytes || length > size_t(INT64_MAX)) return nullptr;
    {
        std::lock_guard<std::mutex> hold(g_lock);
        if (regions().size() >= kMaxRegions) return nullptr;
    }
    const int fd = Open_Unnamed_Temp_File();
    if (fd < 0) return nullptr;
    void* p = MAP_FAILED;
    bool ready = posix_fallocate(fd, 0, off_t(length)) == 0;
    const auto* from = static_cast<const unsigned char*>(data);
    for (size_t done = 0; ready && from && done < bytes;) {
        const ssize_t n = pwrite(fd, from + done, bytes - done, off_t(done));
        if (n > 0) done += size_t(n);
        else if (n < 0 && errno == EINTR) continue;
        else ready = false;
    }
    if (ready) p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (p == MAP_FAILED) return nullptr;
    std::lock_guard<std::mutex> hold(g_lock);
    regions()[p] = length;
    return p;
}

}  // namespace

void* Spill_Map_Zeroed(size_t bytes) { return map_region(nullptr, bytes); }

void* Spill_Map_Copy(const void* data, size_t bytes) { return data ? map_region(data, bytes) : nullptr; }

int Spill_Unmap(void* region)
{
    if (!region) return 0;
    size_t length = 0;
    {
        std::lock_guard<std::mutex> hold(g_lock);
        auto it = regions().find(region);
        if (it == regions().end()) return 0;
        length = it->second;
        regions().erase(it);
    }
    munmap(region, length);
    return 1;
}

int Is_Spill_Region(const void* region)
{
    std::lock_guard<std::mutex> hold(g_lock);
    return regions().count(const_cast<void*>(region)) ? 1 : 0;
}

void Spill_Release_Pages(void* region)
{
    size_t length = 0;
    {
        std::lock_guard<std::mutex> hold(g_lock);
        auto it = regions().find(region);
        if (it == regions().end()) return;
        length = it->second;
    }
    // A shared mapping of a file keeps what was written in the file; the
    // next read brings the page back.
    madvise(region, length, MADV_DONTNEED);
}

int Spill_Region_Count()
{
    std::lock_guard<std::mutex> hold(g_lock);
    return int(regions().size());
}

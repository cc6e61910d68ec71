// Spilled storage of result blocks.  With the check run's shortcuts on, the
// regions are page-aligned ranges of one shared unnamed file in the TEMP
// directory (a pool), seen through one shared mapping reserved for the
// whole file up front; switched off, every region is its own unnamed file
// mapped on its own.  Either way the room of a region is taken on the disk
// before it is handed out, so that writing into the mapping can never find
// the disk full.
//
// Without a limit on the address space one pool reserves room for every
// region a calculation may spill.  Under a limit (RLIMIT_AS, `ulimit -v`)
// the reservation counts against it whether used or not, so a pool reserves
// only a step and the next pool follows when its regions do not fit: each
// step half of what the pools reserve already (so that the reservations stay
// within half again of what the regions take), and never more than half of
// what the limit leaves, so that the rest of the calculation keeps its room.
//
// The pool takes its room in large steps and hands out ranges from its end.
// A freed range keeps its room and its pages and goes to a free list; when
// no region of the pool is left (the blocks of one calculation are all
// freed together at the next one), the next regions are handed out from the
// start again and the file is cut to what the last round used.  A range
// used before is written over (with zeros for a zeroed region) rather than
// given back and taken again: writing into pages the file already has costs
// far less than new pages do.
#include "kalkextr/store/blockspill.h"

#include "kalkextr/extr/shortcuts.h"
#include "kwxlib/workfile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// As many regions as when every region was a mapping of its own.
constexpr size_t kMaxRegions = 16384;
// The pool's file grows by this much at a time.
constexpr size_t kRoomStep = size_t(32) << 20;
// The address space a pool's mapping reserves without a limit on it; a
// region that does not fit into the current pool starts another one.
constexpr size_t kReserve = size_t(256) << 30;
// Under a limit the first step, and enough pools to grow in steps of half
// of what is reserved up to any limit.
constexpr size_t kFirstStep = size_t(64) << 20;
constexpr size_t kMaxPools = 48;
// Under a limit on the address space, what a reservation leaves for the
// rest of the calculation at the least: the matrix library's mapping and
// work buffer (224 MiB, see combine/loadcomb_product.cpp) and the heap's
// growth.
constexpr size_t kHeadroom = size_t(256) << 20;

struct Pool {
    pid_t owner = 0;  // the process that made it: the only one to change it
    int fd = -1;
    dev_t device = 0;
    unsigned char* base = nullptr;
    size_t reserve = 0;  // length of the mapping, a multiple of kRoomStep
    size_t room = 0;     // the file's length, all of it taken on the disk
    size_t top = 0;      // the end of the ranges handed out
    size_t high = 0;     // the highest top since the pool was last empty
    size_t written = 0;  // below this the file may hold former contents
    size_t live = 0;     // regions handed out and not freed
    std::map<size_t, size_t> free;  // freed ranges below top: offset -> length
};

struct Region {
    Pool* pool;  // null: a file of its own
    size_t offset;
    size_t length;
};

// The state of the module: the pools, the regions handed out, and the lock
// over both.
struct SpillState {
    std::mutex lock;
    std::vector<std::unique_ptr<Pool>> pools;  // the last one takes new regions
    std::string pool_dir;                       // TEMP as last found on its disk
    std::map<void*, Region> regions;
};

SpillState& spill()
{
    static SpillState s;
    return s;
}

size_t page_size()
{
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? size_t(page) : 4096u;
}

size_t rounded(size_t bytes, size_t step) { return (bytes + step - 1) / step * step; }

// The address space a new pool reserves for a first region of `need`
// bytes (a multiple of kRoomStep): kReserve without a limit on the address
// space; under one (RLIMIT_AS, `ulimit -v`) the next step, half of what the
// open pools reserve (kFirstStep at the least), but no more than half of
// what is left below the limit after the mappings the process has and
// kHeadroom; never less than `need`.
size_t reserve_for(size_t need)
{
    struct rlimit limit;
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::max(kReserve, need);
    size_t pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%zu", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    const size_t used = pages * page_size(), most = size_t(limit.rlim_cur);
    const size_t left = used < most && most - used > kHeadroom ? most - used - kHeadroom : 0;
    size_t reserved = 0;
    for (const auto& p : spill().pools) reserved += p->reserve;
    const size_t step = std::min(std::max(kFirstStep, reserved / 2), left / 2);
    return std::max(need, std::min(kReserve, step / kRoomStep * kRoomStep));
}

bool write_all(int fd, const struct iovec* parts, int count, size_t offset)
{
    std::vector<struct iovec> v(parts, parts + count);
    size_t at = 0;
    while (at < v.size()) {
        const ssize_t n = pwritev(fd, v.data() + at, int(std::min<size_t>(v.size() - at, IOV_MAX)), off_t(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        offset += size_t(n);
        for (size_t left = size_t(n); left > 0 && at < v.size();) {
            const size_t step = std::min(left, v[at].iov_len);
            v[at].iov_base = static_cast<char*>(v[at].iov_base) + step;
            v[at].iov_len -= step;
            left -= step;
            if (v[at].iov_len == 0) ++at;
        }
    }
    return true;
}

// `data` (may be null) at `offset` of the file, followed by zeros up to
// `zero_end`.
bool write_range(int fd, size_t offset, const void* data, size_t bytes, size_t zero_end)
{
    static unsigned char zeros[size_t(1) << 20];  // never written
    std::vector<struct iovec> parts;
    if (data && bytes > 0) parts.push_back({const_cast<void*>(data), bytes});
    for (size_t at = offset + (data ? bytes : 0); at < zero_end;) {
        const size_t n = std::min(sizeof zeros, zero_end - at);
        parts.push_back({zeros, n});
        at += n;
    }
    return parts.empty() || write_all(fd, parts.data(), int(parts.size()), offset);
}

// --- the former way: a file of its own for every region ---------------------

void* map_own_file(const void* data, size_t bytes, size_t length)
{
    const int fd = Open_Unnamed_Temp_File();
    if (fd < 0) return nullptr;
    void* p = MAP_FAILED;
    if (posix_fallocate(fd, 0, off_t(length)) == 0 && write_range(fd, 0, data, bytes, 0))
        p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    return p == MAP_FAILED ? nullptr : p;
}

// --- the pool -----------------------------------------------------------------

void close_pool(Pool* pool)
{
    munmap(pool->base, pool->reserve);
    close(pool->fd);
    auto& pools = spill().pools;
    pools.erase(std::find_if(pools.begin(), pools.end(),
                             [pool](const std::unique_ptr<Pool>& p) { return p.get() == pool; }));
}

Pool* open_pool(size_t length)
{
    if (spill().pools.size() >= kMaxPools) return nullptr;
    const int fd = Open_Unnamed_Temp_File();
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) {
        if (fd >= 0) close(fd);
        return nullptr;
    }
    // Only ranges within the file's length are ever touched; the rest of
    // the reservation costs address space alone.  Under a limit on the
    // address space it is a step that leaves the rest of the calculation
    // its room; where a mapping still fails, less is reserved, down to what
    // the region needs.
    const size_t need = rounded(length, kRoomStep);
    for (size_t reserve = reserve_for(need);; reserve = std::max(need, rounded(reserve / 2, kRoomStep))) {
        void* base = mmap(nullptr, reserve, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_NORESERVE, fd, 0);
        if (base != MAP_FAILED) {
            auto pool = std::make_unique<Pool>();
            pool->owner = getpid();
            pool->fd = fd;
            pool->device = st.st_dev;
            pool->base = static_cast<unsigned char*>(base);
            pool->reserve = reserve;
            spill().pools.push_back(std::move(pool));
            return spill().pools.back().get();
        }
        if (reserve == need) break;
    }
    close(fd);
    return nullptr;
}

bool fits(const Pool& p, size_t length)
{
    if (p.top <= p.reserve && length <= p.reserve - p.top) return true;
    for (const auto& [offset, n] : p.free)
        if (n >= length) return true;
    return false;
}

Pool* pool_for(size_t length)
{
    char dir[KWX_MAX_PATH + 1];
    if (!Get_Temp_Directory(dir, sizeof dir)) return nullptr;
    Pool* current = spill().pools.empty() ? nullptr : spill().pools.back().get();
    if (current && spill().pool_dir != dir) {
        struct stat st;
        if (stat(dir, &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev == current->device &&
            access(dir, W_OK | X_OK) == 0)
            spill().pool_dir = dir;
        else
            current = nullptr;
    }
    if (current && fits(*current, length)) return current;
    Pool* fresh = open_pool(length);
    if (!fresh) return nullptr;
    if (current && current->live == 0) close_pool(current);
    spill().pool_dir = dir;
    return fresh;
}

// Room on the disk up to `end`, taken in steps.
bool take_room(Pool& p, size_t end)
{
    if (end <= p.room) return true;
    const size_t room = std::min(rounded(end, kRoomStep), p.reserve);
    if (posix_fallocate(p.fd, off_t(p.room), off_t(room - p.room)) != 0) {
        // Whatever was taken before the failure goes again.
        const int cut = ftruncate(p.fd, off_t(p.room));
        (void)cut;
        return false;
    }
    p.room = room;
    return true;
}

// A range of `length` bytes; SIZE_MAX when the pool has no room for it.
size_t place(Pool& p, size_t length)
{
    for (auto it = p.free.begin(); it != p.free.end(); ++it) {
        if (it->second < length) continue;
        const size_t offset = it->first, left = it->second - length;
        p.free.erase(it);
        if (left > 0) p.free.emplace(offset + length, left);
        return offset;
    }
    if (p.top > p.reserve || length > p.reserve - p.top || !take_room(p, p.top + length)) return SIZE_MAX;
    const size_t offset = p.top;
    p.top += length;
    p.high = std::max(p.high, p.top);
    return offset;
}

// The range goes back to the pool; with no region left, the pool starts
// from its beginning again, cut to what this round used.
void give_back(Pool* p, size_t offset, size_t length)
{
    --p->live;
    if (p->live == 0) {
        if (p != spill().pools.back().get()) {
            close_pool(p);
            return;
        }
        madvise(p->base + offset, length, MADV_DONTNEED);
        const size_t keep = rounded(p->high, kRoomStep);
        if (keep < p->room && ftruncate(p->fd, off_t(keep)) == 0) p->room = keep;
        p->written = std::min(p->written, p->room);
        p->free.clear();
        p->top = 0;
        p->high = 0;
        return;
    }
    // The pages leave the process; the file keeps them for the next use.
    madvise(p->base + offset, length, MADV_DONTNEED);
    if (offset + length == p->top) {
        p->top = offset;
        return;
    }
    auto next = p->free.lower_bound(offset);
    if (next != p->free.end() && next->first == offset + length) {
        length += next->second;
        next = p->free.erase(next);
    }
    if (next != p->free.begin()) {
        auto before = std::prev(next);
        if (before->first + before->second == offset) {
            before->second += length;
            return;
        }
    }
    p->free.emplace(offset, length);
}

// 1 unless this process is a forked copy of the one that opened the pools.
bool pool_owner()
{
    std::lock_guard<std::mutex> hold(spill().lock);
    return spill().pools.empty() || spill().pools.back()->owner == getpid();
}

void* map_pooled(const void* data, size_t bytes, size_t length)
{
    Pool* pool = nullptr;
    size_t offset = 0, zero_end = 0;
    {
        std::lock_guard<std::mutex> hold(spill().lock);
        pool = pool_for(length);
        if (!pool) return nullptr;
        offset = place(*pool, length);
        if (offset == SIZE_MAX) return nullptr;
        ++pool->live;
        // Former contents below `written` are written over with zeros.
        zero_end = std::min(offset + length, pool->written);
        pool->written = std::max(pool->written, offset + length);
    }
    // The range is this region's alone: it is written without the lock.
    const bool done = write_range(pool->fd, offset, data, data ? bytes : 0, zero_end);
    std::lock_guard<std::mutex> hold(spill().lock);
    if (!done) {
        give_back(pool, offset, length);
        return nullptr;
    }
    void* p = pool->base + offset;
    spill().regions[p] = Region{pool, offset, length};
    return p;
}

// A region of `bytes` bytes, its room taken on the disk first; `data`, when
// given, is written into the file rather than through the mapping.
void* map_region(const void* data, size_t bytes)
{
    if (bytes == 0) return nullptr;
    const size_t length = rounded(bytes, page_size());
    if (length < bytes || length > size_t(INT64_MAX) / 2) return nullptr;
    {
        std::lock_guard<std::mutex> hold(spill().lock);
        if (spill().regions.size() >= kMaxRegions) return nullptr;
    }
    // The pool's file is shared with forked processes; one of them that
    // made regions in it would write into the ranges of its parent.
    if (Check_Run_Shortcuts() && pool_owner()) return map_pooled(data, bytes, length);
    void* p = map_own_file(data, bytes, length);
    if (!p) return nullptr;
    std::lock_guard<std::mutex> hold(spill().lock);
    spill().regions[p] = Region{nullptr, 0, length};
    return p;
}

}  // namespace

void* Spill_Map_Zeroed(size_t bytes) { return map_region(nullptr, bytes); }

void* Spill_Map_Copy(const void* data, size_t bytes) { return data ? map_region(data, bytes) : nullptr; }

int Spill_Unmap(void* region)
{
    if (!region) return 0;
    std::lock_guard<std::mutex> hold(spill().lock);
    auto it = spill().regions.find(region);
    if (it == spill().regions.end()) return 0;
    const Region r = it->second;
    spill().regions.erase(it);
    if (!r.pool) munmap(region, r.length);
    else if (r.pool->owner == getpid()) give_back(r.pool, r.offset, r.length);
    else madvise(region, r.length, MADV_DONTNEED);  // a forked copy leaves the file alone
    return 1;
}

int Is_Spill_Region(const void* region)
{
    std::lock_guard<std::mutex> hold(spill().lock);
    return spill().regions.count(const_cast<void*>(region)) ? 1 : 0;
}

int Spill_Write(void* region, size_t offset, const void* data, size_t bytes)
{
    int fd = -1;
    size_t at = 0;
    {
        std::lock_guard<std::mutex> hold(spill().lock);
        auto it = spill().regions.find(region);
        if (it == spill().regions.end() || !it->second.pool) return 0;
        const Region& r = it->second;
        if (offset > r.length || bytes > r.length - offset) return 0;
        fd = r.pool->fd;
        at = r.offset + offset;
    }
    if (bytes == 0) return 1;
    if (!data) return 0;
    // The range is the caller's region's alone (in a forked worker as well,
    // which writes only the slots dealt to it): written without the lock.
    const struct iovec part = {const_cast<void*>(data), bytes};
    return write_all(fd, &part, 1, at) ? 1 : 0;
}

void Spill_Release_Pages(void* region)
{
    size_t length = 0;
    {
        std::lock_guard<std::mutex> hold(spill().lock);
        auto it = spill().regions.find(region);
        if (it == spill().regions.end()) return;
        length = it->second.length;
    }
    // A shared mapping of a file keeps what was written in the file; the
    // next read brings the page back.
    madvise(region, length, MADV_DONTNEED);
}

int Spill_Region_Count()
{
    std::lock_guard<std::mutex> hold(spill().lock);
    return int(spill().regions.size());
}

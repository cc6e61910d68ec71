/* fail_alloc.c - preloaded into the program by the out-of-memory tests:
 * from the first allocation of BREL_FAIL_ALLOC_FROM bytes or more on,
 * every allocation fails (malloc, calloc, realloc and the aligned forms
 * answer null, so operator new throws), as when the address space is used
 * up and stays so.  Without the setting every allocation goes through. */
#define _GNU_SOURCE
#include <errno.h>
#include <stdlib.h>
#include <string.h>

extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void* __libc_memalign(size_t, size_t);

static int g_failing = 0;

static int fails(size_t size)
{
    static size_t from = 0;
    static int read = 0;
    if (g_failing) return 1;
    if (!read) {
        const char* v = getenv("BREL_FAIL_ALLOC_FROM");
        from = v && *v ? (size_t)strtoull(v, NULL, 10) : 0;
        read = 1;
    }
    if (from > 0 && size >= from) g_failing = 1;
    return g_failing;
}

void* malloc(size_t size)
{
    if (fails(size)) {
        errno = ENOMEM;
        return NULL;
    }
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size)
{
    if (fails(size && count > (size_t)-1 / size ? (size_t)-1 : count * size)) {
        errno = ENOMEM;
        return NULL;
    }
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size)
{
    if (fails(size)) {
        errno = ENOMEM;
        return NULL;
    }
    return __libc_realloc(block, size);
}

void* memalign(size_t alignment, size_t size)
{
    if (fails(size)) {
        errno = ENOMEM;
        return NULL;
    }
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, size_t alignment, size_t size)
{
    void* p = memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

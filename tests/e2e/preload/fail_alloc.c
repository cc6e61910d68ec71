/* fail_alloc.c - preloaded into the program by the out-of-memory tests:
 * from the first allocation of BREL_FAIL_ALLOC_FROM bytes or more on,
 * every allocation fails (malloc, calloc, realloc and the aligned forms
 * answer null, so operator new throws), as when the address space is used
 * up and stays so.  Without the setting every allocation goes through.
 *
 * BREL_FAIL_ALLOC_IN_PRINT=STAGE:N places the point inside a print instead:
 * after the program's first call of the stage's cairo function, its N-th
 * request through operator new fails, and every allocation after it, so
 * that the failure meets the program's own code first (the font library
 * does not check its allocations): "layout" for the first page of the list
 * (cairo_recording_surface_create), "pdf" for the PDF file
 * (cairo_pdf_surface_create_for_stream).  Built with -fexceptions, so that
 * the bad_alloc of the real operator new passes through. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>

extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void* __libc_memalign(size_t, size_t);

static int g_failing = 0;
/* Requests through operator new left before the failures begin, once the
 * stage is reached; -1 while it is not. */
static long g_news_left = -1;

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

/* Called at the stage's function: the count starts when the setting names
 * this stage and it is reached the first time. */
static void reached(const char* stage)
{
    static int started = 0;
    const char* v = getenv("BREL_FAIL_ALLOC_IN_PRINT");
    const size_t n = strlen(stage);
    if (started || !v || strncmp(v, stage, n) != 0 || v[n] != ':') return;
    started = 1;
    g_news_left = strtol(v + n + 1, NULL, 10);
    if (g_news_left < 0) g_news_left = 0;
}

typedef void* (*Operator_New)(size_t);

static void* counted_new(const char* name, Operator_New* real, size_t size)
{
    if (!*real) *real = (Operator_New)dlsym(RTLD_NEXT, name);
    if (g_news_left == 0) g_failing = 1;
    else if (g_news_left > 0) --g_news_left;
    return (*real)(size);
}

/* operator new(size_t) and operator new[](size_t) */
void* _Znwm(size_t size)
{
    static Operator_New real = NULL;
    return counted_new("_Znwm", &real, size);
}

void* _Znam(size_t size)
{
    static Operator_New real = NULL;
    return counted_new("_Znam", &real, size);
}

void* cairo_recording_surface_create(int content, const void* extents)
{
    typedef void* (*Real)(int, const void*);
    static Real real = NULL;
    if (!real) real = (Real)dlsym(RTLD_NEXT, "cairo_recording_surface_create");
    reached("layout");
    return real(content, extents);
}

void* cairo_pdf_surface_create_for_stream(void* write, void* closure, double width, double height)
{
    typedef void* (*Real)(void*, void*, double, double);
    static Real real = NULL;
    if (!real) real = (Real)dlsym(RTLD_NEXT, "cairo_pdf_surface_create_for_stream");
    reached("pdf");
    return real(write, closure, width, height);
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

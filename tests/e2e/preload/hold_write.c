/* hold_write.c - preloaded into the program by the signal tests: the first
 * opening of a file whose name ends with BREL_HOLD_SUFFIX is held, so that
 * the test can send a signal while the program is in the middle of a save
 * that opens it.  The held opening makes the file BREL_HOLD_MARK, waits
 * until the file BREL_HOLD_GO exists (at most a minute) and then goes
 * through.  Every other opening goes through as it is. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef int (*open_fn)(const char*, int, ...);

static int g_held = 0;

static void hold(const char* path)
{
    const char* suffix = getenv("BREL_HOLD_SUFFIX");
    const char* mark = getenv("BREL_HOLD_MARK");
    const char* go = getenv("BREL_HOLD_GO");
    if (g_held || !path || !suffix || !*suffix || !mark || !go) return;
    const size_t n = strlen(path), s = strlen(suffix);
    if (n < s || strcmp(path + n - s, suffix) != 0) return;
    g_held = 1;
    open_fn real = (open_fn)dlsym(RTLD_NEXT, "open");
    const int m = real ? real(mark, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    if (m >= 0) close(m);
    for (int waited = 0; waited < 60000 && access(go, F_OK) != 0; ++waited) usleep(1000);
}

static int forward(const char* name, const char* path, int flags, va_list args)
{
    open_fn real = (open_fn)dlsym(RTLD_NEXT, name);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(args, int) : 0;
    hold(path);
    return real(path, flags, mode);
}

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int fd = forward("open", path, flags, args);
    va_end(args);
    return fd;
}

int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int fd = forward("open64", path, flags, args);
    va_end(args);
    return fd;
}

/* blocking_read.c - preloaded into the program by the tests of a start
 * whose read waits: read() of a file whose name ends in
 * BREL_BLOCKING_READ_SUFFIX waits as on a file system that does not answer
 * (a read of a pipe that never delivers, so that the kernel treats a
 * signal as it treats one during any waiting read: with SA_RESTART the read
 * goes on waiting, without it ends with EINTR).  The first such read makes
 * the file BREL_BLOCKING_READ_MARK, so that a test knows the program waits
 * there.  Reads of other files go through. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef ssize_t (*read_fn)(int, void*, size_t);

static int blocked(int fd)
{
    const char* suffix = getenv("BREL_BLOCKING_READ_SUFFIX");
    if (!suffix || !*suffix) return 0;
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return 0;
    path[n] = '\0';
    const size_t s = strlen(suffix);
    return (size_t)n >= s && strcmp(path + n - s, suffix) == 0;
}

ssize_t read(int fd, void* data, size_t size)
{
    static read_fn real;
    static int never[2] = {-1, -1};
    if (!real) real = (read_fn)dlsym(RTLD_NEXT, "read");
    if (!blocked(fd)) return real(fd, data, size);
    if (never[0] < 0) {
        /* both ends stay open: the read end never sees data nor an end */
        if (pipe2(never, O_CLOEXEC) != 0) return real(fd, data, size);
        const char* mark = getenv("BREL_BLOCKING_READ_MARK");
        if (mark && *mark) {
            const int m = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (m >= 0) close(m);
        }
    }
    return real(never[0], data, size);
}

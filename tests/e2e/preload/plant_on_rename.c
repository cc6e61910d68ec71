/* plant_on_rename.c - preloaded into the program by the save tests: a
 * process that plants its own entry at the name of a finished temporary.
 * The first rename whose source name ends with BREL_PLANT_SUFFIX finds the
 * written file removed just before it runs and a new entry made at once at
 * its name, so that a file system that hands a freed inode to the next new
 * entry (ext4 does) gives it the written file's inode: BREL_PLANT_KIND
 * "file" makes a regular file holding "planted\n", "link" a symbolic link
 * to BREL_PLANT_LINK.  BREL_PLANT_REPORT names a file that gets one line:
 * "written INODE planted INODE reuses 0|1", the last whether the file
 * system gave a new file the inode of one just removed (a probe beside
 * the temporary, made before the plant).  Every other rename goes through
 * as it is. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

typedef int (*rename_fn)(const char*, const char*);

static int g_planted = 0;

static int ends_with(const char* text, const char* tail)
{
    const size_t n = strlen(text), m = strlen(tail);
    return m > 0 && n >= m && strcmp(text + n - m, tail) == 0;
}

/* Whether a file made just after one was removed takes its inode. */
static int reuses_inodes(const char* beside)
{
    char probe[4200];
    snprintf(probe, sizeof probe, "%s.probe", beside);
    struct stat a, b;
    int fd = open(probe, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return 0;
    const int had = fstat(fd, &a) == 0;
    close(fd);
    unlink(probe);
    fd = open(probe, O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return 0;
    const int same = had && fstat(fd, &b) == 0 && a.st_ino == b.st_ino;
    close(fd);
    unlink(probe);
    return same;
}

static void plant(const char* from)
{
    const char* kind = getenv("BREL_PLANT_KIND");
    const char* link = getenv("BREL_PLANT_LINK");
    const char* report = getenv("BREL_PLANT_REPORT");
    const int reuses = reuses_inodes(from);
    struct stat written, planted;
    if (lstat(from, &written) != 0) return;
    unlink(from);
    if (kind && strcmp(kind, "link") == 0) {
        if (!link || symlink(link, from) != 0) return;
    } else {
        const int fd = open(from, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return;
        (void)!write(fd, "planted\n", 8);
        close(fd);
    }
    if (lstat(from, &planted) != 0 || !report) return;
    FILE* f = fopen(report, "w");
    if (!f) return;
    fprintf(f, "written %llu planted %llu reuses %d\n", (unsigned long long)written.st_ino,
            (unsigned long long)planted.st_ino, reuses);
    fclose(f);
}

int rename(const char* from, const char* to)
{
    rename_fn real = (rename_fn)dlsym(RTLD_NEXT, "rename");
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    const char* suffix = getenv("BREL_PLANT_SUFFIX");
    if (!g_planted && suffix && from && ends_with(from, suffix)) {
        g_planted = 1;
        plant(from);
    }
    return real(from, to);
}

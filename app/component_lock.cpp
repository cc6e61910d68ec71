// component_lock.cpp - the component's lock file and its record lock.
//
// A POSIX record lock belongs to the process: it is not passed on to forked
// worker processes, and the system drops it when the process ends, also on
// a kill.  The file itself stays (an empty file beside the input file);
// removing it would let a third instance lock a new file while the second
// still holds the old one.
#include "app/component_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "kwxlib/workfile.h"

namespace {
const char kLockName[] = "-.LCK";
int g_fd = -1;
}  // namespace

ComponentLock Lock_Component() {
    if (g_fd >= 0) return ComponentLock::Held;
    char path[KWX_MAX_PATH + 1];
    if (!Make_Workfile_Name(path, kLockName, sizeof path)) return ComponentLock::Unlocked;
    int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    const bool writable = fd >= 0;
    if (!writable) fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return ComponentLock::Unlocked;
    struct flock lk {};
    lk.l_type = F_WRLCK;
    lk.l_whence = SEEK_SET;
    if (writable) {
        int rc;
        while ((rc = ::fcntl(fd, F_SETLK, &lk)) != 0 && errno == EINTR) {
        }
        if (rc == 0) {
            g_fd = fd;
            return ComponentLock::Held;
        }
        const int error = errno;
        ::close(fd);
        return error == EACCES || error == EAGAIN ? ComponentLock::InUse : ComponentLock::Unlocked;
    }
    // Without write access to the file only the question is possible.
    const int rc = ::fcntl(fd, F_GETLK, &lk);
    ::close(fd);
    return rc == 0 && lk.l_type != F_UNLCK ? ComponentLock::InUse : ComponentLock::Unlocked;
}

int Component_Lock_Held() { return g_fd >= 0 ? 1 : 0; }

// A tmpfs of a given size mounted on a folder while it lives: a file system
// that fills up, for the tests of what the program does on a full disk.
// mounted() is false where mounting is not permitted (the test then skips).
#pragma once

#include <sys/mount.h>

#include <filesystem>
#include <string>

namespace e2e {

class SmallDisk {
public:
    SmallDisk(const std::string& dir, long kb) : dir_(dir)
    {
        std::filesystem::create_directories(dir);
        const std::string options = "size=" + std::to_string(kb) + "k,mode=0755";
        mounted_ = ::mount("tmpfs", dir.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return mounted_; }

private:
    std::string dir_;
    bool mounted_ = false;
};

}  // namespace e2e

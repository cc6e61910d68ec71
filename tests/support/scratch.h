// Small helpers shared by the test programs: a scratch directory that is
// removed with everything in it, whole-file reads, and a stream or a
// temporary file that collects what is written into a string.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

class ScratchDir {
public:
    explicit ScratchDir(const char* stem = "brel-test")
    {
        std::string t = "/tmp/" + std::string(stem) + "-XXXXXX";
        path_ = mkdtemp(t.data()) ? t : std::string();
    }
    ~ScratchDir()
    {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes a file (bytes as given) and answers its path.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        std::string p = file(name);
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

private:
    std::string path_;
};

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// What a command prints on its standard output.
inline std::string commandOutput(const std::string& cmd)
{
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// A stream whose contents can be read back as a string.
class CaptureStream {
public:
    CaptureStream() { file_ = open_memstream(&buf_, &size_); }
    ~CaptureStream()
    {
        if (file_) std::fclose(file_);
        std::free(buf_);
    }
    CaptureStream(const CaptureStream&) = delete;
    CaptureStream& operator=(const CaptureStream&) = delete;
    FILE* file() { return file_; }
    std::string text()
    {
        std::fflush(file_);
        return std::string(buf_, size_);
    }

private:
    char* buf_ = nullptr;
    size_t size_ = 0;
    FILE* file_ = nullptr;
};

// What fn writes into a temporary file (one that may seek and read back).
template <class Fn> std::string writtenBy(Fn fn)
{
    FILE* f = std::tmpfile();
    if (!f) return {};
    fn(f);
    std::string text;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += char(c);
    std::fclose(f);
    return text;
}

}  // namespace testsupport

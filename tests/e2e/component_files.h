// A component's files as one run compares them with another's: what holds
// the time of a run is masked, so that two runs that wrote the same compare
// alike whatever the clock said.  The history log keeps its lines, each
// line's stamp ("Di 29.12.2026 (13:51) - ") masked; a printed PDF (its page
// headers hold the day, its information the second it was made) stands as
// a mark of its presence.  The other files of a component hold no time.
#pragma once

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "support/scratch.h"

namespace e2e {

// The mark in place of a history line's stamp and of a printed PDF's bytes.
inline const std::string kMaskedStamp = "<Zeitpunkt> - ";
inline const std::string kMaskedPdf = "<gedruckte Liste>";

// The history log's text with the stamp of each line masked; a line
// without a whole stamp stays as it is.
inline std::string maskHistoryStamps(const std::string& text)
{
    // "Di 29.12.2026 (13:51) - ": a = letter, 9 = digit, others as they stand.
    static const std::string kShape = "aa 99.99.9999 (99:99) - ";
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        bool stamped = end - at >= kShape.size();
        for (size_t i = 0; stamped && i < kShape.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[at + i]);
            stamped = kShape[i] == 'a' ? std::isalpha(c) != 0 : kShape[i] == '9' ? std::isdigit(c) != 0 : c == kShape[i];
        }
        out += stamped ? kMaskedStamp + text.substr(at + kShape.size(), end - at - kShape.size())
                       : text.substr(at, end - at);
        at = end;
    }
    return out;
}

// The bytes of a regular file of a component as they are compared: the
// history log masked, a PDF a mark.
inline std::string comparableBytes(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    if (file.extension() == ".pdf") return kMaskedPdf;
    const std::string bytes = testsupport::readFile(file.string());
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".HIS") == 0 ? maskHistoryStamps(bytes) : bytes;
}

// Every regular file of the component (its identifier's name followed by a
// suffix), by suffix, with its comparable bytes.
inline std::map<std::string, std::string> componentFiles(const std::string& component)
{
    std::map<std::string, std::string> files;
    const std::filesystem::path id(component);
    const std::string stem = id.filename().string();
    for (const auto& e : std::filesystem::directory_iterator(id.parent_path())) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && name.compare(0, stem.size(), stem) == 0)
            files[name.substr(stem.size())] = comparableBytes(e.path());
    }
    return files;
}

// Every entry of a folder by name, but for the files of the test's run
// (its script, transcript and output): a link as its target, a folder or a
// pipe as such, a regular file larger than bigFile as its size, any other
// with its comparable bytes.
inline std::map<std::string, std::string> folderEntries(const std::string& folder,
                                                        std::uintmax_t bigFile = UINTMAX_MAX)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name == "ui.log" || name == "ui.script" || name == "stdout.txt") continue;
        const fs::file_status st = fs::symlink_status(e.path());
        entries[name] = fs::is_symlink(st)                  ? "link " + fs::read_symlink(e.path()).string()
                        : fs::is_directory(st)              ? std::string("folder")
                        : fs::is_fifo(st)                   ? std::string("pipe")
                        : fs::file_size(e.path()) > bigFile ? "size " + std::to_string(fs::file_size(e.path()))
                                                            : comparableBytes(e.path());
    }
    return entries;
}

// The names whose entries differ between two listings (for the message of
// a failed comparison; the bytes would bury it).
inline std::string differences(const std::map<std::string, std::string>& a,
                               const std::map<std::string, std::string>& b)
{
    std::string names;
    for (const auto& [name, bytes] : a)
        if (!b.count(name) || b.at(name) != bytes) names += " " + name;
    for (const auto& [name, bytes] : b)
        if (!a.count(name)) names += " " + name;
    return names;
}

}  // namespace e2e

// Test environment of the annex module: temporary DATA and DRAM directories
// (the built-in annex files copied into DATA/NAD) and a message-box catcher.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "kwxlib/kwxui.h"
#include "nad/nad_active.h"
#include "nad_test_util.h"

namespace nadtest {

inline std::vector<std::string>& caught_messages() {
    static std::vector<std::string> lines;
    return lines;
}

inline void catch_message_boxes() {
    caught_messages().clear();
    static KWXUIHooks hooks{};
    hooks.show_message_box = [](const char* const* lines, int count) {
        for (int i = 0; i < count; ++i) caught_messages().push_back(lines[i] ? lines[i] : "");
    };
    Set_KWX_UI_Hooks(&hooks);
}

// The missing-annex warnings of the module, as (requested, active) pairs;
// the program shows a sheet instead.
inline std::vector<std::pair<std::string, std::string>>& missing_warnings() {
    static std::vector<std::pair<std::string, std::string>> seen;
    return seen;
}
inline const bool kWarningsCaught = [] {
    Set_NAD_Warning_Function([](const char* requested, const char* active) {
        missing_warnings().emplace_back(requested, active);
        return 0;
    });
    return true;
}();

class AnnexEnv {
public:
    explicit AnnexEnv(bool with_builtin_files = true) {
        data_ = root_.file("data");
        dram_ = root_.file("dram");
        std::filesystem::create_directories(data_ + "/NAD");
        std::filesystem::create_directories(dram_ + "/NADS");
        if (with_builtin_files) {
            for (const char* name : {"Standard.NAD", "Deutschland.NAD", "WUSL-Tabs.def", "WUSL-Tabs.val"})
                std::filesystem::copy_file(std::string(BREL_SOURCE_DIR) + "/data/data/NAD/" + name,
                                           data_ + "/NAD/" + name);
        }
        setenv("DATA", data_.c_str(), 1);
        setenv("DRAM", dram_.c_str(), 1);
    }
    ~AnnexEnv() {
        unsetenv("DATA");
        unsetenv("DRAM");
    }
    const std::string& data() const { return data_; }
    const std::string& dram() const { return dram_; }
    std::string data_file(const std::string& name) const { return data_ + "/NAD/" + name; }
    std::string user_annex(int n) const { return dram_ + "/NADS/" + std::to_string(n) + ".NAD"; }

private:
    TempDir root_;
    std::string data_, dram_;
};

// A user annex file with only the format line and the header.
inline std::string annex_header(int country, const std::string& name, int flag_word) {
    return "NAD/Version 1\n\n " + std::to_string(country) + " \xAE" + name + "\xAF " +
           std::to_string(flag_word) + "\n";
}

}  // namespace nadtest

// sheet_session.h - what the sheet tests share: a fresh temporary directory
// with the transcript written there, an exit handler that throws instead of
// ending the test program, a fresh sheet stack, and reading the transcript.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/ui_runtime/kwxui.h"

struct SheetEnded {
    int status;
};
inline void Sheet_Throw_On_Exit(int status) { throw SheetEnded{status}; }

// Held by a fixture: open() from its SetUp (inside ASSERT_NO_FATAL_FAILURE),
// close() from its TearDown.
class SheetSession {
public:
    void open() {
        char tmpl[] = "/tmp/brel_sheet_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        restart_transcript();
        KWXUI_Set_Exit_Handler(&Sheet_Throw_On_Exit);
        Exit_Prop_Sheets();
        Init_Grafik_Mode();
        Init_RFont();
        Init_Prop_Sheets();
    }
    void close() {
        KWXUI_Use_Script_Text("");
        Exit_Prop_Sheets();
        Transcript_Set_Path(nullptr);
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    // Writes the transcript afresh into the same file.
    void restart_transcript() const { Transcript_Set_Path(log_path().c_str()); }
    // Whether the transcript so far holds exactly this line.
    bool logged(const std::string &line) const {
        std::ifstream in(log_path());
        for (std::string l; std::getline(in, l);)
            if (l == line) return true;
        return false;
    }
    // The whole transcript; it is closed first so that all of it is on disk.
    std::string transcript() const {
        Transcript_Close();
        std::ifstream in(log_path());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::string log_path() const { return dir_ + "/ui.log"; }
    std::string dir_;
};

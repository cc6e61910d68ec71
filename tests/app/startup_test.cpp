// The program started as a process with a controlled environment: the
// directories it needs, the component input file it reads, the messages it
// shows and its exit status.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/brel-start-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        std::string cmd = "rm -rf '" + dir_ + "'";
        (void)!system(cmd.c_str());
    }
    // Runs brel on the component B0001 of the scratch directory with only
    // the given settings (plus the transcript) and answers its exit status.
    int Run(const std::vector<std::string>& settings) {
        std::vector<std::string> env = settings;
        // Without a window the program needs a script to start at all; an
        // empty one ends it where a user would first be asked.
        bool script = false;
        for (const std::string& e : env) script = script || e.rfind("KWX_UI_SCRIPT=", 0) == 0;
        if (!script) {
            std::ofstream(dir_ + "/empty.script");
            env.push_back("KWX_UI_SCRIPT=" + dir_ + "/empty.script");
        }
        env.push_back("KWX_UI_LOG=" + dir_ + "/ui.log");
        env.push_back("HOME=" + dir_);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string exe = std::string(BREL_BINARY_DIR) + "/brel";
        std::string component = dir_ + "/B0001";
        char* argv[] = {exe.data(), component.data(), nullptr};
        pid_t pid = fork();
        if (pid == 0) {
            execve(exe.c_str(), argv, envp.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::vector<std::string> All() const {
        return {"DATA=" + dir_, "EXEC=" + dir_, "TEMP=" + dir_};
    }
    bool Logged(const std::string& line) const {
        std::istringstream in(Slurp(dir_ + "/ui.log"));
        for (std::string l; std::getline(in, l);)
            if (l == line) return true;
        return false;
    }
    std::string dir_;
};

}  // namespace

TEST_F(Startup, MissingDirectorySettingEndsWithStatusOne) {
    for (int missing = 0; missing < 3; ++missing) {
        std::vector<std::string> env = All();
        SCOPED_TRACE(env[missing]);
        env.erase(env.begin() + missing);
        std::remove((dir_ + "/ui.log").c_str());
        EXPECT_EQ(Run(env), 1);
        EXPECT_TRUE(Logged("line: KWX ist nicht korrekt installiert"));
        EXPECT_TRUE(Logged("line: (DATA, EXEC oder/und TEMP unbekannt)"));
    }
}

TEST_F(Startup, ComponentWithoutInputFileIsReported) {
    // The set-up of the new component comes first; cancelled, and without a
    // default input in the program directory, the missing file is reported.
    // (The start-up's notes on the missing catalogues take the answers; an
    // answer left over is ignored by the set-up's sheet.)
    std::ofstream(dir_ + "/cancel.script") << "answer yes\nanswer yes\nanswer yes\nanswer yes\nkey Esc\n";
    std::vector<std::string> env = All();
    env.push_back("KWX_UI_SCRIPT=" + dir_ + "/cancel.script");
    EXPECT_EQ(Run(env), 1);
    EXPECT_TRUE(Logged("sheet: Bauteil einrichten"));
    EXPECT_TRUE(Logged("line: existiert nicht !!!"));
    EXPECT_FALSE(Logged("line: KWX ist nicht korrekt installiert"));
}

TEST_F(Startup, InputFileIsReadAndTheExportBackupComesBack) {
    const std::string text = Slurp(std::string(BREL_FIXTURES) + "/two_span.inp");
    std::ofstream(dir_ + "/B0001-.INP", std::ios::binary) << text;
    // What a session left: its export file, a backup beside it (a session
    // killed after a calculation wrote the export) or the backup alone (a
    // session killed before).  Ended without saving, the start's export
    // file is back and no backup stays.
    const struct {
        const char* export_file;  // null: none
        const char* backup;       // null: none
        const char* after;
    } cases[] = {
        {"export\n", nullptr, "export\n"},
        {"export\n", "backup\n", "export\n"},
        {nullptr, "backup\n", "backup\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.export_file ? "export" : "-") + " " + (c.backup ? "backup" : "-"));
        std::remove((dir_ + "/B0001.EX2").c_str());
        std::remove((dir_ + "/B0001EX2.TMP").c_str());
        if (c.export_file) std::ofstream(dir_ + "/B0001.EX2", std::ios::binary) << c.export_file;
        if (c.backup) std::ofstream(dir_ + "/B0001EX2.TMP", std::ios::binary) << c.backup;
        EXPECT_EQ(Run(All()), 0);
        EXPECT_FALSE(Logged("line: Lesefehler !!!"));
        EXPECT_FALSE(Logged("line: existiert nicht !!!"));
        EXPECT_EQ(Slurp(dir_ + "/B0001.EX2"), c.after);
        EXPECT_NE(access((dir_ + "/B0001EX2.TMP").c_str(), F_OK), 0);
        EXPECT_EQ(Slurp(dir_ + "/B0001-.INP"), text);
    }
}

TEST_F(Startup, DamagedInputFileIsReportedWithItsBlock) {
    std::ofstream(dir_ + "/B0001-.INP", std::ios::binary) << "0 1\n99\n";
    EXPECT_EQ(Run(All()), 1);
    EXPECT_TRUE(Logged("line: Die Version der Eingabedatei"));
    EXPECT_TRUE(Logged("line: Lesefehler [globale Daten] !!!"));
    EXPECT_TRUE(Logged("line: Lesefehler !!!"));
}

TEST_F(Startup, ProgramDefaultInputStandsInForAMissingFile) {
    const std::string text = Slurp(std::string(BREL_FIXTURES) + "/two_span.inp");
    std::ofstream(dir_ + "/BRELS.INP", std::ios::binary) << text;
    EXPECT_EQ(Run(All()), 0);
    EXPECT_FALSE(Logged("line: existiert nicht !!!"));
    EXPECT_FALSE(Logged("line: Lesefehler !!!"));
    EXPECT_NE(access((dir_ + "/B0001-.INP").c_str(), F_OK), 0);
}

// The main window driven by a script: a calculation started by hand, the
// component saved from the button bar, and the program ended through the
// quit dialog without a second save.
TEST_F(Startup, MainWindowCalculatesSavesAndEnds) {
    const std::string text = Slurp(std::string(BREL_FIXTURES) + "/two_span.inp");
    std::ofstream(dir_ + "/B0001-.INP", std::ios::binary) << text;
    // Saving writes the output list with its result tables, whose formats
    // the program directory holds.
    std::ofstream(dir_ + "/BRELTAB.DEF", std::ios::binary)
        << Slurp(std::string(BREL_FIXTURES) + "/../../data/exec/BRELTAB.DEF");
    // The fixture's beam has no restraint along its axis: the calculation
    // log shows the singular system on its sheet, whose OK button closes it,
    // and the program ends with the status of a calculation that failed.
    std::ofstream(dir_ + "/ui.script") << "press Berechnung\\nstarten\n"
                                          "press #1\n"
                                          "click 200 20\n"    // the save button of the left area
                                          "click 650 20\n"    // the end button of the right area
                                          "set #3 no\n"
                                          "press OK\n";
    std::vector<std::string> env = All();
    env.push_back("KWX_UI_SCRIPT=" + dir_ + "/ui.script");
    EXPECT_EQ(Run(env), 1);
    EXPECT_TRUE(Logged("sheet: (ohne Titel)"));
    EXPECT_TRUE(Logged("code: 11"));
    EXPECT_TRUE(Logged("code: 18"));
    EXPECT_TRUE(Logged("code: 19"));
    EXPECT_TRUE(Logged("sheet: BEARBEITUNG BEENDEN"));
    EXPECT_FALSE(Logged("close: "));
    EXPECT_EQ(Slurp(dir_ + "/ui.log").find("script:"), std::string::npos);

    // The saved input file reads back: a second run ends through the close
    // box without a read error.
    const std::string saved = Slurp(dir_ + "/B0001-.INP");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved, text);
    EXPECT_NE(Slurp(dir_ + "/B0001.HIS").find("Eingabedaten gespeichert."), std::string::npos);
    std::remove((dir_ + "/ui.log").c_str());
    EXPECT_EQ(Run(All()), 0);
    EXPECT_FALSE(Logged("line: Lesefehler !!!"));
    EXPECT_TRUE(Logged("sheet: (ohne Titel)"));
    EXPECT_EQ(Slurp(dir_ + "/B0001-.INP"), saved);
}

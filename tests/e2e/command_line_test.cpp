// The program's command line and its start-up failures, as a table: each
// case runs brel with its arguments and environment in an empty working
// folder and states the exit status, what standard output and standard
// error say, and that no file appears anywhere (the working folder, the
// component's folder, TEMP, the user data).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "e2e/brel_run.h"

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Runs brel with the arguments in the folder `cwd`, with the run's
// environment less the settings named in `unset`.
Outcome Run_Brel(const e2e::BrelRun& run, const std::vector<std::string>& args, const std::string& cwd,
                 const std::vector<std::string>& unset, const std::string& capture)
{
    std::vector<std::string> env;
    for (const std::string& e : run.environment()) {
        bool keep = true;
        for (const std::string& u : unset)
            if (e.compare(0, u.size() + 1, u + "=") == 0) keep = false;
        if (keep) env.push_back(e);
    }
    env.push_back("KWX_UI_SCRIPT=" + capture + "/empty.script");
    std::ofstream(capture + "/empty.script").close();
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = BREL_EXE;
    std::vector<std::string> argv_s = {exe};
    argv_s.insert(argv_s.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = capture + "/stdout.txt", err = capture + "/stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(cwd.c_str()) != 0) _exit(126);
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0) _exit(126);
        dup2(o, 1);
        dup2(e, 2);
        execve(exe.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Outcome r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = testsupport::readFile(out);
    r.err = testsupport::readFile(err);
    return r;
}

// Every file below the folder, the transcript left out.
std::set<std::string> Files_Below(const std::string& dir)
{
    std::set<std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.path().filename() != "ui.log") files.insert(e.path().string());
    return files;
}

}  // namespace

TEST(CommandLine, OptionsAnswerAndEveryStartFailureIsOnStderrWithANonZeroStatus)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;  // "%C" stands for the component identifier
        std::vector<std::string> unset;
        int status;
        const char* out;  // expected in standard output ("" : nothing)
        const char* err;  // expected in standard error ("" : nothing)
    };
    const std::string too_long(300, 'x');
    const Case cases[] = {
        {"help", {"--help"}, {}, 0, "usage: ", ""},
        {"short help", {"-h"}, {}, 0, "Bauteilkennung: Ordner und Namensanfang", ""},
        {"version", {"--version"}, {}, 0, "brel 1.0\n", ""},
        {"unknown option", {"--hepl"}, {}, 2, "", "brel: unbekannte Option --hepl"},
        {"no argument", {}, {}, 0, "usage: ", ""},
        {"DATA missing", {"%C"}, {"DATA"}, 1, "", "KWX ist nicht korrekt installiert (DATA, EXEC oder/und TEMP unbekannt)"},
        {"EXEC missing", {"%C"}, {"EXEC"}, 1, "", "KWX ist nicht korrekt installiert"},
        {"TEMP missing", {"%C"}, {"TEMP"}, 1, "", "KWX ist nicht korrekt installiert"},
        {"folder missing", {"%D/no-such-folder/B0001"}, {}, 1, "",
         "brel: Der Ordner %D/no-such-folder des Bauteils existiert nicht !!!"},
        {"identifier too long", {"%D/" + too_long}, {}, 1, "", "ist zu lang !!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::BrelRun run;
        const std::string comp = run.useExample("two-span");
        const std::string cwd = run.dir().file("cwd"), capture = run.dir().path() + "-capture";
        std::filesystem::create_directories(cwd);
        std::filesystem::create_directories(capture);
        auto expand = [&](std::string s) {
            for (size_t at; (at = s.find("%C")) != std::string::npos;) s.replace(at, 2, comp);
            for (size_t at; (at = s.find("%D")) != std::string::npos;) s.replace(at, 2, run.dir().path());
            return s;
        };
        std::vector<std::string> args;
        for (const std::string& a : c.args) args.push_back(expand(a));
        const std::set<std::string> before = Files_Below(run.dir().path());
        const Outcome r = Run_Brel(run, args, cwd, c.unset, capture);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (*c.out) EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
        else EXPECT_EQ(r.out, "");
        if (*c.err) EXPECT_NE(r.err.find(expand(c.err)), std::string::npos) << r.err;
        else EXPECT_EQ(r.err, "");
        EXPECT_EQ(Files_Below(run.dir().path()), before);
        std::filesystem::remove_all(capture);
    }
}

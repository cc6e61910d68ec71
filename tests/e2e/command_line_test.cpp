// The program's command line and its start-up failures, as a table: each
// case runs brel with its arguments and environment in an empty working
// folder and states the exit status, what standard output and standard
// error say, and that no file appears anywhere (the working folder, the
// component's folder, TEMP, the user data).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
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
        {"DATA missing", {"%C"}, {"DATA"}, 1, "",
         "KWX ist nicht korrekt installiert (DATA, EXEC oder/und TEMP unbekannt) DATA ist nicht gesetzt"},
        {"EXEC missing", {"%C"}, {"EXEC"}, 1, "", "KWX ist nicht korrekt installiert (DATA, EXEC oder/und TEMP unbekannt) EXEC ist nicht gesetzt"},
        {"TEMP missing", {"%C"}, {"TEMP"}, 1, "", "KWX ist nicht korrekt installiert (DATA, EXEC oder/und TEMP unbekannt) TEMP ist nicht gesetzt"},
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

namespace {

// The names of the settings the program's sources read: the quoted names
// in the calls that read the environment (the first argument of Field is
// a key of the current object, not a setting).  The tests, benchmarks and
// tools are other programs.
std::set<std::string> Settings_Read_By_The_Sources()
{
    static const std::map<std::string, int> kReaders = {
        {"getenv(", 0},  {"KWXGetEnv(", 0}, {"KWX_Get_Env(", 0}, {"Setting(", 0},
        {"Field(", 1},   {"Colour_Slot(", 0}, {"Int_Setting(", 0}};
    std::set<std::string> names;
    const std::filesystem::path root = e2e::sourceRoot();
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        const std::string rel = std::filesystem::relative(e.path(), root).string();
        if (!e.is_regular_file() || e.path().extension() != ".cpp" || rel.rfind("build", 0) == 0 ||
            rel.rfind("tests/", 0) == 0 || rel.rfind("bench/", 0) == 0 || rel.rfind("tools/", 0) == 0 ||
            rel.rfind("run/", 0) == 0)
            continue;
        const std::string text = testsupport::readFile(e.path().string());
        for (const auto& [call, skip] : kReaders) {
            for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
                if (at > 0 && (std::isalnum((unsigned char)text[at - 1]) || text[at - 1] == '_')) continue;
                const size_t end = text.find_first_of(")\n", at);
                int literal = 0;
                for (size_t q = text.find('"', at); q < end; q = text.find('"', q + 1)) {
                    const size_t close = text.find('"', q + 1);
                    if (close == std::string::npos || close > end) break;
                    const std::string name = text.substr(q + 1, close - q - 1);
                    bool setting = !name.empty() && std::isupper((unsigned char)name[0]);
                    for (char c : name) setting = setting && (std::isupper((unsigned char)c) || std::isdigit((unsigned char)c) || c == '_' || c == '.');
                    if (setting && literal++ >= skip) names.insert(name);
                    q = close;
                }
            }
        }
    }
    return names;
}

}  // namespace

// The help names every setting that the program reads.
TEST(CommandLine, HelpNamesEverySettingTheProgramReads)
{
    e2e::BrelRun run;
    const std::string capture = run.dir().path() + "-capture";
    std::filesystem::create_directories(capture);
    const Outcome r = Run_Brel(run, {"--help"}, run.dir().path(), {}, capture);
    std::filesystem::remove_all(capture);
    ASSERT_EQ(r.status, 0);
    const std::set<std::string> settings = Settings_Read_By_The_Sources();
    // The scan finds the settings of every part of the program.
    for (const char* known : {"DATA", "EXEC", "TEMP", "DRAM", "HOME", "KWX_UI_SCRIPT", "KWX_UI_LOG", "BREL_WORKERS",
                              "KWX_SCREEN", "KWX_CUROB_DATAPATH", "MENUE.CI"})
        EXPECT_EQ(settings.count(known), 1u) << known;
    for (const std::string& name : settings) {
        bool named = false;
        for (size_t at = r.out.find(name); at != std::string::npos && !named; at = r.out.find(name, at + 1)) {
            const size_t after = at + name.size();
            const auto part = [](char c) { return std::isupper((unsigned char)c) || std::isdigit((unsigned char)c) || c == '_'; };
            named = (at == 0 || !part(r.out[at - 1])) && (after == r.out.size() || !part(r.out[after]));
        }
        EXPECT_TRUE(named) << name << " is read but not named by --help:\n" << r.out;
    }
}

// Every name of a component is its identifier and one of the program's
// names, the longest of them 29 characters (a page image of the viewed list
// put in place through the save's repair name): an identifier of up to 231
// characters is calculated, printed and saved; a longer one (around the
// lengths where the program's names used to pass the limit one after the
// other) is refused at start, naming its length and the limit, status 1,
// nothing written in its folder.
TEST(CommandLine, AnIdentifierWithoutRoomForTheProgramsNamesIsRefusedAtStart)
{
    namespace fs = std::filesystem;
    for (const size_t length : {231, 232, 247, 248, 249, 250, 251, 252, 253, 254, 255, 256}) {
        SCOPED_TRACE(length);
        e2e::BrelRun run;
        const std::string example = run.useExample("two-span");
        const std::string name = fs::path(example).filename().string();
        // Nested folders (each name well within the file system's limit)
        // that make the identifier exactly `length` characters.
        std::string folder = run.dir().path();
        ASSERT_LT(folder.size() + 1 + name.size(), length);
        while (folder.size() + 1 + name.size() < length) {
            const size_t room = length - folder.size() - 1 - name.size();
            folder += "/" + std::string(std::min<size_t>(room - 1, 100), 'd');
            if (room == 1) folder.pop_back(), folder += "e";
        }
        ASSERT_EQ(folder.size() + 1 + name.size(), length);
        fs::create_directories(folder);
        for (const char* suffix : {"-.INP", "S000.PSL"})
            fs::copy_file(example + suffix, folder + "/" + name + suffix);
        const std::string comp = folder + "/" + name;
        ASSERT_EQ(comp.size(), length);
        run.setComponent(comp);
        struct stat input;
        ASSERT_EQ(stat((comp + "-.INP").c_str(), &input), 0);
        std::set<std::string> before;
        for (const auto& e : fs::directory_iterator(folder)) before.insert(e.path().filename().string());

        const int status = run.run(testsupport::readFile(e2e::sourceRoot() + "/examples/two-span/print.script"));
        const std::string log = run.transcript();
        std::set<std::string> after;
        for (const auto& e : fs::directory_iterator(folder)) after.insert(e.path().filename().string());
        if (length <= 231) {
            EXPECT_EQ(status, 0) << log;
            EXPECT_EQ(log.find("Fehler"), std::string::npos) << log;
            EXPECT_TRUE(fs::is_regular_file(comp + "-.pdf"));
            // The save wrote the input file new.
            struct stat now;
            ASSERT_EQ(stat((comp + "-.INP").c_str(), &now), 0);
            EXPECT_NE(now.st_ino, input.st_ino);
            EXPECT_EQ(testsupport::readFile(comp + "-.INP"), testsupport::readFile(example + "-.INP"));
        } else {
            EXPECT_EQ(status, 1) << log;
            EXPECT_TRUE(run.logged("line: ist zu lang !!!")) << log;
            EXPECT_TRUE(run.logged("line: " + std::to_string(length) +
                                   " Zeichen, höchstens 231 (Pfade der Dateien bis 260 Zeichen)"))
                << log;
            EXPECT_EQ(after, before);
        }
    }
}

// Runs brel in its SDL window on the display of the test (Xvfb) and drives it
// with real X input events through xdotool: pointer moves, clicks, double
// clicks, wheel steps and keys reach the program as they would from a user.
// Self-contained (POSIX only), so that the benchmarks use it as well.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

// Nonzero when a display is there to open windows on.
inline bool Have_Display()
{
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

// The first line of a window test: without a display the test is skipped,
// unless the suite asked for the window (KWX_REQUIRE_WINDOW), where it fails.
#define E2E_SKIP_WITHOUT_DISPLAY()                                                                       \
    do {                                                                                                 \
        if (!e2e::Have_Display()) {                                                                      \
            if (std::getenv("KWX_REQUIRE_WINDOW")) FAIL() << "no display although the window test was asked for"; \
            GTEST_SKIP() << "no display: the window test runs under xvfb-run (see tests/e2e/extra.cmake)"; \
        }                                                                                                \
    } while (0)

// The number of lines of a transcript that begin with the given text.
inline int Count_Lines_Starting(const std::string& log, const std::string& head)
{
    int n = 0;
    for (size_t at = log.find(head); at != std::string::npos; at = log.find(head, at + 1))
        if (at == 0 || log[at - 1] == '\n') ++n;
    return n;
}

// Waits until done() holds, looking every 10 ms; false after timeout_ms.
inline bool Wait_Until(const std::function<bool()>& done, int timeout_ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

inline std::string Read_Text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs a program with an argument vector (no shell); answers its standard
// output and, in *status, its exit status (-1 when it did not exit).
inline std::string Run_Program(const std::vector<std::string>& argv, int* status = nullptr)
{
    int fd[2];
    if (pipe(fd) != 0) return std::string();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fd[1], 1);
        close(fd[0]);
        close(fd[1]);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(fd[1]);
    std::string out;
    char buf[512];
    for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
    close(fd[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

class WindowRun {
public:
    // env: the settings of the run (without KWX_UI_SCRIPT); the display's
    // settings of this process are passed on.
    WindowRun(std::string exe, std::string component, std::vector<std::string> env)
        : exe_(std::move(exe)), component_(std::move(component)), env_(std::move(env))
    {
        for (const char* key : {"DISPLAY", "XAUTHORITY", "SDL_VIDEODRIVER", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (const char* v = std::getenv(key)) env_.push_back(std::string(key) + "=" + v);
    }
    ~WindowRun() { stop(); }
    // The directory the program starts in (empty: that of the test), for a
    // component identifier relative to it.
    void set_directory(std::string dir) { dir_ = std::move(dir); }
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    // Starts the program and waits up to timeout_ms for its window.  A
    // program that ends before its window is shown (it has happened once on
    // a display server under heavy load) is started a second time; how it
    // ended is kept for the failure message.
    bool start(int timeout_ms)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            // An X server under load may refuse a connection for a moment:
            // a start that ended before its window showed is tried again
            // after a pause.
            if (attempt > 0) std::this_thread::sleep_for(std::chrono::seconds(1));
            if (!launch()) return false;
            const bool shown = Wait_Until([&] {
                if (!running()) return true;
                std::istringstream ids(Run_Program({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid_)}));
                ids >> window_;
                return !window_.empty();
            }, timeout_ms) && !window_.empty();
            if (shown) {
                // The pointer enters the window, and the window settles on
                // the display before the first click (clicks into a window
                // just mapped can go astray in the X server).
                return move(10, 10) && xdo({"sleep", "0.5"});
            }
            if (running()) return false;
            early_ends_ += "ended before its window showed, status " + std::to_string(status_) + "; ";
        }
        return false;
    }
    // How the program ended before its window showed, if it did.
    const std::string& early_ends() const { return early_ends_; }

    pid_t pid() const { return pid_; }
    const std::string& window() const { return window_; }
    bool running()
    {
        if (pid_ <= 0) return false;
        int st = 0;
        const pid_t r = waitpid(pid_, &st, WNOHANG);
        if (r == pid_) {
            status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
            pid_ = -1;
            return false;
        }
        return r == 0;
    }
    // Waits up to timeout_ms for the program to end; answers its exit
    // status, -1 when it had to be stopped.
    int wait_exit(int timeout_ms)
    {
        if (!Wait_Until([&] { return !running(); }, timeout_ms)) {
            stop();
            return -1;
        }
        return status_;
    }
    void stop()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        status_ = -1;
    }

    // xdotool commands on the window: positions are window pixels.
    bool xdo(std::vector<std::string> args)
    {
        args.insert(args.begin(), "xdotool");
        int st = 0;
        Run_Program(args, &st);
        return st == 0;
    }
    bool move(int x, int y) { return xdo({"mousemove", "--window", window_, std::to_string(x), std::to_string(y)}); }
    // Buttons and keys go through the X server's test extension, as from
    // the devices, to the window under the pointer.
    // A click, or several in a row (2: a double click) with the given pause.
    bool click(int x, int y, int count = 1, int pause_ms = 60)
    {
        return move(x, y) && xdo({"click", "--repeat", std::to_string(count), "--delay", std::to_string(pause_ms), "1"});
    }
    // Wheel steps towards the user (button 5) at a point, as fast as they come.
    bool wheel_down(int x, int y, int steps)
    {
        return move(x, y) && xdo({"click", "--repeat", std::to_string(steps), "--delay", "1", "5"});
    }
    // Wheel steps away from the user (button 4).
    bool wheel_up(int x, int y, int steps)
    {
        return move(x, y) && xdo({"click", "--repeat", std::to_string(steps), "--delay", "1", "4"});
    }
    bool key(const std::string& name) { return xdo({"key", name}); }
    // Text typed key by key, as from the keyboard.
    bool type(const std::string& text) { return xdo({"type", "--delay", "30", text}); }
    // A drag with the left button: pressed at the start, moved in steps to
    // the end, let go there.
    bool drag(int x0, int y0, int x1, int y1, int steps = 8)
    {
        if (!move(x0, y0) || !xdo({"mousedown", "1"})) return false;
        for (int k = 1; k <= steps; ++k)
            if (!move(x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps)) return false;
        return xdo({"mouseup", "1"});
    }
    // Resizes the window, as a window manager would.
    bool resize(int w, int h) { return xdo({"windowsize", window_, std::to_string(w), std::to_string(h)}); }

private:
    std::string exe_, component_, dir_;
    std::vector<std::string> env_;
    pid_t pid_ = -1;
    int status_ = -1;
    std::string early_ends_;

    bool launch()
    {
        pid_ = fork();
        if (pid_ == 0) {
            if (FILE* f = std::freopen("/dev/null", "w", stdout)) (void)f;
            if (!dir_.empty() && chdir(dir_.c_str()) != 0) _exit(126);
            std::vector<char*> envp;
            for (std::string& e : env_) envp.push_back(e.data());
            envp.push_back(nullptr);
            char* argv[] = {exe_.data(), component_.data(), nullptr};
            execve(exe_.c_str(), argv, envp.data());
            _exit(127);
        }
        return pid_ > 0;
    }
    std::string window_;
};

}  // namespace e2e

// The transcript written into a named pipe whose reader goes away after
// the first line: the program is not ended by the broken pipe; the run
// calculates (with its checks), prints and saves as without a transcript,
// and standard error names the lines the pipe did not take.  The
// calculation takes far longer than the reader takes to go.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "e2e/brel_run.h"

namespace {

const char* const kCalculatePrintAndSave =
    "press Berechnung\\nstarten\npress #-14\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";

}  // namespace

TEST(TranscriptPipe, AReaderThatGoesAwayEndsNothing)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("three-span-design");
    const std::string fifo = run.file("ui.pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opened before the program, so that the program finds a reader.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const std::string err = run.file("stderr.txt");
    const std::string wrapper = run.dir().write(
        "brel-stderr", "#!/bin/sh\nexec '" + std::string(BREL_EXE) + "' \"$@\" 2>'" + err + "'\n");
    chmod(wrapper.c_str(), 0755);
    run.setProgram(wrapper);
    run.setEnv("KWX_UI_LOG=" + fifo);
    // The reader takes the first line and goes.
    std::string first;
    std::thread read_one([&] {
        char c = 0;
        for (int waited = 0; waited < 60000 && first.find('\n') == std::string::npos;) {
            pollfd p{reader, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) {
                waited += 100;
                continue;
            }
            const ssize_t n = read(reader, &c, 1);
            if (n == 1) first += c;
            else if (n == 0) waited += 100;
        }
        close(reader);
    });
    const int status = run.runWithin(kCalculatePrintAndSave, 120);
    read_one.join();
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(std::filesystem::exists(comp + "-.pdf"));
    EXPECT_TRUE(std::filesystem::exists(comp + "NWLB.JOX"));
    const std::string text = testsupport::readFile(err);
    EXPECT_NE(text.find("brel: Protokolldatei " + fifo + " (KWX_UI_LOG): "), std::string::npos) << text;
    EXPECT_NE(text.find(" nicht geschrieben (der Leser der Pipe ist beendet)"), std::string::npos) << text;
}

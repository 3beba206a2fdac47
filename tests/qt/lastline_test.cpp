#include "ui/qt/lifecycle/qtlastline.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Fills the pipe behind stderr, so that the next line written there waits for a reader.
std::size_t fillStandardError() {
    fcntl(STDERR_FILENO, F_SETPIPE_SZ, 4096);
    fcntl(STDERR_FILENO, F_SETFL, fcntl(STDERR_FILENO, F_GETFL) | O_NONBLOCK);
    std::size_t filled = 0;
    while (write(STDERR_FILENO, "x", 1) == 1)
        ++filled;
    fcntl(STDERR_FILENO, F_SETFL, fcntl(STDERR_FILENO, F_GETFL) & ~O_NONBLOCK);
    return filled;
}

std::string readToTheEnd(int fd) {
    std::string all;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            all.append(buffer, static_cast<std::size_t>(got));
    }
    return all;
}

// A thread that loses a display writes its line while Qt, in another thread, ends the process
// right after its own call: the line must be out before that end.
TEST(LastLine, ALaterCallerThatEndsTheProcessWaitsUntilTheFirstLineIsOut) {
    int output[2];
    int ready[2];
    ASSERT_EQ(0, pipe(output));
    ASSERT_EQ(0, pipe(ready));
    const pid_t child = fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
        dup2(output[1], STDERR_FILENO);
        close(output[0]);
        close(output[1]);
        close(ready[0]);
        const std::size_t filled = fillStandardError();
        std::thread first([] { ui::sayTheLastLine("first line\n"); });
        first.detach();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::string count = std::to_string(filled);
        (void)!write(ready[1], count.data(), count.size());
        close(ready[1]);
        ui::sayTheLastLine("second line\n");
        _exit(7);
    }
    close(output[1]);
    close(ready[1]);
    const std::size_t filled = std::stoul(readToTheEnd(ready[0]));
    close(ready[0]);
    // Long enough for a caller that does not wait to have ended the process already.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string written = readToTheEnd(output[0]);
    close(output[0]);
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(7, WEXITSTATUS(status));
    ASSERT_LE(filled, written.size());
    EXPECT_EQ(std::string(filled, 'x'), written.substr(0, filled));
    // Under a heavy load the second caller may come first; either way one whole line.
    const std::string line = written.substr(filled);
    EXPECT_TRUE(line == "first line\n" || line == "second line\n") << line;
}

} // namespace

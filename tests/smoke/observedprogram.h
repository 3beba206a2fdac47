#pragma once

// The real program started with its error output caught, and its end as the kernel reports
// it: the exit status, or the signal that killed it. For the tests of how the program ends
// where nothing of its own may go wrong: a display that stops answering, a memory limit.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace observed {

// The program built beside the tests, or the one the environment names (an installed one).
inline std::string programUnderTest() {
    const char* named = std::getenv("ZR_PROGRAM_UNDER_TEST");
    return named && *named ? named : ZR_PROGRAM;
}

class Program {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (errors_ >= 0)
            close(errors_);
    }

    // Starts the program with this environment; under an address-space limit of so many bytes
    // if one is given; a copy of it where one is named. It never writes a core file.
    bool start(const std::vector<std::string>& environment, rlim_t addressSpace = 0,
               std::string program = programUnderTest()) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return false;
        std::vector<std::string> strings = environment;
        std::vector<char*> envp;
        for (std::string& entry : strings)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        char* argv[] = {program.data(), nullptr};
        pid_ = fork();
        if (pid_ == 0) {
            dup2(ends[1], STDERR_FILENO);
            // The signals that end a program reach it as from a desktop, however the tests
            // were started (in the background, the shell ignores SIGINT for them).
            for (int number : {SIGTERM, SIGINT, SIGHUP})
                std::signal(number, SIG_DFL);
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            if (addressSpace > 0) {
                const rlimit limit{addressSpace, addressSpace};
                setrlimit(RLIMIT_AS, &limit);
            }
            execve(argv[0], argv, envp.data());
            _exit(127);
        }
        close(ends[1]);
        errors_ = ends[0];
        fcntl(errors_, F_SETFL, O_NONBLOCK);
        return pid_ > 0;
    }

    void signal(int number) {
        if (pid_ > 0)
            kill(pid_, number);
    }

    // The wait status, once the program has ended within the time.
    std::optional<int> waitForTheEnd(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        do {
            collectErrors();
            int status = 0;
            if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                collectErrors();
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < end);
        return std::nullopt;
    }

    // All the program wrote to stderr so far.
    const std::string& errors() {
        collectErrors();
        return errorText_;
    }

private:
    void collectErrors() {
        char buffer[512];
        for (ssize_t n; errors_ >= 0 && (n = read(errors_, buffer, sizeof buffer)) > 0;)
            errorText_.append(buffer, static_cast<std::size_t>(n));
    }

    pid_t pid_ = -1;
    int errors_ = -1;
    std::string errorText_;
};

} // namespace observed

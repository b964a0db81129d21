#include "bench/child_run.h"

#include "bench/shown_marker.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace bench {

namespace {

// The bench's own environment with the offscreen platform, so no window opens on a desktop.
std::vector<std::string> offscreenEnvironment() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0) {
            entries.emplace_back(*entry);
        }
    }
    entries.emplace_back("QT_QPA_PLATFORM=offscreen");
    return entries;
}

// Reads the child's output until the marker line arrives; false at the deadline or at its end.
bool awaitMarker(int fd, std::chrono::steady_clock::time_point deadline) {
    const std::string marker = std::string(shownMarker) + "\n";
    std::string output;
    while (output.find(marker) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd watched{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
        char buffer[256];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        output.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// The child's own peak, VmHWM of its /proc status. The ru_maxrss that wait4 reports would not
// do: posix_spawn starts the child in the bench's address space, and the kernel carries that
// space's peak over the exec, so every child would seem at least as big as the bench.
long peakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return 0;
}

} // namespace

ChildRun runUntilShown(const std::string& program, const std::vector<std::string>& arguments,
                       std::chrono::seconds timeout) {
    ChildRun run;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        run.failure = std::string("pipe: ") + std::strerror(errno);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> environment = offscreenEnvironment();
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        run.failure = "cannot run " + program + ": " + std::strerror(spawned);
        return run;
    }
    run.shown = awaitMarker(out[0], started + timeout);
    const auto shownAt = std::chrono::steady_clock::now();
    run.peakRssKb = peakResidentKb(pid);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);

    run.startUpMs = std::chrono::duration<double, std::milli>(shownAt - started).count();
    if (!run.shown) {
        run.failure =
            program + " showed no window within " + std::to_string(timeout.count()) + " s";
    }
    return run;
}

} // namespace bench

#pragma once

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace rakso8::test {

/// How a program is run as a process of its own.
struct ChildSetup {
    std::string standardOutput = "/dev/null";  // opened for appending, as a shell's >>
    long fileSizeLimit = -1;                   // RLIMIT_FSIZE in bytes; -1 leaves it
    int timeoutSeconds = 60;                   // then the child is killed
    std::vector<std::string> unsetVariables{};  // left out of the child's environment
    std::vector<std::string> setVariables{};    // "NAME=value", added to it
};

/// What one run of the program returned; `code` is -1 when it did not exit.
struct ChildRun {
    int code = -1;
    bool timedOut = false;
    std::string err;
};

/// The environment of this process, without `unset` and with `set` added.
inline std::vector<std::string> ChildEnvironment(const ChildSetup& setup) {
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool dropped = false;
        for (const std::string& unset : setup.unsetVariables) dropped = dropped || name == unset;
        for (const std::string& set : setup.setVariables) dropped = dropped || name == set.substr(0, set.find('='));
        if (!dropped) environment.push_back(entry);
    }
    environment.insert(environment.end(), setup.setVariables.begin(), setup.setVariables.end());
    return environment;
}

/// Runs `program` with `args`. A file size limit makes every
/// write past it fail with EFBIG, as a full disk fails with ENOSPC (SIGXFSZ
/// is ignored so that the write returns the error instead of killing the
/// process); standard error is a pipe, which the limit does not cut. A
/// child that does not end in time is killed, so a command that would wait
/// for ever fails its test instead of hanging it.
inline ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                         const ChildSetup& setup = {}) {
    ChildRun run;
    int errPipe[2] = {-1, -1};
    const bool piped = ::pipe2(errPipe, O_CLOEXEC) == 0;
    const int errFd = piped ? errPipe[1] : -1;
    const int outFd = ::open(setup.standardOutput.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY, 0666);
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = ChildEnvironment(setup);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    if (errFd < 0 || outFd < 0) {
        run.err = "the test could not open its files";
        return run;
    }

    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::dup2(outFd, 1);
        ::dup2(errFd, 2);
        ::signal(SIGXFSZ, SIG_IGN);
        if (setup.fileSizeLimit >= 0) {
            const rlimit limit{static_cast<rlim_t>(setup.fileSizeLimit), static_cast<rlim_t>(setup.fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(outFd);
    ::close(errFd);
    ::fcntl(errPipe[0], F_SETFL, O_NONBLOCK);
    const auto drain = [&] {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(errPipe[0], buffer, sizeof buffer)) > 0) run.err.append(buffer, static_cast<std::size_t>(n));
    };
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(setup.timeoutSeconds);
    while (pid > 0 && ::waitpid(pid, &status, WNOHANG) == 0) {
        drain();
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            run.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (pid > 0 && !run.timedOut && WIFEXITED(status)) run.code = WEXITSTATUS(status);
    drain();
    ::close(errPipe[0]);
    return run;
}

/// Runs the built rakso8-cli with `args`, as RunChild.
inline ChildRun RunCliChild(const std::vector<std::string>& args, const ChildSetup& setup = {}) {
    return RunChild(RAKSO8_CLI_PATH, args, setup);
}

}  // namespace rakso8::test

/*
 * Starts programs as children with fork and exec, and collects their output and exit status.
 * Output goes to files in a temporary folder, so it can be read while the child runs and no pipe
 * can fill up. noteStatus() alone reaps the child, on behalf of hasEnded(), whileStopped() and the
 * destructor; once it has stored an end, no more signals are sent.
 */
#include "Process.h"

#include <storage/FileDescriptor.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace vantoria::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 180s;
constexpr auto kLongestPause = 80ms;

// The pointers lead into `words`, which must stay alive and unchanged while they are used. exec
// needs the null at the end.
std::vector<char*> pointersTo(Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

void await(const std::string& what, const Condition& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Pauses run 5, 10, 20, 40 and then 80 ms, so short waits end quickly and long ones cost
    // little.
    for (auto pause = 5ms; !condition(); pause = std::min(pause * 2, kLongestPause)) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("gave up waiting for " + what);
        std::this_thread::sleep_for(pause);
    }
}

Process::Process(Words command, Variables variables, const std::filesystem::path& directory)
    : name(command.at(0)) {
    // emplace() leaves a PATH from the caller as it is.
    variables.emplace("PATH", std::getenv("PATH"));
    Words assignments;
    for (const auto& [variable, value] : variables) assignments.push_back(variable + "=" + value);
    const std::vector<char*> arguments = pointersTo(command);
    const std::vector<char*> environment = pointersTo(assignments);
    const FileDescriptor outputFile(files.path() / "output", O_WRONLY | O_CREAT);
    const FileDescriptor errorFile(files.path() / "errors", O_WRONLY | O_CREAT);

    id = fork();
    if (id < 0) throw std::runtime_error("cannot start " + name);
    if (id > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGINT, SIG_DFL);  // a shell has its background jobs ignore it
    dup2(outputFile.get(), STDOUT_FILENO);
    dup2(errorFile.get(), STDERR_FILENO);
    // The search for the program uses the test's own PATH, not the one in `environment`.
    if (chdir(directory.c_str()) == 0) execvpe(arguments[0], arguments.data(), environment.data());
    // Reached only if chdir or exec failed. _exit() skips the exit handlers and buffers copied
    // from the parent.
    _exit(127);
}

Process::~Process() {
    signal(SIGKILL);
    noteStatus(0);
}

void Process::noteStatus(int waitOptions) {
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child runs. A stop is not an end, so it leaves
    // `code` unset.
    if (code || waitpid(id, &status, waitOptions) != id || WIFSTOPPED(status)) return;
    code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void Process::signal(int number) {
    // After reaping, the system may give the id to another process.
    if (!code) kill(id, number);
}

bool Process::hasEnded() {
    noteStatus(WNOHANG);
    return code.has_value();
}

int Process::exitCode() {
    await("the end of " + name, [this] { return hasEnded(); });
    return *code;
}

void Process::whileStopped(const std::function<void()>& action) {
    signal(SIGSTOP);
    // SIGSTOP takes effect in its own time, so this blocks until the child has stopped or ended.
    noteStatus(WUNTRACED);
    action();
    signal(SIGCONT);
}

std::string runCommand(const Words& command, const Variables& variables) {
    Process process(command, variables);
    if (const int code = process.exitCode(); code != 0)
        throw std::runtime_error(
            format("%s ended with %d: %s", command[0].c_str(), code, process.errors().c_str()));
    return process.output();
}

}  // namespace vantoria::testing

// Other programs, and waiting for what they do.
#pragma once

#include <Prelude.h>
#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "support/TempFolder.h"

namespace vantoria::testing {

using Words = std::vector<std::string>;
using Variables = std::map<std::string, std::string>;
using Condition = std::function<bool()>;

/// Polls until the condition holds. Throws, naming `what`, after far longer than a busy machine needs.
void await(const std::string& what, const Condition& condition);

/// A child with its output on file. It outlives neither this object nor the test program.
class Process : Pinned {
public:
    /// Of the test's own environment it inherits only PATH. `variables` may replace that too.
    explicit Process(Words command, Variables variables = {}, const std::filesystem::path& directory = "/");
    ~Process();

    std::string output() const { return files.read("output"); }
    std::string errors() const { return files.read("errors"); }

    void signal(int number);
    bool hasEnded();

    /// Waits for the end. A death by signal counts as 128 plus its number, as in a shell.
    int exitCode();

    /// Holds the process still while `action` runs.
    void whileStopped(const std::function<void()>& action);

private:
    void noteStatus(int waitOptions);

    TempFolder files;
    std::string name;
    pid_t id = 0;
    std::optional<int> code;
};

/// Runs a command to its end and returns its output. Throws if it fails.
std::string runCommand(const Words& command, const Variables& variables = {});

}  // namespace vantoria::testing

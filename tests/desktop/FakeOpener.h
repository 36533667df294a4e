// Stands in for xdg-open. Like a real viewer it stays open, here for as long as the test runs.
#pragma once

#include <unistd.h>

#include "Process.h"

namespace vantoria::testing {

class FakeOpener {
public:
    FakeOpener() {
        folder.write("xdg-open", format("#!/bin/sh\n"
                                        "printf '%%s\\n' \"$@\" >> \"$0.log\"\n"
                                        "while [ -e \"$0\" ] && [ -e /proc/%d ]; do sleep 0.2; done\n",
                                        getpid()));
        permissions(folder.path() / "xdg-open", std::filesystem::perms::owner_all);
    }

    /// A value for PATH that finds it first.
    std::string searchPath() const { return folder.path().string() + ":" + std::getenv("PATH"); }

    /// Every argument that it has been given.
    Words opened() const {
        Words arguments;
        std::istringstream log(folder.read("xdg-open.log"));
        for (std::string line; std::getline(log, line);) arguments.push_back(line);
        return arguments;
    }

private:
    TempFolder folder;
};

}  // namespace vantoria::testing

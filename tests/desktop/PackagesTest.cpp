// What scripts/install-packages does on a system whose apt, dpkg and sudo are stand-ins.

#include <gmock/gmock.h>
#include <unistd.h>

#include "Process.h"

namespace vantoria::testing {
namespace {

namespace fs = std::filesystem;

const std::string kInstalling = "Installing xvfb xdotool\n";
const std::string kInstallation =
    "apt-get update -qq\n"
    "apt-get install -y -qq --no-install-recommends xvfb xdotool\n";

struct Outcome {
    int exitCode;
    std::string errors;
    std::string aptCalls;
};

const Outcome kInstalled{0, kInstalling, kInstallation};
const Outcome kInstalledWithTheListsAtHand{
    0, kInstalling + "Some package lists could not be updated; trying with those at hand.\n", kInstallation};
const Outcome kRefused{
    1, "Installing needs root or sudo; without them, have these packages installed first: xvfb xdotool\n",
    ""};

// One system to run the script on, and what must come of it. By default the packages are missing
// and the apt sources work.
struct Case {
    const char* what;
    bool asRoot;
    const char* sudo;  ///< what the stand-in does, or null for none
    Outcome expected;
    bool missing = true;
    bool deadSource = false;
};

class InstallPackages : public ::testing::Test {
protected:
    InstallPackages() {
        permissions(bin.path(), fs::perms::all);  // for a user too
        // Only what the script needs, so that no real sudo is found.
        std::istringstream tools(runCommand(
            {"sh", "-c", "for tool in bash awk dirname realpath env id; do command -v $tool; done"}));
        for (std::string tool; std::getline(tools, tool);)
            fs::create_symlink(tool, bin.path() / fs::path(tool).filename());
        // The user need not reach the checkout, which may lie in a private folder, so it runs copies.
        permissions(scripts.path(), fs::perms::all);
        for (const char* file : {"install-packages", "packages.txt"}) {
            fs::copy_file(fs::path(VANTORIA_SCRIPTS) / file, scripts.path() / file);
            permissions(scripts.path() / file, fs::perms::all);
        }
        // The link lies apart from packages.txt, so the script finds its list only if it follows
        // the link to its real place.
        fs::create_symlink(scripts.path() / "install-packages", bin.path() / "link");
    }

    void stub(const std::string& name, const std::string& body) const {
        bin.write(name, "#!/bin/sh\n" + body + "\n");
        permissions(bin.path() / name, fs::perms::all);
    }

    /// Runs the script for the tests' packages, through a link, as root or as a user who is not.
    Process run(const Case& given) const {
        // The fourth argument is taken as the package name. For xvfb and xdotool the query fails,
        // as for a package that is not installed, and for any other it reports one that is.
        stub("dpkg-query", given.missing ? "case $4 in xvfb|xdotool) exit 1;; esac; printf 'installed '"
                                         : "printf 'installed '");
        stub("apt-get", format(R"sh(echo "apt-get $*" >> "$0.log"
                                    [ "$1" = update ] && %s && exit 100
                                    [ "$(id -u)" = 0 ] || [ -n "$AS_ROOT" ] || exit 100)sh",
                               given.deadSource ? "true" : "false"));
        // The cases share one fixture, so the sudo and the log of the case before must go.
        // Otherwise "no sudo" would find one, and the calls would add up.
        fs::remove(bin.path() / "sudo");
        if (given.sudo) stub("sudo", given.sudo);
        fs::remove(bin.path() / "apt-get.log");

        const bool isRoot = geteuid() == 0;
        Words command;
        // Changes identity only if the tests' own differs from the one asked for. A user becomes
        // root within a new user namespace, and root drops to the unprivileged id 65534 with no
        // extra groups, so the cases work from either side.
        if (given.asRoot && !isRoot) command = {"unshare", "--map-root-user"};
        if (!given.asRoot && isRoot)
            command = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        command.insert(command.end(), {bin.path() / "link", "test"});
        // A set CDPATH can make a shell's cd print the folder it enters or pick another one, which
        // must not disturb the script.
        return Process(command, {{"PATH", bin.path()}, {"CDPATH", bin.path()}});
    }

    TempFolder bin;
    TempFolder scripts;
};

TEST_F(InstallPackages, InstallsAsRootOrThroughSudoAndOtherwiseSaysInOneLineWhatIsNeeded) {
    constexpr const char* kServes = R"([ "$1" = -v ] && exit 0; export AS_ROOT=1; exec "$@")";
    // The expected errors hold only the script's own line, so this complaint must not get through.
    constexpr const char* kRefuses = R"(echo "Sorry, user nobody may not run sudo." >&2; exit 1)";
    // "nothing missing" comes with a sudo that refuses and still expects silence and 0, so the
    // script must not depend on sudo when there is nothing to do.
    const std::vector<Case> cases{
        {"root", true, nullptr, kInstalled},
        {"a sudo user", false, kServes, kInstalled},
        {"no sudo", false, nullptr, kRefused},
        {"sudo refuses", false, kRefuses, kRefused},
        {"nothing missing", false, kRefuses, {0, "", ""}, false},
        {"a dead apt source", true, nullptr, kInstalledWithTheListsAtHand, true, true},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.what);
        Process script = run(given);
        EXPECT_EQ(script.exitCode(), given.expected.exitCode);
        EXPECT_EQ(script.errors(), given.expected.errors);
        EXPECT_EQ(script.output(), "");
        EXPECT_EQ(bin.read("apt-get.log"), given.expected.aptCalls);
    }
}

}  // namespace
}  // namespace vantoria::testing

// Stored settings, and writes that leave the old file or the new one.

#include <storage/Settings.h>

#include <future>

#include "Stage.h"

namespace vantoria::testing {
namespace {

using Call = FaultyDisk::Call;

// Stores settings and writes files into a temporary folder while the disk fails, is cut off or
// holds damaged data, then checks what is left. The disk's hook is asked at each write, sync and
// rename, and a true answer makes that step fail. Starting the engine anew reads the settings
// again and removes unfinished files, so tests prepare the folder first and restart afterwards.
// Warnings gather in a list that loops must empty between rounds.
class Storage : public Stage {
protected:
    // Takes the folder as an argument so that a test can bring one with a disk of its own.
    static bool write(const Files& folder, std::string_view text) {
        return folder.write("note.txt", std::as_bytes(std::span(text)));
    }

    // Lists the top level only. The order of a directory is unspecified, so comparisons of several
    // names must not depend on it.
    Lines filesInFolder() const {
        Lines names;
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
            names.push_back(entry.path().filename());
        }
        return names;
    }
};

TEST_F(Storage, SettingsAreOneKeyAndValueALineAndOutliveARestart) {
    EXPECT_TRUE(settings().store("page", 12));
    EXPECT_TRUE(settings().store("day", -1));
    startEmpty();
    // Stored after a restart: the line of this key must be replaced and the other key, read back
    // from the file, kept.
    EXPECT_TRUE(settings().store("page", 3));
    EXPECT_EQ(data.read("settings.ini"), "day=-1\npage=3\n");
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Storage, ASettingOutsideItsRangeReadsAsAbsent) {
    settings().store("page", 12);
    // Both ends of the range belong to it, so 12 is found between 12 and 12 but not up to 11 or
    // from 13.
    EXPECT_EQ(settings().find("page", 12, 12), 12);
    EXPECT_EQ(settings().find("page", 1, 11), std::nullopt);
    EXPECT_EQ(settings().find("page", 13, 20), std::nullopt);
    EXPECT_EQ(settings().find("other", 0, 20), std::nullopt);
}

TEST_F(Storage, DamagedLinesAreSkippedWithOneWarningAndTheGoodOnesKept) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte, which would end a plain literal. Bad lines lack a sign,
    // key or value, have trailing text, a number too large, a second sign or an unprintable key.
    // The carriage return after 6 is tolerated, the later bad line for a does not undo its first
    // value, and the last line needs no line break.
    data.write("settings.ini", "a=1\n7\n=2\nb=\nc=3x\nd=99999999999\ne=1=2\n\0\xFF=5\n\nf=6\r\na=oops\ng=7"s);
    startEmpty();
    // Storing rewrites the file from what was understood, which is how the damaged lines disappear
    // from it.
    settings().store("h", 8);
    EXPECT_EQ(data.read("settings.ini"), "a=1\nf=6\ng=7\nh=8\n");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("settings.ini")));
}

TEST_F(Storage, SettingsThatCannotBeReadAreLoggedOnceAndNeverReplaced) {
    const std::filesystem::path file = data.path() / "settings.ini";
    // The first case links the file to its own name, a loop that cannot be opened.
    const auto linkTo = [&](const char* target) {
        return [=] { std::filesystem::create_symlink(target, file); };
    };
    // Even for root, the first does not open and the second gives an I/O error. Were they read, the third
    // would give zeros without end, the fourth a gigabyte of them, and the last would wait for a writer
    // forever.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {linkTo("settings.ini"), strerror(ELOOP)},
        {linkTo("/proc/self/mem"), strerror(EIO)},
        {linkTo("/dev/zero"), "a device"},
        {[&] {
             data.write("settings.ini", "page=1\n");
             std::filesystem::resize_file(file, std::uintmax_t{1} << 30);  // a hole, which takes no room
         },
         strerror(EFBIG)},
        {[&] { data.makePipe("settings.ini"); }, "a pipe"}};
    for (const auto& [make, reason] : cases) {
        make();
        // Looks at the link itself and not at its target, so the comparison further down notices a
        // link replaced by a plain file.
        const std::filesystem::file_type type = std::filesystem::symlink_status(file).type();
        // The same reading is tried in a child first, and a failure ends the test here, before the
        // restart below would read the file in this process.
        ASSERT_TRUE(returnsInAChild([] { const Settings unread(files()); })) << reason;
        const std::uint64_t before = bytesRead();
        startEmpty();
        // The whole start may read less than a mebibyte, so neither the gigabyte file nor the
        // endless device can have been read to any length.
        EXPECT_LT(bytesRead() - before, 1 << 20) << reason;
        // Storing reports failure because the unread file must stay as it is, yet the value holds
        // in memory, as the lookup shows.
        EXPECT_FALSE(settings().store("page", 2));
        EXPECT_FALSE(settings().store("day", 1));
        EXPECT_EQ(settings().find("page", 1, 12), 2);
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), type);
        // One warning covers the start and both failed stores. Taking the list leaves it empty for
        // the next case.
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(AllOf(HasSubstr(file), HasSubstr(reason))));
        std::filesystem::remove(file);
    }
}

TEST_F(Storage, ASettingThatCannotBeWrittenHoldsAndGoesOutWithTheNextWrite) {
    disk.fails = [](Call) { return true; };
    EXPECT_FALSE(settings().store("page", 2));
    EXPECT_EQ(settings().find("page", 1, 12), 2);

    disk.fails = nullptr;
    // Each write carries the full set of settings, so the page that failed earlier goes out along
    // with the day.
    settings().store("day", 1);
    EXPECT_EQ(stored("page"), 2);
}

TEST_F(Storage, AFailureAtAnyStepLeavesOnlyTheOldFileAndIsLoggedWithPathAndReason) {
    data.write("note.txt", "old");
    // Whichever step fails, the old text must still be readable and no partial file may remain
    // beside it.
    for (const Call failing : {Call::Write, Call::Sync, Call::Rename}) {
        disk.fails = [=](Call call) { return call == failing; };
        EXPECT_FALSE(write(files(), "the new text"));
        EXPECT_EQ(data.read("note.txt"), "old");
        EXPECT_THAT(filesInFolder(), ElementsAre("note.txt"));
        EXPECT_THAT(std::exchange(warnings, {}),
                    ElementsAre(AllOf(HasSubstr(data.path() / "note.txt"), HasSubstr(strerror(ENOSPC)))));
    }
}

TEST_F(Storage, WhatAKillLeavesBehindHarmsNeitherTheOldFileNorTheNextWrite) {
    struct Killed {};
    data.write("note.txt", "old");
    // Throwing leaves the write in the middle of its rename, without the ordinary failure return
    // that a true answer would give.
    disk.fails = [](Call call) { return call == Call::Rename ? throw Killed{} : false; };
    EXPECT_THROW(write(files(), "a long text that never arrives"), Killed);
    EXPECT_EQ(data.read("note.txt"), "old");

    disk.fails = nullptr;
    // Shorter than the text cut off before: if the leftover were written over without being
    // emptied, its tail would show.
    EXPECT_TRUE(write(files(), "new"));
    EXPECT_EQ(data.read("note.txt"), "new");
    EXPECT_THAT(filesInFolder(), ElementsAre("note.txt"));
}

TEST_F(Storage, WhatAKillLeftUnfinishedGoesAtTheNextStartAndNothingElse) {
    namespace fs = std::filesystem;
    // Leftovers carry the final name between a leading dot and the ending .unfinished.
    for (const char* name :
         {".Image_Save_3.png.unfinished", ".SavePhoto2_1.png.unfinished", ".settings.ini.unfinished"})
        data.write(name, "cut short");
    const Image picture = flatImage({30, 20}, {0, 0, 255, 255});
    writePicture("Image_Save_3.png", picture);
    // Names much like theirs, one in a folder within, a folder of such a name, and a link of one.
    const Lines lookalikes{"Image_Save_3.png.unfinished", ".unfinished", ".Image_Save_4.png.unfinished~",
                           "within/.Image_Save_5.png.unfinished"};
    // The folder must exist before the loop writes the lookalike inside it.
    fs::create_directory(data.path() / "within");
    for (const std::string& name : lookalikes) data.write(name, "kept");
    fs::create_directory(data.path() / ".Image_Save_6.png.unfinished");
    const TempFolder elsewhere;
    elsewhere.write("target", "kept");
    // Neither the link nor its target may go, so the target lies in a folder of its own and is
    // read again at the end.
    fs::create_symlink(elsewhere.path() / "target", data.path() / ".Image_Save_7.png.unfinished");

    startEmpty();
    EXPECT_THAT(filesInFolder(), ::testing::UnorderedElementsAre(
                                     "Image_Save_3.png", "Image_Save_3.png.unfinished", ".unfinished",
                                     ".Image_Save_4.png.unfinished~", "within",
                                     ".Image_Save_6.png.unfinished", ".Image_Save_7.png.unfinished"));
    EXPECT_EQ(readPicture("Image_Save_3.png"), picture);
    for (const std::string& name : lookalikes) EXPECT_EQ(data.read(name), "kept") << name;
    EXPECT_EQ(elsewhere.read("target"), "kept");
}

TEST_F(Storage, WritesOfTwoFilesAtOnceBothLandWhole) {
    // As when the engine's worker writes a picture while the game stores a setting.
    Disk plain;
    // Both threads share this one object, and with it the plain disk, which has no failure hook.
    const Files folder(assets, data.path(), plain);
    const auto writeOften = [&folder](const std::string& name, std::string_view text) {
        bool all = true;
        // The write stands before the && so that it still runs after an earlier round has failed.
        for (int round = 0; round < 200; ++round)
            all = folder.write(name, std::as_bytes(std::span(text))) && all;
        return all;
    };
    auto picture = std::async(std::launch::async, writeOften, "picture.png", "pixels");
    EXPECT_TRUE(writeOften("settings.ini", "count=1"));
    // Waits for the other thread; only then are the files and the folder's contents settled.
    EXPECT_TRUE(picture.get());
    EXPECT_EQ(data.read("picture.png"), "pixels");
    EXPECT_EQ(data.read("settings.ini"), "count=1");
    EXPECT_THAT(filesInFolder(), ::testing::UnorderedElementsAre("picture.png", "settings.ini"));
}

TEST_F(Storage, ShortAndInterruptedWritesAreCarriedOn) {
    struct HaltingDisk final : Disk {
        int calls = 0;

        ssize_t write(int descriptor, std::span<const std::byte> bytes) override {
            errno = EINTR;
            // Odd calls report an interruption and even ones take a single byte, so the 12 bytes
            // need 24 calls. Giving up on either would cut the text short.
            return ++calls % 2 == 1 ? -1 : Disk::write(descriptor, bytes.first(1));
        }
    } halting;
    EXPECT_TRUE(write(Files(assets, data.path(), halting), "byte by byte"));
    EXPECT_EQ(data.read("note.txt"), "byte by byte");
}

}  // namespace
}  // namespace vantoria::testing

// Each save is made once on a sound disk, and then again with a fault in each of its calls to the disk.
#include <gmock/gmock.h>
#include <screens/ShareScreen.h>
#include <sys/wait.h>

#include <map>

#include "abuse/Saves.h"

namespace vantoria::testing {

void PrintTo(const Save& save, std::ostream* out) {
    *out << save.name;
}

namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// The value of each setting and a digest of each PNG file, by name.
using Belongings = std::map<std::string, std::string>;

Belongings belongingsOf(const Game& game) {
    Belongings found;
    std::istringstream lines(game.data.read("settings.ini"));
    for (std::string key, value; std::getline(lines, key, '=') && std::getline(lines, value);)
        found[key] = value;
    for (const auto& file : std::filesystem::directory_iterator(game.data.path())) {
        const std::string name = file.path().filename();
        if (name.ends_with(".png"))
            found[name] = std::to_string(std::hash<std::string>{}(game.data.read(name)));
    }
    return found;
}

class StorageFault : public ::testing::TestWithParam<Save> {
protected:
    void SetUp() override {
        Game game;
        addEarlierWork(game);
        save.approach(game);
        before = belongingsOf(game);
        game.disk.fails = [this](FaultyDisk::Call) {
            ++callCount;
            return false;
        };
        save.perform(game);
        game.disk.fails = {};  // what the end of the game writes is no part of the save
        after = belongingsOf(game);
        ASSERT_NE(before, after);
        ASSERT_GE(callCount, 3) << "a write, a sync and a rename at the least";
    }

    /// Nothing is lost, and nothing is anything in between.
    void expectEachThingOldOrNew(const Game& game) {
        Belongings now = belongingsOf(game);
        for (const auto& [name, value] : after) now.try_emplace(name);
        for (const auto& [name, value] : now) {
            const auto in = [&key = name](const Belongings& all) {
                return all.contains(key) ? all.at(key) : "";
            };
            EXPECT_THAT(value, AnyOf(in(before), in(after))) << name;
        }
    }

    /// The keys of one action arrive together or not at all.
    void expectSettingsOldOrNew(const Game& game) const { expectOldOrNew(game, /*pictures=*/false); }

    /// So do the pictures of a save, a picture and its gallery copy, unless the game is killed between them.
    void expectPicturesOldOrNew(const Game& game) const { expectOldOrNew(game, /*pictures=*/true); }

    /// The game starts, reads all that it finds, and saves again without touching an earlier picture.
    static void expectAFreshStart(Game& game) {
        game.disk.fails = {};
        game.warnings.clear();
        const Belongings survivors = belongingsOf(game);

        game.openPicture(2, 2);
        game.tapDone();
        game.tapDone();
        ASSERT_TRUE(game.isOn<ShareScreen>());
        game.choose("home_Btn.png", 5);
        game.choose("Share_gallary_Icon.png");

        const Belongings now = belongingsOf(game);
        for (const auto& [name, value] : survivors) {
            if (!name.ends_with(".png")) continue;
            EXPECT_THAT(now, Contains(std::pair{name, value}));
        }
        const auto copies = std::ranges::count_if(
            now, [](const auto& item) { return item.first.starts_with("Image_Save_"); });
        EXPECT_EQ(std::ssize(game.sprites("btn_share_icon.png")), copies) << "pictures in the gallery";
        EXPECT_THAT(game.warnings, IsEmpty());
    }

    /// Leaves `game` with the data folder of a process that was killed in the save.
    void inheritFromVictim(Game& game, int call) const {
        FILE* victim = popen(format("exec '%s' %s %d", VANTORIA_VICTIM, save.name, call).c_str(), "r");
        ASSERT_NE(victim, nullptr);
        std::string folder;
        for (int c = 0; (c = std::fgetc(victim)) != EOF;) folder += static_cast<char>(c);
        const int status = pclose(victim);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        std::filesystem::rename(folder, game.data.path());
    }

    const Save& save = GetParam();
    Belongings before;
    Belongings after;
    int callCount = 0;

private:
    void expectOldOrNew(const Game& game, bool pictures) const {
        const auto partOf = [pictures](Belongings all) {
            std::erase_if(all,
                          [pictures](const auto& item) { return item.first.ends_with(".png") != pictures; });
            return all;
        };
        EXPECT_THAT(partOf(belongingsOf(game)), AnyOf(partOf(before), partOf(after)));
    }
};

TEST_P(StorageFault, AFailedCallIsLoggedAndHarmsNoEarlierWork) {
    for (int call = 0; call < callCount; ++call) {
        SCOPED_TRACE(format("call %d of %d", call, callCount));
        Game game;
        addEarlierWork(game);
        save.approach(game);
        failDiskCall(game, call);
        save.perform(game);

        EXPECT_THAT(game.warnings, Contains(HasSubstr(std::strerror(ENOSPC))));
        expectEachThingOldOrNew(game);
        expectPicturesOldOrNew(game);
        expectAFreshStart(game);
    }
}

TEST_P(StorageFault, BeingKilledInACallHarmsNoEarlierWork) {
    for (int call = 0; call < callCount; ++call) {
        SCOPED_TRACE(format("call %d of %d", call, callCount));
        Game game;
        ASSERT_NO_FATAL_FAILURE(inheritFromVictim(game, call));

        expectEachThingOldOrNew(game);
        expectSettingsOldOrNew(game);
        expectAFreshStart(game);
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, StorageFault, ::testing::ValuesIn(kSaves),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace vantoria::testing

// Usage: abuse_victim <save> <call>
// Prints its data folder, plays up to one of kSaves and is killed in that call to the disk.
#include <iostream>

#include "abuse/Saves.h"

int main(int argc, char** argv) {
    using namespace vantoria::testing;
    if (argc != 3) return EXIT_FAILURE;

    Game game;
    std::cout << game.data.path().string() << std::flush;
    addEarlierWork(game);
    for (const Save& save : kSaves) {
        if (save.name != std::string_view(argv[1])) continue;
        save.approach(game);
        game.disk.deadly = true;
        failDiskCall(game, std::stoi(argv[2]));
        save.perform(game);
    }
}

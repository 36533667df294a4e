// The engine without the game: an empty, black scene, and coloured blocks to put into it.
#pragma once

#include <gmock/gmock.h>

#include "support/Rig.h"

namespace vantoria::testing {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kGreen{0, 255, 0};
constexpr Color3B kBlue{0, 0, 255};
constexpr Vec2 kMiddle{512, 384};

using Lines = std::vector<std::string>;

MATCHER_P(IsAt, point, "") {
    return (arg - point).length() < 1e-6;
}

/// Graphics cards round their blends differently.
MATCHER_P(LooksLike, colour, "") {
    return std::abs(arg.r - colour.r) <= 3 && std::abs(arg.g - colour.g) <= 3 &&
           std::abs(arg.b - colour.b) <= 3;
}

class Stage : public ::testing::Test, public Rig {
protected:
    Stage() { startEmpty(); }

    static Scene& scene() { return *director().runningScene(); }

    void restartInWindow(PixelSize size) {
        windowSize = size;
        startEmpty();
    }

    template <typename T, typename... Arguments>
    static T& add(Node& parent, Vec2 position, Arguments... arguments) {
        T& node = parent.addChild(std::make_shared<T>(std::move(arguments)...));
        node.setPosition(position);
        return node;
    }

    static Sprite& addBlock(Node& parent, Vec2 centre, Color3B colour = kWhite, PixelSize size = {100, 100}) {
        return add<Sprite>(parent, centre, Texture::fromImage(flatImage(size, withAlpha(colour))));
    }

    /// The box around all that is not black, in the window's pixels from its lower left.
    Rect litArea() {
        const Image image = screen();
        Rect lit{image.size.inUnits(), {}};
        for (int y = 0; y < image.size.height; ++y) {
            for (int x = 0; x < image.size.width; ++x) {
                if (image.at(x, image.size.height - 1 - y).rgb() == kBlack) continue;
                lit.min = {std::min<double>(lit.min.x, x), std::min<double>(lit.min.y, y)};
                lit.max = {std::max<double>(lit.max.x, x + 1), std::max<double>(lit.max.y, y + 1)};
            }
        }
        return lit;
    }

    void expectLit(Vec2 lowerLeft, Vec2 upperRight) {
        const Rect lit = litArea();
        EXPECT_EQ(lit.min, lowerLeft);
        EXPECT_EQ(lit.max, upperRight);
    }

    /// A callback, whatever its parameters, that adds a line to `heard`.
    auto note(const std::string& line) {
        return [this, line](const auto&...) { heard.push_back(line); };
    }

    Lines takeHeard() { return std::exchange(heard, {}); }

    Lines heard;
};

}  // namespace vantoria::testing

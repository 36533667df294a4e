// A picture that is expected at a place on the screen.
#pragma once

#include <Prelude.h>
#include <graphics/Image.h>

namespace vantoria::testing {

/// The centre of every pixel of an area, from the bottom up.
std::vector<Vec2> pointsOf(Rect area);

/// The pixel of a screenshot at a point in design units.
Color3B colourAt(const Image& screen, Vec2 point);

class Sight {
public:
    /// `picture` is the name of an asset, or a full path.
    Sight(const std::filesystem::path& picture, Vec2 centre, Vec2 scale = {1, 1});

    const std::string& name() const { return fileName; }
    Vec2 centre() const { return middle; }

    /// Leaves out a part of the screen where something else lies on the picture.
    Sight except(Rect covered) const;

    /// Whether the picture's opaque parts are there: not moved, covered or dimmed.
    bool isOn(const Image& screen) const;

private:
    struct Sample {
        Vec2 point;
        Color3B colour;
    };

    std::string fileName;
    Vec2 middle;
    std::vector<Sample> samples;
};

}  // namespace vantoria::testing

// How one scene gives way to the next.
#pragma once

namespace engine {

class Scene;

struct Transition {
    enum class Kind {
        Cut,
        ProgressVertical,  ///< The new scene is uncovered from the top down,
        ProgressInOut,     ///< from the centre outwards,
        ProgressOutIn,     ///< or from the edges inwards.
        MoveInFromTop,
    };

    Kind kind = Kind::Cut;
    double seconds = 0;

    /// Draws both scenes at a progress from 0 to 1.
    void draw(Scene& from, Scene& to, double progress) const;
};

}  // namespace engine

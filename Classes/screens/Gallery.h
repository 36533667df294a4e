// The popup that lists a series of saved pictures, two to a row.
//
// It holds only the pictures in or near its window, and none while it is closed.
#pragma once

#include <widgets/ScrollView.h>

#include <map>

#include "ui/InputLock.h"
#include "ui/Popup.h"

namespace vantoria {

class Gallery final : public Popup {
public:
    struct Series {
        int count;
        std::function<std::string(int number)> fileOf;
        double contentHeight;
        double firstRowY;
        bool shareable;
    };

    /// Adds a closed gallery above everything else on the screen.
    static Gallery& addTo(Node& screen, InputLock& screenLock, Series pictures);

    Gallery(InputLock& screenLock, Series pictures);

    void touch(Vec2 point);

    /// Closes it and keeps the screen locked until it is gone.
    void dismiss();

private:
    /// Without a picture for a number whose file is missing or damaged, which leaves a gap.
    struct Entry {
        std::optional<Attached<Sprite>> picture;
        std::optional<Attached<Button>> shareIcon;
    };

    void onOpening() override;
    void update(double seconds) override;
    /// Asks for the picture, which comes in a later frame.
    void load(int number);
    void show(int number, Entry& entry, const Ref<Sprite>& picture);
    Vec2 placeOf(int number) const;
    int numberAt(double y) const;
    bool touchShareIcons(Vec2 point);
    void Call_Method();

    InputLock& inputLock;
    Series series;
    Button& closeButton;
    ScrollView& scrollView;
    std::map<int, Entry> entries;
    int numberToShare = 0;
};

}  // namespace vantoria

// Drawing into a texture, showing it and saving it.

#include <scene/RenderTexture.h>

#include <thread>

#include "Stage.h"

namespace vantoria::testing {
namespace {

// Draws nodes into 60 by 40 pixel textures and checks the outcome on the screen or in the PNG that
// a save leaves in the data folder. A recording runs a callback, and the visits made inside it put
// nodes into the picture. Saving only starts in the call: the file and the answer come with later
// frames, so the tests wait before they look. The same fault hook on the disk then decides whether
// a save succeeds.
constexpr PixelSize kSize{60, 40};

class Recording : public Stage {
protected:
    static Ref<RenderTexture> recordingOf(Node& node) {
        auto texture = std::make_shared<RenderTexture>(kSize);
        texture->record([&] { node.visit(); });
        return texture;
    }

    // The texture must already be owned by a shared pointer, since shared_from_this throws
    // otherwise. The list passed on holds a reference of its own, so a caller may hand in a
    // temporary.
    static void save(RenderTexture& texture, const std::string& name,
                     std::function<void(bool)> whenDone = {}) {
        RenderTexture::saveTogether(
            {{std::static_pointer_cast<RenderTexture>(texture.shared_from_this()), name}},
            std::move(whenDone));
    }

    // Reuses one file name, so a second call in the same test reads the picture that replaced the
    // first.
    Image saved(RenderTexture& texture) {
        save(texture, "saved.png");
        wait(kFrame);
        return readPicture("saved.png");
    }
};

TEST_F(Recording, TakesTheWorldFromTheOriginWhateverTheWindowAndItsOwnPosition) {
    // The block's centre is (260, 140) - (200, 100) = (60, 40), the texture's upper right corner.
    // It covers x 58 to 62 and y 39 to 41, of which x 58 and 59 in the topmost row fall inside.
    Image expected = Image::blank(kSize);
    expected.set(58, 0, withAlpha(kRed));
    expected.set(59, 0, withAlpha(kRed));

    for (const PixelSize window : {PixelSize{1024, 768}, PixelSize{50, 30}, PixelSize{1400, 500}}) {
        restartInWindow(window);
        // A frame in the window's own size comes first, so anything it left set would show in the
        // recording.
        engine().draw();
        Layer& shifted = add<Layer>(scene(), {-200, -100});
        Sprite& corner = addBlock(shifted, {260, 140}, kRed, {4, 2});
        auto& texture = add<RenderTexture>(scene(), {700, 300}, kSize);
        texture.record([&] { corner.visit(); });
        EXPECT_EQ(saved(texture), expected) << window.width;
    }
}

TEST_F(Recording, EachVisitStampsTheNodeAsItStandsAndShowsUprightAroundThePosition) {
    auto& texture = add<RenderTexture>(scene(), kMiddle, kSize);
    Sprite& brush = addBlock(scene(), {5, 5}, kWhite, {10, 10});
    texture.record([&] {
        brush.setColor(kRed);
        brush.visit();
        brush.setPosition({55, 35});
        brush.setColor(kGreen);
        brush.visit();
        // Without this the brush would also be drawn by the scene itself, around (55, 35), and
        // widen the lit area checked below.
        brush.removeFromParent();
    });
    // Texture point (5, 5) lies (25, 15) below and left of the centre (30, 20), hence the offsets
    // for red, and (55, 35) as far above and right for green.
    expectLit(kMiddle - Vec2{30, 20}, kMiddle + Vec2{30, 20});
    EXPECT_EQ(colourAt(kMiddle - Vec2{25, 15}), kRed);
    EXPECT_EQ(colourAt(kMiddle + Vec2{25, 15}), kGreen);
    EXPECT_EQ(colourAt(kMiddle), kBlack);
}

TEST_F(Recording, ErasingAndClearingLeaveTransparency) {
    const auto texture = recordingOf(addBlock(scene(), {30, 20}, kRed));
    Sprite& eraser = addBlock(scene(), {5, 35}, kWhite, {10, 10});
    eraser.setBlend(Blend::Erase);
    // A second recording adds to the first; the red outside the eraser has to survive it.
    texture->record([&] { eraser.visit(); });
    const Image erased = saved(*texture);
    // The eraser covers x 0 to 10 and y 30 to 40, which are image rows 0 to 9. So (9, 9) is the
    // last pixel erased and (10, 10) the first one kept.
    EXPECT_EQ(erased.at(9, 9), Color4B{});
    EXPECT_EQ(erased.at(10, 10), withAlpha(kRed));

    texture->clear();
    EXPECT_EQ(saved(*texture), Image::blank(kSize));
}

TEST_F(Recording, ThePngHasStraightAlpha) {
    constexpr Color3B kOrange{250, 120, 30};
    Sprite& veil = addBlock(scene(), {30, 20}, kOrange);
    veil.setOpacity(128);
    const Color4B pixel = saved(*recordingOf(veil)).at(30, 20);
    // Colours multiplied by the opacity would give a red of about 250 * 128 / 255 = 125 here, far
    // outside the tolerance of 3.
    EXPECT_THAT(pixel.rgb(), LooksLike(kOrange));
    EXPECT_NEAR(pixel.a, 128, 1);
}

TEST_F(Recording, ASaveIsWrittenThoughNobodyHoldsTheTextureAndAnsweredOnTheMainThreadInALaterFrame) {
    std::optional<std::thread::id> answeredOn;
    // The only pointer to the texture is a temporary that dies at the end of this statement,
    // before any frame has run.
    save(*recordingOf(addBlock(scene(), {30, 20}, kRed)), "red.png",
         [&](bool) { answeredOn = std::this_thread::get_id(); });
    EXPECT_EQ(answeredOn, std::nullopt);
    wait(2 * kFrame);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(readPicture("red.png"), flatImage(kSize, withAlpha(kRed)));
}

TEST_F(Recording, APendingSaveIsWrittenWholeAndAnsweredBeforeMinimisingAndBeforeTheEnd) {
    std::vector<std::string> answers;
    const Ref<RenderTexture> red = recordingOf(addBlock(scene(), {30, 20}, kRed));
    const auto saveAs = [&](const std::string& name) {
        // The name is copied because the answer comes after saveAs has returned; a failed save
        // would add a question mark and break the comparison at the end.
        save(*red, name, [&answers, name](bool written) { answers.push_back(name + (written ? "" : "?")); });
    };

    saveAs("first.png");
    // No frame is waited for, so the file must be complete when this call returns.
    engine().enterBackground();
    EXPECT_EQ(readPicture("first.png"), flatImage(kSize, withAlpha(kRed)));

    saveAs("second.png");
    saveAs("third.png");
    quit();
    EXPECT_EQ(readPicture("second.png"), flatImage(kSize, withAlpha(kRed)));
    EXPECT_EQ(readPicture("third.png"), flatImage(kSize, withAlpha(kRed)));
    EXPECT_THAT(answers, ElementsAre("first.png", "second.png", "third.png"));
}

TEST_F(Recording, TheCallerLearnsWhetherTheSaveWasWritten) {
    // The full disk comes first: after a successful round the file would exist already, and its
    // absence could not be checked.
    for (const bool diskIsFull : {true, false}) {
        disk.fails = [=](auto) { return diskIsFull; };
        std::optional<bool> outcome;
        save(*recordingOf(scene()), "picture.png", [&](bool written) { outcome = written; });
        wait(2 * kFrame);
        EXPECT_EQ(outcome, !diskIsFull);
        EXPECT_EQ(data.has("picture.png"), !diskIsFull);
    }
}

TEST_F(Recording, PicturesSavedTogetherAreAllKeptOrNone) {
    // Each write ends with a rename; the one after `renamesBefore` of them fails.
    for (const int renamesBefore : {0, 1, 2}) {
        SCOPED_TRACE(renamesBefore);
        // The counter lives inside the callback and starts at 0 again with each round. With 1, the
        // first picture is already renamed when the next write fails, so it must not stay behind.
        // With 2, no write follows the second rename and both are kept.
        disk.fails = [renames = 0, renamesBefore](FaultyDisk::Call call) mutable {
            if (call == FaultyDisk::Call::Rename) ++renames;
            return call == FaultyDisk::Call::Write && renames == renamesBefore;
        };
        const Ref<RenderTexture> picture = recordingOf(scene());
        std::optional<bool> outcome;
        RenderTexture::saveTogether({{picture, "a.png"}, {picture, "b.png"}},
                                    [&](bool written) { outcome = written; });
        wait(2 * kFrame);
        const bool bothWritten = renamesBefore == 2;
        EXPECT_EQ(outcome, bothWritten);
        EXPECT_EQ(data.has("a.png"), bothWritten);
        EXPECT_EQ(data.has("b.png"), bothWritten);
        // Removing a file that does not exist is no error, so this serves the failed rounds too.
        for (const char* name : {"a.png", "b.png"}) std::filesystem::remove(data.path() / name);
        warnings.clear();
    }
}

}  // namespace
}  // namespace vantoria::testing

// Replacing the scene, at once and through the four transitions.

#include "Stage.h"

namespace vantoria::testing {
namespace {

using Kind = Transition::Kind;

// Replaces one scene by another and looks at what shows, what runs and who hears input on the way.
// The helper for transitions installs the first scene, lets it take over, asks for the second with
// a one-second transition and stops a quarter of the way through. Tests then check pixels against
// that quarter, or send a tap and the back key and read the names of the scenes that heard them.
class SceneChange : public Stage {
protected:
    // A single pixel, stretched to 1024 by 768 about the middle, fills the design frame with the
    // colour.
    static Ref<Scene> sceneOf(Color3B colour) {
        auto made = std::make_shared<Scene>();
        addBlock(*made, kMiddle, colour, {1, 1}).setScale({1024, 768});
        return made;
    }

    /// A quarter of the way through a transition.
    void startChange(Ref<Scene> from, Ref<Scene> to, Kind kind) {
        director().replaceScene(std::move(from));
        // A replacement takes effect once the frame is over, so the first scene needs this frame
        // to be the running one before the second is asked for.
        wait(kFrame);
        director().replaceScene(std::move(to), {kind, 1});
        // One frame for the exchange itself, then 0.25 of the transition's one second.
        wait(kFrame + 0.25);
    }

    Ref<Scene> listeningScene(const std::string& name) {
        auto made = std::make_shared<Scene>();
        made->listen().touches = {.began = note(name + " touch"), .ended = note(name + " release")};
        made->listen().keyReleased = note(name + " key");
        return made;
    }

    // Empties the list as it reads it, so each call reports only its own tap and key.
    Lines whoHearsInput() {
        press(kMiddle);
        release(kMiddle);
        pressBack();
        return takeHeard();
    }
};

TEST_F(SceneChange, ACallbackReplacesTheSceneOnlyOnceTheFrameIsOver) {
    // A weak pointer, so that the test does not itself keep the old scene alive.
    const std::weak_ptr<Node> old = scene().weak_from_this();
    scene().run(call([&] {
        director().replaceScene(sceneOf(kGreen));
        EXPECT_EQ(&scene(), old.lock().get());
    }));
    wait(kFrame);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(colourAt(kMiddle), kGreen);
}

TEST_F(SceneChange, ProgressVerticalWipesFromTheTopDown) {
    startChange(sceneOf(kBlack), sceneOf(kGreen), Kind::ProgressVertical);
    // A quarter of 768 is 192, so the green strip reaches from the top down to 576.
    expectLit({0, 576}, {1024, 768});
}

TEST_F(SceneChange, ProgressInOutWipesFromTheCentreOutwardsAtAnyWindowSize) {
    restartInWindow({400, 800});
    startChange(sceneOf(kBlack), sceneOf(kGreen), Kind::ProgressInOut);
    // A quarter of 400 by 800 is 100 by 200, around the centre (200, 400).
    expectLit({150, 300}, {250, 500});
}

TEST_F(SceneChange, ProgressOutInWipesFromTheEdgesInwards) {
    startChange(sceneOf(kRed), sceneOf(kBlack), Kind::ProgressOutIn);
    // The old red is what remains: three quarters of each side, 768 by 576, which leaves margins
    // of 128 and 96.
    expectLit({128, 96}, {896, 672});
}

TEST_F(SceneChange, MoveInSlidesTheNewSceneDownOverTheOld) {
    const Ref<Scene> coming = sceneOf(kGreen);
    const Sprite& mark = addBlock(*coming, {100, 100}, kBlue);
    startChange(sceneOf(kRed), coming, Kind::MoveInFromTop);
    // With a quarter done, the new scene is still 576 units too high. Its lower edge lies between
    // the two points, and the mark stands at 100 + 576 = 676.
    EXPECT_EQ(colourAt({100, 570}), kRed);
    EXPECT_EQ(colourAt({100, 580}), kGreen);
    EXPECT_EQ(colourAt({100, 676}), kBlue);

    wait(0.75);
    EXPECT_EQ(colourAt({100, 100}), kBlue);
    EXPECT_EQ(centreOf(mark), (Vec2{100, 100}));
}

TEST_F(SceneChange, TheNewSceneRunsFromTheFirstFrameAndTheOldOneStandsStill) {
    scene().run(sequence(delay(0.5), call(note("old"))));
    const auto coming = std::make_shared<Scene>();
    Node& slider = add<Node>(*coming, {0, 0});
    slider.run(engine::moveTo(1, {100, 0}));
    director().replaceScene(coming, {Kind::ProgressInOut, 1});
    // Well past the old scene's delay of 0.5, so its note would have been heard had its time gone
    // on.
    wait(kFrame + 0.75);
    EXPECT_THAT(slider.position(), IsAt(Vec2{75, 0}));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(SceneChange, NoInputIsDeliveredUntilTheTransitionEndsWhateverTheSwitchSays) {
    startChange(listeningScene("old"), listeningScene("new"), Kind::ProgressInOut);
    input().setEnabled(true);
    // Together with the quarter already gone, this stops one frame short of the end.
    wait(0.75 - kFrame);
    EXPECT_THAT(whoHearsInput(), IsEmpty());

    wait(kFrame);
    EXPECT_THAT(whoHearsInput(), ElementsAre("new touch", "new release", "new key"));

    // No frame follows, so the scene named new is still the running one when the input arrives.
    director().replaceScene(listeningScene("next"));
    EXPECT_THAT(whoHearsInput(), IsEmpty()) << "a scene that is about to go hears nothing more";
}

TEST_F(SceneChange, TheEndOfATransitionDoesNotSwitchInputOn) {
    startChange(sceneOf(kRed), listeningScene("new"), Kind::ProgressVertical);
    input().setEnabled(false);
    wait(1);
    EXPECT_THAT(whoHearsInput(), IsEmpty());
}

TEST_F(SceneChange, AFingerHeldThroughTheChangeIsNotReleasedOnTheNewScene) {
    press(kMiddle);
    director().replaceScene(listeningScene("new"));
    wait(kFrame);
    // The press went to the old scene; the new one must not get a release without a touch of its
    // own.
    release(kMiddle);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace vantoria::testing

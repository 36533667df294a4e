// From the window's events to the listeners, in a window half as wide and twice as tall as the design frame.

#include <SDL.h>
#include <app/MainLoop.h>

#include "Stage.h"

namespace vantoria::testing {
namespace {

// Feeds SDL events through the engine and notes what listeners hear, as lines of text. The window
// is 512 by 1536, so x is doubled, y is halved, and y is turned over because SDL counts from the
// top: (100, 200) arrives as (200, 768 - 100) = (200, 668). Most events are pushed and pumped one
// at a time, so their effect can be checked right after; the tests of the main loop fill the queue
// themselves and let the loop read it.
class WindowEvents : public Stage {
protected:
    WindowEvents() {
        restartInWindow({512, 1536});
        // Makes one listener for each phase, which adds a line for each touch it is given; the ids
        // go to a separate list, so most tests can ignore them.
        const auto noteTouches = [this](const char* phase) {
            return [this, phase](const Touches& touches) {
                for (const Touch& touch : touches) {
                    heard.push_back(format("%s %g,%g", phase, touch.location.x, touch.location.y));
                    ids.push_back(touch.id);
                }
            };
        };
        scene().listen().touches = {noteTouches("down"), noteTouches("move"), noteTouches("up"),
                                    noteTouches("cancel")};
    }

    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        pumpEvents(engine());
    }

    // Builds the event without sending it, for tests that queue several. Beware of the name: the
    // parameter which is the button, while SDL's field of that name is the mouse.
    static SDL_Event buttonEvent(SDL_EventType kind, int x, int y, Uint8 which = SDL_BUTTON_LEFT,
                                 Uint32 mouse = 0) {
        const Uint8 state = kind == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        return {.button = {.type = kind, .which = mouse, .button = which, .state = state, .x = x, .y = y}};
    }

    void button(SDL_EventType kind, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
        send(buttonEvent(kind, x, y, which, mouse));
    }

    void motion(int x, int y, Uint32 mouse = 0) {
        send({.motion = {.type = SDL_MOUSEMOTION, .which = mouse, .x = x, .y = y}});
    }

    // SDL gives finger positions as fractions of the window from its upper left, not in pixels.
    void finger(SDL_EventType kind, SDL_FingerID id, float across, float down) {
        send({.tfinger = {.type = kind, .fingerId = id, .x = across, .y = down}});
    }

    void key(SDL_EventType kind, SDL_Keycode code) { send({.key = {.type = kind, .keysym = {.sym = code}}}); }
    void window(Uint8 change) { send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    std::vector<TouchId> ids;
};

TEST_F(WindowEvents, TheLeftMouseButtonIsAFinger) {
    // Moves with no button down are not touches, neither here nor after the release.
    motion(5, 5);
    button(SDL_MOUSEBUTTONDOWN, 100, 200);
    button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_RIGHT);
    // SDL marks mouse events it makes up from fingers with this id; they must not move the touch.
    motion(1, 1, SDL_TOUCH_MOUSEID);
    // 150 doubles to 300, and 768 - 1500 / 2 = 18.
    motion(150, 1500);
    button(SDL_MOUSEBUTTONUP, 600, 1500);
    motion(5, 5);
    EXPECT_THAT(heard, ElementsAre("down 200,668", "move 300,18", "up 1024,18"));
}

TEST_F(WindowEvents, ATouchThatLeavesTheWindowCountsAtItsEdge) {
    button(SDL_MOUSEBUTTONDOWN, 100, 200);
    // Each axis is limited separately: -40 becomes 0, and 1700, below the window's 1536, becomes
    // the lower edge, also 0.
    motion(-40, 1700);
    motion(600, -3);
    button(SDL_MOUSEBUTTONUP, 900, 2000);
    // Fractions below 0 or above 1 are limited in the same way.
    finger(SDL_FINGERDOWN, 7, -0.5F, 1.5F);
    finger(SDL_FINGERUP, 7, 1.25F, -0.25F);
    EXPECT_THAT(heard, ElementsAre("down 200,668", "move 0,0", "move 1024,768", "up 1024,0", "down 0,0",
                                   "up 1024,768"));
}

TEST_F(WindowEvents, ATapThatAnEndOvertookIsStillHeard) {
    // A signal is noticed once the window's events of the moment are read, so it can end a round of events
    // that does not hold the input which came just before it.
    for (SDL_Event event :
         {SDL_Event{.type = SDL_QUIT}, SDL_Event{.type = SDL_POLLSENTINEL},
          buttonEvent(SDL_MOUSEBUTTONDOWN, 100, 200), buttonEvent(SDL_MOUSEBUTTONUP, 100, 200)})
        SDL_PushEvent(&event);
    runMainLoop(engine());
    EXPECT_THAT(heard, ElementsAre("down 200,668", "up 200,668"));
}

TEST_F(WindowEvents, RealFingersKeepTheirIdsAndAreNotDoubledAsAMouse) {
    finger(SDL_FINGERDOWN, 7, 0.25F, 0.25F);
    // The mouse event SDL would make up for the finger just put down, at the same place: a quarter
    // of 512 and of 1536.
    button(SDL_MOUSEBUTTONDOWN, 128, 384, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    // An id of 0 is a valid finger and must not be taken for none.
    finger(SDL_FINGERDOWN, 0, 0.5F, 0.5F);
    finger(SDL_FINGERMOTION, 7, 0.75F, 1);
    motion(384, 1536, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERUP, 0, 0.5F, 0.5F);
    EXPECT_THAT(heard, ElementsAre("down 256,576", "down 512,384", "move 768,0", "up 512,384"));
    EXPECT_THAT(ids, ElementsAre(7, 0, 7, 0));
}

TEST_F(WindowEvents, EscapeIsTheBackKeyAndArrivesOnTheReleaseOfAPressOfOurs) {
    std::vector<int> codes;
    scene().listen().keyReleased = [&](KeyCode code) { codes.push_back(static_cast<int>(code)); };
    // A release whose press was never seen, as when the key went down in another window, is
    // ignored.
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_THAT(codes, IsEmpty());

    key(SDL_KEYUP, SDLK_ESCAPE);
    // The first release used up the press, so this one counts for nothing.
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_BACKSPACE);
    key(SDL_KEYUP, SDLK_BACKSPACE);
    EXPECT_THAT(codes, ElementsAre(6, ::testing::Ne(6)));
}

TEST_F(WindowEvents, TypingArrivesWithBackspaceAndReturnAsTheyGoDown) {
    scene().listen().text = [this](std::string_view text) { heard.emplace_back(text); };
    send({.text = {.type = SDL_TEXTINPUT, .text = "é"}});
    // The letter's key adds nothing, because its character comes as a text event. Backspace and
    // Return bring no such event and are passed on from their keys.
    for (const SDL_Keycode code : {SDLK_a, SDLK_BACKSPACE, SDLK_RETURN}) key(SDL_KEYDOWN, code);
    EXPECT_THAT(heard, ElementsAre("é", "\b", "\n"));
}

TEST_F(WindowEvents, TheWheelTurnsWhereThePointerIs) {
    scene().listen().wheel = [this](Vec2 at, double notches) {
        heard.push_back(format("%g notches at %g,%g", notches, at.x, at.y));
        return true;
    };
    // The whole and the precise count differ, and the precise one is what must arrive. The place
    // comes from the event itself, as no motion was sent before.
    send({.wheel = {.type = SDL_MOUSEWHEEL, .y = -1, .preciseY = -1.5F, .mouseX = 100, .mouseY = 200}});
    EXPECT_THAT(heard, ElementsAre("-1.5 notches at 200,668"));
}

TEST_F(WindowEvents, MinimisingCancelsTouchesAndStopsTimeUntilTheWindowIsBack) {
    for (const SDL_WindowEventID back : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED}) {
        // Would be noted in the first frame that runs, so its absence shows that time stood still
        // while minimised.
        scene().run(call(note("time passed")));
        button(SDL_MOUSEBUTTONDOWN, 100, 200);
        window(SDL_WINDOWEVENT_MINIMIZED);
        wait(1);
        EXPECT_THAT(takeHeard(), ElementsAre("down 200,668", "cancel 200,668"));

        window(static_cast<Uint8>(back));
        // The touch was already cancelled, so its release must not be heard.
        button(SDL_MOUSEBUTTONUP, 100, 200);
        wait(kFrame);
        EXPECT_THAT(takeHeard(), ElementsAre("time passed"));
    }
}

TEST_F(WindowEvents, TheMainLoopAsksForTextOnlyWhileSomebodyListensAndEndsWhenTheWindowCloses) {
    std::vector<bool> asking;
    // Runs once a frame and records the state the loop has set for the listener left by the frame
    // before. Frame 1 may show either. Frame 2 shows false after the removal and then adds a
    // listener, frame 3 shows true and removes it again, and frame 4 shows false and asks to
    // close.
    scene().runForever(call([&] {
        asking.push_back(SDL_IsTextInputActive() == SDL_TRUE);
        scene().listen().text = nullptr;
        if (asking.size() == 2) scene().listen().text = note("typed");
        SDL_Event close{.type = SDL_QUIT};
        if (asking.size() == 4) SDL_PushEvent(&close);
    }));
    runMainLoop(engine());
    // Exactly four entries, so no further frame ran after the request to close.
    EXPECT_THAT(asking, ElementsAre(::testing::_, false, true, false));
}

}  // namespace
}  // namespace vantoria::testing

// Giving a label its words: the double tap, the popup and its edit box.

#include <widgets/EditBox.h>

#include "ItemGame.h"

namespace vantoria::testing {
namespace {

// Opens the text popup with a double tap on a label, types into its edit box and closes it with
// either button or the back key, then checks the words on the label. The popup first grows, and
// its edit box and buttons are ready only after that, so openPopup() waits before enter() types
// and accepts. expectOpen() and expectClosed() look at the popup and the edit box together, since
// the later tests close or reopen the popup at awkward moments in which the two could come apart.
constexpr const char* kAccept = "editbox_done_icon.png";
constexpr const char* kDecline = "editbox_close_icon.png";

class TextEntry : public OnEitherCanvas {
protected:
    void openPopup(Vec2 at = kSpot) {
        game.doubleTap(at);
        // Long enough for the popup to have grown. After 0.4 its buttons do not answer yet.
        game.wait(0.6);
    }

    void enter(std::string_view text, Vec2 at = kSpot) {
        openPopup(at);
        game.type(text);
        game.choose(kAccept);
    }

    static void expectOpen() {
        EXPECT_TRUE(Rig::shows(kTextPopup));
        // Exactly one, because a popup opened twice in quick succession could end up with two.
        EXPECT_EQ(Rig::all<EditBox>().size(), 1U);
    }

    static void expectClosed() {
        EXPECT_FALSE(Rig::shows(kTextPopup));
        EXPECT_EQ(Rig::all<EditBox>().size(), 0U);
    }

    // Made before the test body runs, so each test has a label at kSpot, which is also where
    // openPopup() and enter() tap by default.
    Label& label = game.placeLabel();
};

TEST_P(TextEntry, OnlyTwoQuickTapsOnOneSpotOpenThePopup) {
    // The first pair is too slow at 0.35, the second too far apart at 30. The third, 0.25 and 15
    // apart, is the one that counts.
    game.choose(kSpot, 0.35);
    game.choose(kSpot);
    expectClosed();

    game.choose(kSpot - Vec2{15, 0}, 0.1);
    game.choose(kSpot + Vec2{15, 0});
    expectClosed();

    game.choose(kSpot, 0.25);
    game.choose(kSpot + Vec2{15, 0});
    expectOpen();
    EXPECT_THAT(game.where(kAccept), IsAbout(Vec2{435.2, 283}));
    EXPECT_THAT(game.where(kDecline), IsAbout(Vec2{576.8, 283}));
}

TEST_P(TextEntry, TheWordsGoToTheLabelThatWasTappedAndNotToTheNewest) {
    const Label& newest = game.placeLabel({700, 250});
    enter("Mia");
    expectClosed();
    EXPECT_EQ(label.text(), "Mia");
    EXPECT_EQ(newest.text(), kNewLabelText);
}

TEST_P(TextEntry, TypingShowsOverThePopup) {
    openPopup();
    const Image before = game.screen();
    game.type("Mia");
    EXPECT_NE(game.screen(), before);
}

TEST_P(TextEntry, FifteenWideLettersStayInTheWellInEveryFontAndSoDoesTheirHint) {
    constexpr Rect kWell{{340, 354}, {700, 434}};
    // Takes the corners of the child into world coordinates, so that they can be compared with the
    // well. Child 0 of the edit box is the hint and child 1 the typed words.
    const auto expectInWell = [&](std::size_t child) {
        const Node& words = *game.all<EditBox>().at(0)->children().at(child);
        const Rect box = words.toWorld().bounds({{}, words.contentSize()});
        EXPECT_TRUE(kWell.contains(box.min) && kWell.contains(box.max)) << "up to x = " << box.max.x;
    };
    for (int font = 1; font <= 14; ++font) {
        SCOPED_TRACE(font);
        // Removes the fixture's label in the first round and the last round's label in the others,
        // so only the new one answers at kSpot.
        game.choose(kDeleteHandle);
        game.placeLabel(kSpot, font);
        openPopup();
        game.type(std::string(15, 'W'));
        expectInWell(1);
        game.choose(kAccept);

        openPopup();
        // The letters accepted above are now the label's words, and so they come back as the hint.
        expectInWell(0);
        game.choose(kDecline);
    }
}

// Long words and many lines shrink to the frame's inside, and no further than they must.
TEST_P(TextEntry, TheWordsOfALabelStayInItsFrameInEveryFont) {
    // Returns how much of the frame the words fill in the tighter direction: 0.9 of its width and
    // 0.4 of its height give 0.9.
    const auto expectInFrame = [&](const Label& words) {
        const Node& frame = *game.sprites(kLabelFrame).at(0);
        const Rect inside = frame.toWorld().bounds({{}, frame.contentSize()});
        const Rect box = words.toWorld().bounds({{}, words.contentSize()});
        EXPECT_TRUE(inside.contains(box.min) && inside.contains(box.max))
            << ::testing::PrintToString(box.min) << " to " << ::testing::PrintToString(box.max);
        return std::max(box.size().x / inside.size().x, box.size().y / inside.size().y);
    };
    for (int font = 1; font <= 14; ++font) {
        SCOPED_TRACE(font);
        game.choose(kDeleteHandle);
        const Label& placed = game.placeLabel(kSpot, font);
        expectInFrame(placed);
        // The wide line tests the width and the four short ones the height. On an own page the
        // line breaks are dropped, and the names become one long word.
        for (const std::string& words : {std::string(15, 'W'), std::string("Mia\nLeo\nAva\nMax")}) {
            SCOPED_TRACE(words);
            enter(words);
            game.choose(kSpot);
            const double filled = expectInFrame(placed);
            // Words at full size may be as small as they like. Those that were shrunk must still
            // fill more than 0.85 of the frame one way.
            EXPECT_TRUE(placed.shrink() == 1 || filled > 0.85) << "shrunk to " << filled << " of the frame";
        }
    }
}

TEST_P(TextEntry, FifteenCharactersFitHoweverManyBytesTheyTake) {
    // These are 17 characters. The 15 that stay take 19 bytes in UTF-8, because four of them need
    // two each, so a limit in bytes would cut the name sooner.
    enter("Zoë Åström-Müller");
    EXPECT_EQ(label.text(), "Zoë Åström-Müll");
}

TEST_P(TextEntry, OnlyOnAPictureCanALabelGetASecondLine) {
    enter("Mia\n5");
    // On an own page only the line break is left out, and what follows it is still taken.
    EXPECT_EQ(label.text(), game.facts.isOwnPage ? "Mia5" : "Mia\n5");
}

TEST_P(TextEntry, TheOldWordsAreOnlyAHintSoAcceptingAtOnceEmptiesTheLabel) {
    enter("Mia");
    openPopup();
    const auto& hint = dynamic_cast<const Label&>(*game.all<EditBox>().at(0)->children().at(0));
    EXPECT_EQ(hint.text(), "Mia");

    game.choose(kAccept);
    // Nothing was typed, so nothing is what the label gets. The hint does not count as input.
    EXPECT_EQ(label.text(), "");
    // A label without words can still be deleted by its handle.
    game.choose(kDeleteHandle);
    EXPECT_THAT(game.labels(), ::testing::IsEmpty());
}

TEST_P(TextEntry, DecliningOrTheBackKeyLeavesTheLabelAlone) {
    openPopup();
    game.type("Mia");
    game.choose(kDecline);
    expectClosed();

    openPopup();
    game.type("Mia");
    game.pressBack();
    // The edit box has to be off the screen right after the key, before the wait in which the
    // popup goes.
    EXPECT_FALSE(game.isOn<EditBox>());
    game.wait(2);
    expectClosed();
    EXPECT_EQ(game.labels().at(0)->text(), kNewLabelText);
}

TEST_P(TextEntry, NothingBehindThePopupAnswers) {
    // The page and the open panel give each point below something that would answer if the popup
    // were not there.
    game.choosePattern(1);
    game.choose(kTextButton);
    openPopup();
    for (const Vec2 point : {kSpot, game.where(kDeleteHandle), kStickerButton, kBackIcon, kDoneIcon,
                             game.where(game.fontSample(2)), game.where(game.patternThumbnail(2))}) {
        EXPECT_FALSE(game.answers(point)) << ::testing::PrintToString(point);
    }
    expectOpen();
}

TEST_P(TextEntry, TheListsScrollAgainOnlyWhenThePopupIsClosed) {
    // Tries both a drag and the mouse wheel, and tells whether the first thumbnail has moved at
    // all.
    const auto scrolls = [&](Vec2 list, const std::string& thumbnail) {
        const Sprite& head = *game.sprites(thumbnail).at(0);
        const Vec2 before = game.centreOf(head);
        game.drag({list, list + Vec2{0, 30}});
        input().wheelTurned(list, -1);
        game.wait(0.5);
        return game.centreOf(head) != before;
    };
    openPopup();
    EXPECT_FALSE(scrolls(kRightList, game.fontSample(1)));
    EXPECT_FALSE(scrolls(kLeftList, game.patternThumbnail(1)));

    game.choose(kDecline);
    // The same gestures must now work, which shows that they failed before because of the popup
    // and not because they miss the lists.
    EXPECT_TRUE(scrolls(kRightList, game.fontSample(1)));
    EXPECT_TRUE(scrolls(kLeftList, game.patternThumbnail(1)));
}

TEST_P(TextEntry, TheButtonsWaitUntilThePopupHasGrown) {
    game.doubleTap(kSpot);
    game.wait(0.4);
    EXPECT_FALSE(game.answers(game.where(kAccept)));
    game.wait(1);
    expectOpen();
}

TEST_P(TextEntry, APopupClosedWhileItGrowsGetsNoEditBox) {
    game.doubleTap(kSpot);
    game.wait(0.2);
    game.pressBack();
    // Goes past the moment at which the popup would have been fully grown and received its edit
    // box.
    game.wait(1);
    expectClosed();
}

TEST_P(TextEntry, APopupReopenedWhileItGrowsGetsOneEditBoxAndKeepsWhatIsTyped) {
    game.doubleTap(kSpot);
    game.pressBack();
    game.doubleTap(kSpot);
    game.wait(0.42);  // the first opening is over, the second is not
    game.type("Mi");
    // Now the second opening ends too. It must neither add another edit box nor replace the one
    // that already holds the first two letters.
    game.wait(1);
    expectOpen();

    game.type("a");
    game.choose(kAccept);
    EXPECT_EQ(label.text(), "Mia");
}

TEST_P(TextEntry, AButtonsLateCloseAfterTheBackKeyNeverPartsTheEditBoxFromItsPopup) {
    for (const double pause : {0.0, 0.2, 0.5}) {
        openPopup();
        // The button closes the popup with a delay, so the back key gets in first and the button's
        // close is still to come when the popup is opened again.
        game.tap(kDecline);
        game.pressBack();
        game.wait(pause);
        game.doubleTap(kSpot);
        game.wait(1.5);
        // With a short pause the late close may hit the reopened popup, so open and closed are
        // both accepted here. What must hold is that popup and edit box are there together or gone
        // together.
        ASSERT_EQ(game.isOn<EditBox>(), game.shows(kTextPopup)) << "reopened after " << pause;
    }
    // After the longest pause, 0.5, the popup must have stayed open.
    expectOpen();
}

RUN_ON_BOTH_CANVASES(TextEntry);

}  // namespace
}  // namespace vantoria::testing

// A 400 x 80 text field in the middle of the screen.

#include <widgets/EditBox.h>

#include "Stage.h"

namespace vantoria::testing {
namespace {

using InputMode = EditBox::InputMode;

// Opens text fields with a style that each test may change first, types into them and checks the
// text they hold or the picture they give. Typed text goes through the engine's input to the box
// that has the keyboard, which is the one opened last. Where the look matters, whole screens are
// compared, or the lit area is measured with the caret on and off.
class Typing : public Stage {
protected:
    EditBox& open() { return add<EditBox>(scene(), kMiddle, style); }

    Image lookOf(const std::string& text) {
        const Attached box(open());
        type(text);
        return screen();
    }

    EditBox::Style style{.size = {400, 80},
                         .fontFamily = "Tahoma",
                         .fontSize = 40,
                         .fontColor = kRed,
                         .maxLength = 30,
                         .placeholder = "",
                         .inputMode = InputMode::SingleLine};
};

TEST_F(Typing, TheBoxHasTheKeyboardForAsLongAsItIsThere) {
    EditBox& box = open();
    type("Mi");
    type("a");
    EXPECT_EQ(box.text(), "Mia");
    EXPECT_TRUE(input().wantsText());

    box.removeFromParent();
    EXPECT_FALSE(input().wantsText());
}

TEST_F(Typing, LengthAndBackspaceCountCharactersNotBytes) {
    style.maxLength = 4;
    const EditBox& box = open();
    // The first four characters take 2, 3, 4 and 2 bytes. A limit of 4 keeps them all and drops x
    // and y.
    type("é€😀Жxy");
    EXPECT_EQ(box.text(), "é€😀Ж");
    type("\b\b");
    EXPECT_EQ(box.text(), "é€");
    // There is one backspace more than there are characters, and it does nothing.
    type("\b\b\bz");
    EXPECT_EQ(box.text(), "z");
}

TEST_F(Typing, ControlCharactersAndBrokenBytesAreDropped) {
    const EditBox& box = open();
    // After the two control characters come a stray continuation byte, a byte that UTF-8 does not
    // use, a euro sign cut short, an overlong A and half a surrogate pair. The k after the cut
    // sequence must survive.
    for (const char* junk : {"\t", "\x7F", "\x80", "\xFF", "\xE2\x82", "\xC1\x81", "\xED\xA0\x80"}) {
        type(std::string(junk) + "k" + junk);
    }
    EXPECT_EQ(box.text(), "kkkkkkk");
}

TEST_F(Typing, ReturnStartsANewLineOnlyWhereAnyTextIsAllowed) {
    const EditBox& singleLine = open();
    type("a\nb");
    style.inputMode = InputMode::AnyText;
    // The new box takes the keyboard, so what follows does not reach the first one.
    const EditBox& anyText = open();
    type("c\nd");
    EXPECT_EQ(singleLine.text(), "ab");
    EXPECT_EQ(anyText.text(), "c\nd");
}

TEST_F(Typing, ItWritesFromItsLeftEdgeWithABlinkingCaretAfterTheText) {
    open();
    // The box is empty and has no placeholder, so the caret is all that is lit.
    const Rect caret = litArea();
    // The box is 400 wide around 512, so its left edge is at 312.
    EXPECT_NEAR(caret.min.x, 312, 10);
    EXPECT_NEAR(caret.centre().y, 384, 1);
    EXPECT_EQ(colourAt(caret.centre()), kRed);

    type("HH");
    const Rect withCaret = litArea();
    // The caret shows at first, is off after 0.75 seconds and on again after 1.25.
    wait(0.75);
    const Rect text = litArea();
    EXPECT_NEAR(text.min.x, 312, 12);
    EXPECT_GT(withCaret.max.x, text.max.x);
    wait(0.5);
    EXPECT_EQ(litArea().max, withCaret.max);
}

TEST_F(Typing, TextThatOutgrowsTheBoxShrinksToFitWithTheCaretAtItsEnd) {
    open();
    // The spaces leave no ink, but the caret has to stand after them.
    type(std::string(20, 'W') + "     ");
    const Rect withCaret = litArea();
    EXPECT_NEAR(withCaret.min.x, 317, 5);
    EXPECT_NEAR(withCaret.max.x, 707, 5);
    EXPECT_LT(withCaret.size().y, 30);
    wait(0.75);
    // With the caret off, the last W ends well before the 707 where the caret stood.
    EXPECT_LT(litArea().max.x, 690);
}

TEST_F(Typing, ThePlaceholderShowsOnlyWhileTheBoxIsEmpty) {
    const Image empty = lookOf("");
    const Image written = lookOf("a");
    style.placeholder = "Your name";
    // The text is typed and deleted again, so this shows the placeholder coming back.
    EXPECT_NE(lookOf("a\b"), empty);
    EXPECT_EQ(lookOf("a"), written);
}

TEST_F(Typing, AFamilyIsLookedUpAmongTheShippedFontsOnly) {
    const Image plain = lookOf("Mia");
    style.fontFamily = "Hobo Std";
    EXPECT_NE(lookOf("Mia"), plain);
    style.fontFamily = "DejaVu Serif";
    // A font that is not shipped may well be installed on the computer. That must make no
    // difference to the look.
    EXPECT_EQ(lookOf("Mia"), plain);
}

}  // namespace
}  // namespace vantoria::testing

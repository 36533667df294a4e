/*
 * Edits a line or more of text inside a clipped box. Keys arrive through the text listener and go
 * to `type`, which rebuilds the entry's text; `layOut` then moves the entry and caret to suit and
 * shows the placeholder only while the entry is empty.
 */
#include "widgets/EditBox.h"

#include "core/Utf8.h"

namespace engine {
namespace {

constexpr double kMargin = 5;
constexpr double kCaretWidth = 2;
constexpr double kBlinkSeconds = 0.5;
constexpr std::uint8_t kPlaceholderOpacity = 80;

Ref<Label> makeLine(const std::string& text, const EditBox::Style& style) {
    auto label =
        std::make_shared<Label>(text, FontChoice{fonts().fileOfFamily(style.fontFamily), style.fontSize});
    // Anchored at the lower-left corner, which `layOut` and the placeholder's placing count on.
    label->setAnchor({0, 0});
    label->setColor(style.fontColor);
    return label;
}

Ref<Sprite> makeWhiteDot() {
    return std::make_shared<Sprite>(Texture::fromImage({{1, 1}, {255, 255, 255, 255}}));
}

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

}  // namespace

EditBox::EditBox(Style look)
    : style(std::move(look)),
      placeholder(addChild(makeLine(style.placeholder, style))),
      entry(addChild(makeLine("", style))),
      caret(addChild(makeWhiteDot())) {
    setContentSize(style.size);
    clipChildren();

    // Text that is too wide shrinks, and so does a hint of too many lines.
    const double width = style.size.x - 2 * kMargin;
    placeholder.keepWithin({width, style.size.y});
    placeholder.setPosition({kMargin, (style.size.y - placeholder.contentSize().y) / 2});
    placeholder.setOpacity(kPlaceholderOpacity);
    // No limit on height: only width shrinks the entry, and extra lines are clipped instead.
    entry.keepWithin({width, std::numeric_limits<double>::infinity()});

    caret.setColor(style.fontColor);
    caret.runForever(sequence(delay(kBlinkSeconds), call([this] { caret.setVisible(!caret.isVisible()); })));

    layOut();
    listen().text = [this](std::string_view keys) { type(keys); };
}

void EditBox::type(std::string_view keys) {
    // Works on whole code points, so a backspace never leaves half a UTF-8 sequence.
    std::u32string characters = decodeUtf8(entry.text());
    for (const char32_t key : decodeUtf8(keys)) {
        const bool writable = !isControl(key) || (key == U'\n' && style.inputMode == InputMode::AnyText);
        if (key == U'\b' && !characters.empty()) characters.pop_back();
        // A backspace is a control character and so is not added itself. Characters beyond the
        // maximum are dropped, though a later backspace in the same input makes room again.
        if (writable && characters.size() < style.maxLength) characters += key;
    }
    entry.setText(encodeUtf8(characters));
    layOut();
}

void EditBox::layOut() {
    // Lines that are too many move out at the top, away from the caret.
    entry.setPosition({kMargin, std::max(0.0, (style.size.y - entry.contentSize().y) / 2)});
    // The dot is one unit square, so its scale is its size; the height follows the text as it
    // shrinks.
    caret.setScale({kCaretWidth, style.fontSize * entry.shrink()});
    caret.setPosition(entry.position() + entry.textEnd().centre());
    // Each key shows the caret at once, wherever the blinking stood.
    caret.setVisible(true);
    placeholder.setVisible(entry.text().empty());
}

}  // namespace engine

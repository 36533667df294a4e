/*
 * Turns a string into one image of white pixels whose alpha is the coverage, together with two
 * points at the end of the text. set splits the text into runs by line and by font, renders each
 * through Font, then sizes the image around them and pastes them in. Letters that the chosen font
 * lacks go to the default family, whose file is looked up in a table. Opened fonts are kept by
 * file and size.
 */
#include "graphics/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>

#include "core/Log.h"
#include "core/Utf8.h"
#include "storage/Files.h"

namespace engine {
namespace {

constexpr const char* kFamilyTable = "fonts.tsv";
constexpr const char* kDefaultFamily = "default";

/// Neighbouring characters in one font, and where they stand in the whole text.
struct Run {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
    int left = 0;
    int top = 0;
};

/// Runs may overlap by a flourish, so the stronger coverage wins.
void paste(const Run& run, int shiftDown, Image& image) {
    const auto* pixels = static_cast<const Uint8*>(run.surface->pixels);
    // Rows are pitch bytes apart, which can be more than the width.
    for (int y = 0; y < run.surface->h; ++y, pixels += run.surface->pitch) {
        const int row = run.top + shiftDown + y;
        for (int x = 0; x < run.surface->w; ++x) {
            const std::uint8_t coverage = std::max(pixels[x], image.at(run.left + x, row).a);
            image.set(run.left + x, row, withAlpha(kWhite, coverage));
        }
    }
}

}  // namespace

class FontLibrary::Font : Pinned {
public:
    explicit Font(TTF_Font* opened) : font(opened) { TTF_SetFontHinting(font, TTF_HINTING_NONE); }
    ~Font() { TTF_CloseFont(font); }

    /// Some fonts list a letter and draw nothing for it, which is as good as lacking it.
    bool has(char32_t character) const {
        // Both stay 0 if the metrics cannot be had, which counts as drawing nothing.
        int left = 0;
        int right = 0;
        TTF_GlyphMetrics32(font, character, &left, &right, nullptr, nullptr, nullptr);
        return TTF_GlyphIsProvided32(font, character) != 0 && (left < right || character == U' ');
    }

    int ascent() const { return TTF_FontAscent(font); }
    int lineHeight() const { return TTF_FontHeight(font); }

    /// One byte of coverage a pixel; null for characters of no width.
    SDL_Surface* render(std::u32string_view characters) const {
        // White on black makes each palette index the coverage itself, which paste reads as a
        // plain byte.
        return TTF_RenderUTF8_Shaded(font, encodeUtf8(characters).c_str(), {255, 255, 255, 255},
                                     {0, 0, 0, 255});
    }

private:
    TTF_Font* font;
};

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) logWarning("no text: %s", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Closes the fonts while SDL_ttf is still running; left to the member's own destruction, they
    // would close after TTF_Quit.
    fonts.clear();
    TTF_Quit();
}

std::string FontLibrary::fileOfFamily(const std::string& family) {
    // Read at the first request: a name, a tab and a file on each line. While the table yields
    // nothing, each request tries again.
    if (families.empty()) {
        std::ifstream table(files().findAsset(kFamilyTable).value_or(""));
        for (std::string name, file; std::getline(table, name, '\t') && std::getline(table, file);) {
            families[name] = file;
        }
    }
    const auto entry = families.find(family);
    return entry == families.end() ? "" : entry->second;
}

const FontLibrary::Font* FontLibrary::open(const std::string& file, int size) {
    // The entry is made before the file is opened, so a failure stays as null and is not tried
    // again.
    const auto [entry, isNew] = fonts.try_emplace({file, size});
    if (!isNew || file.empty()) return entry->second.get();

    if (const auto path = files().findAsset(file)) {
        if (TTF_Font* font = TTF_OpenFont(path->c_str(), size)) {
            entry->second = std::make_unique<Font>(font);
        } else {
            logWarningOnce("cannot decode %s: %s", path->c_str(), TTF_GetError());
        }
    }
    return entry->second.get();
}

SetText FontLibrary::set(const std::string& text, const FontChoice& choice) {
    const auto openDefault = [&] { return open(fileOfFamily(kDefaultFamily), choice.size); };
    const Font* chosen = open(choice.file, choice.size);
    if (!chosen) chosen = openDefault();
    if (!chosen) return {};

    const auto fontFor = [&](char32_t character) {
        // If the default cannot be opened, the chosen font is used although it lacks the
        // character.
        const Font* standIn = chosen->has(character) ? nullptr : openDefault();
        return standIn ? standIn : chosen;
    };

    std::vector<Run> runs;
    int penX = 0;
    int lineTop = 0;
    const std::u32string characters = decodeUtf8(text);
    for (auto first = characters.begin(); first != characters.end();) {
        if (*first == U'\n') {
            penX = 0;
            lineTop += chosen->lineHeight();
            ++first;
            continue;
        }
        const Font* font = fontFor(*first);
        const auto last = std::find_if(first, characters.end(),
                                       [&](char32_t c) { return c == U'\n' || fontFor(c) != font; });
        if (SDL_Surface* surface = font->render({first, last})) {
            runs.push_back({{surface, SDL_FreeSurface}, penX, lineTop + chosen->ascent() - font->ascent()});
            penX += surface->w;
        }
        first = last;
    }

    const int lineBottom = lineTop + chosen->lineHeight();
    int width = 0;
    int top = 0;
    int bottom = lineBottom;
    for (const Run& run : runs) {
        width = std::max(width, run.left + run.surface->w);
        top = std::min(top, run.top);
        bottom = std::max(bottom, run.top + run.surface->h);
    }

    Image image = Image::blank({width, bottom - top});
    for (const Run& run : runs) paste(run, -top, image);
    // Here y counts up from the image's bottom: 26 - 25 = 1 in that example. The second point is
    // one line height above.
    const Vec2 pen = PixelSize{penX, bottom - lineBottom}.inUnits();
    return {std::move(image), {pen, pen + PixelSize{0, chosen->lineHeight()}.inUnits()}};
}

}  // namespace engine

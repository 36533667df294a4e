// Sets text in the fonts that ship with the program. The system's fonts are never looked at.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/Ref.h"
#include "graphics/Image.h"

namespace engine {

struct FontChoice {
    std::string file;  ///< Empty for the default font.
    int size = 0;
};

struct SetText {
    Image image;  ///< White, left-aligned; of no area for an empty text.
    Rect end;     ///< Where a next character would start, one line high, measured from the lower left.
};

class FontLibrary : Pinned {
public:
    FontLibrary();
    ~FontLibrary();

    /// The file of a family in the asset fonts.tsv; empty if it is not listed.
    std::string fileOfFamily(const std::string& family);

    /// What the chosen font lacks, or everything if it does not open, is set in the default font.
    SetText set(const std::string& text, const FontChoice& choice);

private:
    class Font;

    const Font* open(const std::string& file, int size);

    std::map<std::string, std::string> families;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts;
};

FontLibrary& fonts();

}  // namespace engine

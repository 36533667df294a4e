// Writes a recording as an MP3 that decodes to exactly its own length, and so can loop without a gap.
#pragma once

#include "sound/Synthesiser.h"

#include <filesystem>

namespace art {

void writeMp3(const Recording& recording, const std::filesystem::path& file);

}  // namespace art

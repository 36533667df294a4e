/*
 * Encodes a stereo recording with LAME, wholly in memory, and then writes the file. The order
 * matters: settings come before lame_init_params, then the samples, the flush, and the tag last,
 * when the totals are known.
 */
#include "sound/Mp3.h"

#include "Handle.h"

#include <lame/lame.h>

#include <fstream>
#include <stdexcept>

namespace art {
namespace {

constexpr int kKilobitsPerSecond = 128;

// Results that are not negative pass through, as the encoding calls return the number of bytes
// written.
int checked(int result) {
    if (result < 0) throw std::runtime_error("LAME failed with code " + std::to_string(result));
    return result;
}

}  // namespace

void writeMp3(const Recording& recording, const std::filesystem::path& file) {
    const Handle<lame_global_flags, lame_close> lame(lame_init());
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    checked(lame_init_params(lame.get()));

    // Both channels are read to this length, so the right must not be shorter than the left.
    const int samples = static_cast<int>(recording.left.size());
    const int room = samples + samples / 4 + 2 * 7200;  // LAME's worst case, with the flush
    std::vector<unsigned char> bytes(static_cast<std::size_t>(room));
    int size = checked(lame_encode_buffer_ieee_float(lame.get(), recording.left.data(),
                                                     recording.right.data(), samples, bytes.data(), room));
    size += checked(lame_encode_flush(lame.get(), bytes.data() + size, room - size));

    // The first frame was left empty for this tag, which tells a decoder how much padding to drop.
    lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), size);
    // Flushing brings out a failed write, which the destructor would hide; a file that did not
    // open also ends here.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace art

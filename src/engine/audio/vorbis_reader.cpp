/*
 * Runs libvorbisfile over bytes in memory through callbacks that act like a file's. The decoder
 * keeps a pointer to the cursor, which therefore lives on the heap beside it. When opening fails,
 * the decoder is dropped, and the other methods take its absence to mean an empty file.
 */
#include "engine/audio/vorbis_reader.h"

#include <algorithm>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

/// Lets the decoder treat the bytes as a file.
struct VorbisReader::Cursor {
    std::string_view bytes;
    std::size_t position = 0;

    static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self) {
        auto& [bytes, position] = *static_cast<Cursor*>(self);
        // Copies no more than what is left, and nothing at the end. The position must never pass
        // the size, or copy would throw; Seek sees to that.
        const std::size_t copied = bytes.copy(static_cast<char*>(into), size * count, position);
        position += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int origin) {
        auto& [bytes, position] = *static_cast<Cursor*>(self);
        if (origin == SEEK_CUR) offset += position;
        if (origin == SEEK_END) offset += bytes.size();
        // The end itself is a valid position, as in a file.
        if (offset < 0 || offset > std::ssize(bytes)) return -1;
        position = offset;
        return 0;
    }

    static long Tell(void* self) { return static_cast<Cursor*>(self)->position; }
};

VorbisReader::VorbisReader(std::string_view bytes)
    : cursor(std::make_unique<Cursor>(Cursor{bytes})), file(std::make_unique<OggVorbis_File>()) {
    // There is no close callback, because the bytes belong to the caller.
    const ov_callbacks callbacks{.read_func = Cursor::Read, .seek_func = Cursor::Seek, .tell_func = Cursor::Tell};
    if (ov_open_callbacks(cursor.get(), file.get(), nullptr, 0, callbacks) != 0) file.reset();
}

VorbisReader::~VorbisReader() {
    if (file) ov_clear(file.get());
}

Seconds VorbisReader::Length() const {
    return Seconds(file ? ov_time_total(file.get(), -1) : 0);
}

int VorbisReader::SampleRate() const {
    return file ? static_cast<int>(ov_info(file.get(), -1)->rate) : 0;
}

std::size_t VorbisReader::Read(std::span<float> stereo) {
    if (!file) return 0;
    float** channels = nullptr;
    // The span holds two floats for each frame, so 2048 floats ask for at most 1024 frames.
    const long frames = ov_read_float(file.get(), &channels, static_cast<int>(stereo.size() / 2), nullptr);
    if (frames <= 0) return 0;

    // Mono is written to both sides; of more than two channels only the first two are heard.
    const int right = ov_info(file.get(), -1)->channels > 1 ? 1 : 0;
    for (long frame = 0; frame < frames; ++frame) {
        stereo[2 * frame] = channels[0][frame];
        stereo[2 * frame + 1] = channels[right][frame];
    }
    return 2 * frames;
}

void VorbisReader::Rewind() {
    if (file) ov_raw_seek(file.get(), 0);
}

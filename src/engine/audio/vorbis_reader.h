#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/seconds.h"

struct OggVorbis_File;

/// Decodes an Ogg Vorbis file in memory a little at a time. The bytes must outlive it.
/// A file that cannot be read has no length and gives no samples.
class VorbisReader final {
public:
    explicit VorbisReader(std::string_view bytes);
    ~VorbisReader();
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    Seconds Length() const;
    int SampleRate() const;

    /// Decodes the next samples as interleaved stereo and returns how many it wrote, which is 0 only at the end.
    std::size_t Read(std::span<float> stereo);
    void Rewind();

private:
    struct Cursor;

    std::unique_ptr<Cursor> cursor;
    std::unique_ptr<OggVorbis_File> file;
};

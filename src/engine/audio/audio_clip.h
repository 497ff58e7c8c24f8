#pragma once

#include <memory>
#include <string>

#include "engine/core/seconds.h"

/// A piece of music, a sound effect or a voice. It holds the Ogg Vorbis file as it is; decoding waits until it is
/// played on a device. Whatever plays a clip shares in owning it.
class AudioClip final {
public:
    /// Null when the bytes are not Ogg Vorbis.
    static std::shared_ptr<const AudioClip> Load(std::string name, std::string bytes);

    const std::string& Name() const { return name; }
    const std::string& Bytes() const { return bytes; }
    Seconds Length() const { return length; }

private:
    AudioClip(std::string name, std::string bytes, Seconds length);

    std::string name;
    std::string bytes;
    Seconds length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

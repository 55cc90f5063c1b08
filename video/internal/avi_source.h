#pragma once
// An AVI file's layout as the player needs it: the main header's rate and
// stream count, and a chunk reader each for the picture and the sound data
// of its "movi" list.
#include <cstdint>
#include <memory>

#include "io/name.h"
#include "video/internal/chunk_reader.h"

namespace xVideo::xInternal {

// The largest picture side a file may declare.
constexpr int maxPictureSide = 4096;

struct VIDEO_LOCAL eAviSource {
    std::unique_ptr<eChunkReader> video;
    std::unique_ptr<eChunkReader> sound;
    // The "movi" list was found and the header is one the player takes.
    bool found = false;
    // Frames per second, from the header's microseconds per frame.
    float fps = 0.0f;
};

// Walks the RIFF structure of the resource; not found when the file is
// missing, malformed, without "movi", or declares no frame time or a
// picture side above maxPictureSide.
VIDEO_LOCAL std::unique_ptr<eAviSource> OpenAvi(const xIo::eName<xIo::eResourceNameTag>& name);

}  // namespace xVideo::xInternal

#pragma once
// The picture the codec decodes into, made once per file: its sides are
// rounded up to whole macroblocks, because the codec writes its colour
// conversion in blocks of pixels and rows that may reach past the
// picture's own size. A delivered picture is copied out to the caller.
#include <cstdint>
#include <vector>

#include "base/point2.h"
#include "video/player.h"

namespace xVideo::xInternal {

class VIDEO_LOCAL ePictureBuffer {
public:
    // Room for a picture of the size, with its margin.
    void Allocate(ePoint2Generic<int> size);
    void Free();

    // Where the codec writes, null when no picture is wanted.
    void* Output(const eFrameTarget& target) { return target.pixels ? bytes_.data() : nullptr; }
    int Pitch() const { return pitch_; }
    // The picture's rows into the target.
    void CopyTo(const eFrameTarget& target) const;

private:
    std::vector<uint8_t> bytes_;
    ePoint2Generic<int> size_;
    int pitch_ = 0;
};

}  // namespace xVideo::xInternal

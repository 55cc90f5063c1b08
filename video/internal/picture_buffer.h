#pragma once
// The picture the codec decodes into, made once per file: its sides are
// rounded up to whole macroblocks, because the codec writes its colour
// conversion in blocks of pixels and rows that may reach past the
// picture's own size. A delivered picture is copied out to the caller.
// A picture of whole macroblocks, whose conversion stays inside it, is
// decoded straight into the caller's pixels when their rows hold it.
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

    // Where the codec writes and the length of its rows; null when no
    // picture is wanted.
    void* Output(const eFrameTarget& target) { return Direct(target) ? target.pixels : Own(target); }
    int Pitch(const eFrameTarget& target) const { return Direct(target) ? target.pitch : pitch_; }
    // The picture's rows into the target, unless they were decoded there.
    void CopyTo(const eFrameTarget& target) const;

private:
    bool Direct(const eFrameTarget& target) const
    {
        return target.pixels && whole_ && target.pitch >= size_.x * 4 && target.pitch % 4 == 0;
    }
    void* Own(const eFrameTarget& target) { return target.pixels ? bytes_.data() : nullptr; }

    std::vector<uint8_t> bytes_;
    ePoint2Generic<int> size_;
    int pitch_ = 0;
    // Both sides are whole macroblocks.
    bool whole_ = false;
};

}  // namespace xVideo::xInternal

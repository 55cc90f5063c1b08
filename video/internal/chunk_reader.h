#pragma once
// Reads the payloads of one kind of chunk ("00dc" pictures, "01wb" sound)
// from an AVI's "movi" data as one continuous byte stream, skipping every
// other chunk and the pad byte after a chunk of odd size.
#include <cstdint>
#include <memory>

#include "io/stream.h"
#include "video/video_api.h"

namespace xVideo::xInternal {

class VIDEO_LOCAL eChunkReader {
public:
    enum eState { eLooking = 0, eInside = 1, eFinished = 2 };

    // Over a stream placed just after the "movi" type; a finished reader
    // reads nothing.
    eChunkReader(std::unique_ptr<xIo::eStream> stream, uint32_t wanted, bool finished);

    // Copies up to count bytes of wanted payload; the count copied. Fewer
    // than asked only once the reader has finished.
    int Read(uint8_t* destination, int count);
    eState State() const { return state_; }

private:
    // Reads the next chunk header, or finishes at the end of the data.
    void NextHeader();

    eState state_;
    uint32_t left_ = 0;
    std::unique_ptr<xIo::eStream> stream_;
    uint32_t wanted_;
    bool pad_ = false;
};

}  // namespace xVideo::xInternal

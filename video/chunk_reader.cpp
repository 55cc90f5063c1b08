#include "video/internal/chunk_reader.h"

#include <algorithm>

namespace xVideo::xInternal {

namespace {

// A chunk header: its tag and its size.
constexpr int headerBytes = 8;

}  // namespace

eChunkReader::eChunkReader(std::unique_ptr<xIo::eStream> stream, uint32_t wanted, bool finished)
    : state_(finished || !stream || !stream->IsOpen() ? eFinished : eLooking), stream_(std::move(stream)), wanted_(wanted)
{
}

void eChunkReader::NextHeader()
{
    if (pad_) {
        if (!stream_->Eos())
            stream_->GetByte();
        pad_ = false;
    }
    if (stream_->Left() < headerBytes) {
        state_ = eFinished;
        return;
    }
    const uint32_t tag = stream_->GetDword();
    const uint32_t size = stream_->GetDword();
    pad_ = (size & 1) != 0;
    if (tag == wanted_) {
        state_ = eInside;
        left_ = size;
        return;
    }
    // The pad byte goes with the skipped chunk; a size past the end of the
    // data skips to the end.
    const int64_t skip = std::min<int64_t>(int64_t(size) + (pad_ ? 1 : 0), stream_->Left());
    stream_->Skip(int(skip));
    pad_ = false;
}

int eChunkReader::Read(uint8_t* destination, int count)
{
    int read = 0;
    for (;;) {
        if (state_ == eFinished)
            return read;
        if (state_ == eLooking) {
            NextHeader();
            continue;
        }
        if (left_ == 0) {
            state_ = eLooking;
            continue;
        }
        if (read == count)
            return read;
        const int part = int(std::min<int64_t>({int64_t(left_), stream_->Left(), int64_t(count - read)}));
        stream_->Read(destination + read, part);
        read += part;
        left_ -= uint32_t(part);
        // A chunk that claims more than the file holds: the file is cut short.
        if (left_ > 0 && stream_->Left() <= 0)
            state_ = eFinished;
    }
}

}  // namespace xVideo::xInternal

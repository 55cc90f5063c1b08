#include "video/internal/avi_source.h"

#include "io/repository.h"
#include "io/stream.h"
#include "video/internal/four_cc.h"

namespace xVideo::xInternal {

namespace {

constexpr int readBuffer = 32768;
// The smallest file worth walking.
constexpr int minimumBytes = 32;
// The main header record, and where in it the fields read lie.
constexpr uint32_t avihBytes = 56;
constexpr int usPerFrameAt = 0;
constexpr int streamsAt = 24;
constexpr int widthAt = 32;
constexpr int heightAt = 36;
// "hdrl", "avih" and its size, before the record.
constexpr uint32_t headerListLead = 12;

uint32_t Field(const uint8_t* record, int at)
{
    return uint32_t(record[at]) | uint32_t(record[at + 1]) << 8 | uint32_t(record[at + 2]) << 16 |
           uint32_t(record[at + 3]) << 24;
}

std::unique_ptr<xIo::eStream> Stream(const xIo::eName<xIo::eResourceNameTag>& name)
{
    return std::unique_ptr<xIo::eStream>(xIo::GetStream(name, xIo::eModeRead, readBuffer));
}

// A stream on the same file, placed where the walk stands.
std::unique_ptr<xIo::eStream> StreamAt(const xIo::eName<xIo::eResourceNameTag>& name, int position)
{
    std::unique_ptr<xIo::eStream> stream = Stream(name);
    if (stream && stream->IsOpen())
        stream->Skip(position);
    return stream;
}

// The header list; false when it is not one the player takes.
bool ReadHeader(xIo::eStream& in, uint8_t (&avih)[avihBytes])
{
    if (in.GetDword() != FourCC("RIFF"))
        return false;
    in.GetDword();
    if (in.GetDword() != FourCC("AVI ") || in.GetDword() != FourCC("LIST"))
        return false;
    const uint32_t listBytes = in.GetDword();
    if (int64_t(in.Left()) < int64_t(listBytes) || in.GetDword() != FourCC("hdrl") ||
        in.GetDword() != FourCC("avih") || in.GetDword() != avihBytes || listBytes < headerListLead + avihBytes)
        return false;
    in.Read(avih, int(avihBytes));
    in.Skip(int(listBytes - headerListLead - avihBytes));
    // No frame time would make the rate infinite; a picture side past the
    // limit would size the caller's pixels from a file.
    return Field(avih, usPerFrameAt) != 0 && Field(avih, widthAt) <= uint32_t(maxPictureSide) &&
           Field(avih, heightAt) <= uint32_t(maxPictureSide);
}

// Walks to the "movi" list; false when the data ends first.
bool FindMovi(xIo::eStream& in)
{
    while (in.Left() >= 4) {
        const uint32_t tag = in.GetDword();
        if (tag == FourCC("JUNK")) {
            const uint32_t size = in.GetDword();
            if (int64_t(in.Left()) < int64_t(size))
                return false;
            in.Skip(int(size));
        } else if (tag == FourCC("LIST")) {
            const uint32_t size = in.GetDword();
            if (size < 4)
                return false;
            if (in.GetDword() == FourCC("movi"))
                return true;
            if (int64_t(in.Left()) < int64_t(size) - 4)
                return false;
            in.Skip(int(size - 4));
        }
    }
    return false;
}

}  // namespace

std::unique_ptr<eAviSource> OpenAvi(const xIo::eName<xIo::eResourceNameTag>& name)
{
    auto source = std::make_unique<eAviSource>();
    // Only a probe: a missing file leaves the player closed, unreported.
    if (!xIo::xRepository::Exist(name))
        return source;
    std::unique_ptr<xIo::eStream> in = Stream(name);
    if (!in || !in->IsOpen() || in->Size() < minimumBytes)
        return source;
    uint8_t avih[avihBytes] = {};
    if (!ReadHeader(*in, avih) || !FindMovi(*in))
        return source;
    source->found = true;
    const uint32_t streams = Field(avih, streamsAt);
    source->fps = float(1000000.0 / double(Field(avih, usPerFrameAt)));
    source->video = std::make_unique<eChunkReader>(StreamAt(name, in->Position()), FourCC("00dc"), streams == 0);
    source->sound = std::make_unique<eChunkReader>(StreamAt(name, in->Position()), FourCC("01wb"), streams < 2);
    return source;
}

}  // namespace xVideo::xInternal

// The demo set's zip writer: raw deflate through zlib, little-endian
// records, no extra fields and no comment.
#include "tools/demo_data/demo_data_zip.h"

#include <zlib.h>

#include <stdexcept>

#include "tools/demo_data/internal/demo_data_bytes.h"

namespace DemoData {
namespace {

// 1 January 1980, midnight: the earliest date the records hold.
constexpr uint16_t kDosTime = 0;
constexpr uint16_t kDosDate = (1 << 5) | 1;
constexpr uint16_t kVersion = 20;
constexpr uint16_t kDeflate = 8;

using xInternal::Put16;
using xInternal::Put32;


std::string Deflate(const std::string& bytes)
{
    z_stream z{};
    // Negative window bits: raw deflate, as a zip member holds it.
    if (deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflate cannot start");
    std::string out(deflateBound(&z, uLong(bytes.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = uInt(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    const int result = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (result != Z_STREAM_END)
        throw std::runtime_error("deflate did not finish");
    return out;
}

}  // namespace

void ZipWriter::Add(const std::string& name, const std::string& bytes)
{
    Member member;
    member.name = name;
    member.crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
    member.size = uint32_t(bytes.size());
    member.deflated = Deflate(bytes);
    members_.push_back(std::move(member));
}

std::string ZipWriter::Bytes() const
{
    std::string out;
    std::vector<uint32_t> offsets;
    // The head both records share, from the version needed on.
    const auto head = [](std::string& to, const Member& m) {
        Put16(to, kVersion);
        Put16(to, 0);  // flags
        Put16(to, kDeflate);
        Put16(to, kDosTime);
        Put16(to, kDosDate);
        Put32(to, m.crc);
        Put32(to, uint32_t(m.deflated.size()));
        Put32(to, m.size);
        Put16(to, uint32_t(m.name.size()));
        Put16(to, 0);  // extra field
    };
    for (const Member& m : members_) {
        offsets.push_back(uint32_t(out.size()));
        Put32(out, 0x04034b50);
        head(out, m);
        out += m.name;
        out += m.deflated;
    }
    const auto directory = uint32_t(out.size());
    for (size_t i = 0; i < members_.size(); ++i) {
        const Member& m = members_[i];
        Put32(out, 0x02014b50);
        Put16(out, kVersion);  // made by
        head(out, m);
        Put16(out, 0);  // comment
        Put16(out, 0);  // disk
        Put16(out, 0);  // internal attributes
        Put32(out, 0);  // external attributes
        Put32(out, offsets[i]);
        out += m.name;
    }
    const auto directorySize = uint32_t(out.size()) - directory;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, uint32_t(members_.size()));
    Put16(out, uint32_t(members_.size()));
    Put32(out, directorySize);
    Put32(out, directory);
    Put16(out, 0);
    return out;
}

}  // namespace DemoData

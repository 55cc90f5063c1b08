// The blocks "BMAP", "FRMS" and "FRMN" with "BONE" and "MATR", as the
// reader walks them.
#include "scene/bone/bone_anm_writer.h"

#include "base/debug.h"
#include "io/stream.h"

namespace xBone {
namespace {

constexpr xDebug::eWhere kShape{"bone_anm_writer", 30};
constexpr int32_t kVersion = 0x60001;
constexpr size_t kMostBones = 255;

// The literal's array has five characters with its closing zero; only the four of the identifier
// go out.
void Tag(xIo::eStream& stream, const char (&code)[5]) { stream.Write(code, 4); }

}  // namespace

void WriteAnm(xIo::eStream& stream, const std::vector<string>& bones, int32_t frameCount,
              const std::vector<eAnmRecord>& records)
{
    // Checked before anything is written: a file is whole or not made.
    if (bones.size() > kMostBones || frameCount < 1)
        xDebug::Error(kShape, "animation: at most 255 bones and at least one frame");
    // Equal frame numbers in a row pass, only a step back is refused. With a frameCount of 25 the
    // numbers run from 0 to 24.
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].matrices.size() != bones.size() || records[i].number < 0 ||
            records[i].number >= frameCount || (i > 0 && records[i].number < records[i - 1].number))
            xDebug::Error(kShape, "animation: a record out of order or without a matrix per bone");
    // The reader takes a length byte of 0xFF as the mark of a three-byte length that follows, so
    // 254 is the longest name one byte can give.
    for (const string& bone : bones)
        if (bone.size() >= 0xFF)
            xDebug::Error(kShape, "animation: a bone name of 255 characters or more");
    Tag(stream, "EANM");
    stream << kVersion;
    Tag(stream, "BMAP");
    stream << int32_t(bones.size());
    for (const string& bone : bones) {
        stream << uint8_t(bone.size());
        stream.Write(bone.data(), int(bone.size()));
    }
    Tag(stream, "FRMS");
    stream << frameCount;
    for (const eAnmRecord& record : records) {
        Tag(stream, "FRMN");
        stream << record.number;
        for (size_t b = 0; b < record.matrices.size(); ++b) {
            Tag(stream, "BONE");
            // The index is the bone's place in "BMAP", so the matrices must stand in the order of
            // the names.
            stream << int32_t(b);
            Tag(stream, "MATR");
            // The reader takes 48 bytes here, the three axes and then the position, and looks for
            // the next identifier right after them.
            stream.Write(record.matrices[b].e, int(sizeof record.matrices[b].e));
        }
    }
}

}  // namespace xBone

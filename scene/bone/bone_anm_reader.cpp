// The ".anm" reader: the signature and the version, then the blocks "BMAP",
// "FRMS", "FRMN" and "FRM2" to the end of the stream.
#include "scene/bone/internal/bone_anm_reader.h"

#include <cmath>
#include <cstdlib>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/matrix33.h"
#include "io/stream.h"

namespace xBone::xInternal {
namespace {

constexpr const char* kFile = "bone_ani_state_binary";
constexpr xDebug::eWhere kSignature{kFile, 88};
constexpr xDebug::eWhere kVersion{kFile, 93};
constexpr xDebug::eWhere kBlock{kFile, 131};
constexpr xDebug::eWhere kBoneCount{kFile, 146};
constexpr xDebug::eWhere kFrameCount{kFile, 168};
constexpr xDebug::eWhere kFrame{kFile, 181};
constexpr xDebug::eWhere kBoneIndex{kFile, 197};
constexpr xDebug::eWhere kEmpty{kFile, 262};
constexpr xDebug::eWhere kNonOrthogonal{kFile, 231};
constexpr xDebug::eWhere kPastEnd{kFile, 300};
constexpr xDebug::eWhere kNumber{kFile, 301};
constexpr xDebug::eWhere kPatchSize{kFile, 302};

// A block identifier: four characters in file order as one little-endian word.
constexpr uint32_t Id(const char (&code)[5])
{
    return uint32_t(uint8_t(code[0])) | uint32_t(uint8_t(code[1])) << 8 | uint32_t(uint8_t(code[2])) << 16 |
           uint32_t(uint8_t(code[3])) << 24;
}

constexpr uint32_t kSignatureId = Id("EANM");
static_assert(kSignatureId == 0x4D4E4145);
constexpr int32_t kOldestVersion = 0x60001;
// An action holds its bone record's index in one byte.
constexpr size_t kMostBones = 255;
constexpr float kMirrorTolerance = 0.001f;

using eData = eBinaryStateAnimation::eData;
using eAction = eBinaryStateAnimation::eAction;

class eReader {
public:
    eReader(xIo::eStream& stream, const string& file, eData& data) : s_(stream), file_(file), d_(data) {}

    void Read()
    {
        if (Dword() != kSignatureId)
            Fail(kSignature, "Invalid animation file signature");
        if (Int() < kOldestVersion)
            Fail(kVersion, "Unsupported animation version");
        while (s_.Left() > 0) {
            const uint32_t block = Dword();
            if (block == Id("BMAP"))
                BoneMap();
            else if (block == Id("FRMS"))
                FrameCount();
            else if (block == Id("FRMN"))
                Frame1();
            else if (block == Id("FRM2"))
                Frame2();
            else
                Fail(kBlock, "Invalid block in animation data!");
        }
        for (const auto& bone : d_.bones)
            if (bone.tag == eTag("placement")) {
                d_.placement = bone;
                break;
            }
        // Without a record the animation has no pose to give.
        if (d_.frames.empty())
            Fail(kEmpty, "Empty animation frames");
    }

private:
    [[noreturn]] void Fail(const xDebug::eWhere& where, const char* text)
    {
        xDebug::Error(where, format("%1%: %2%") % file_ % text);
    }
    // Nothing is read past the end of the stream.
    void Need(int64_t bytes)
    {
        if (bytes > s_.Left())
            Fail(kPastEnd, "the animation data runs past the end of the file");
    }
    uint32_t Dword() { return Need(4), s_.GetDword(); }
    int32_t Int() { return Need(4), s_.GetInt(); }
    uint16_t Word() { return Need(2), s_.GetWord(); }
    uint8_t Byte() { return Need(1), s_.GetByte(); }
    float Float()
    {
        Need(4);
        const float value = s_.GetFloat();
        if (!std::isfinite(value))
            Fail(kNumber, "a number in animation is out of range");
        return value;
    }
    Vec3 Vector()
    {
        const float x = Float();
        const float y = Float();
        return Vec3(x, y, Float());
    }
    string String()
    {
        uint32_t n = Byte();
        if (n == 0xFF) {
            n = Byte();
            n |= uint32_t(Byte()) << 8;
            n |= uint32_t(Byte()) << 16;
        }
        Need(n);
        string text(n, '\0');
        s_.Read(text.data(), int(n));
        return text;
    }
    // The next four bytes, looked at without reading them.
    bool Next(uint32_t id) { return s_.Left() >= 4 && s_.LookDword() == id; }

    void BoneMap()
    {
        const int32_t n = Int();
        if (n < 0 || size_t(n) > kMostBones - d_.bones.size())
            Fail(kBoneCount, "Animated bones count is limited to 255!");
        for (int32_t i = 0; i < n; ++i) {
            string name = String();
            long lod = 0;
            const size_t suffix = name.rfind("_lod");
            if (suffix != string::npos) {
                lod = std::strtol(name.c_str() + suffix + 4, nullptr, 10);
                name.resize(suffix);
            }
            d_.bones.push_back({false, eTag(name), -1});
            d_.lods.push_back(uint8_t(lod));
        }
    }

    void FrameCount()
    {
        const int32_t count = Int();
        if (count < 1)
            Fail(kFrameCount, "At least one frame required");
        d_.lastFrame = count - 1;
    }

    // A new frame record, repeating every slot's current transform.
    void Record(int32_t number)
    {
        // Records are searched by frame number: they must not go back.
        if (number < 0 || number > d_.lastFrame || (!d_.frames.empty() && number < d_.frames.back().frame))
            Fail(kFrame, "Invalid frame #");
        const eBinaryStateAnimation::eFrameRecord record{number, int32_t(d_.transforms.size()),
                                                         int32_t(d_.actions.size()), 0};
        if (!d_.frames.empty())
            d_.transforms.insert(d_.transforms.end(), current_.begin(), current_.end());
        d_.frames.push_back(record);
    }

    int Bone(int64_t index)
    {
        if (index < 0 || index >= int64_t(d_.bones.size()))
            Fail(kBoneIndex, "Invalid bone index");
        return int(index);
    }

    // The bone's action in the current record, made on first use.
    eAction& Action(int bone)
    {
        auto& record = d_.frames.back();
        for (size_t i = size_t(record.firstAction); i < d_.actions.size(); ++i)
            if (d_.actions[i].bone == bone)
                return d_.actions[i];
        ++record.actionCount;
        return d_.actions.emplace_back(eAction{uint8_t(bone), eBinaryStateAnimation::eUnchanged, {}, d_.lods[size_t(bone)]});
    }

    void Visibility(int bone, bool shown)
    {
        Action(bone).visibility = shown ? eBinaryStateAnimation::eShow : eBinaryStateAnimation::eHide;
    }

    void Patch(int bone)
    {
        const int32_t size = Int();
        if (size < 0 || size > s_.Left())
            Fail(kPatchSize, "Invalid mesh data size");
        auto bytes = std::make_unique<uint8_t[]>(size_t(size));
        s_.Read(bytes.get(), size);
        Action(bone).patch = eMeshPatch{bytes.get(), uint32_t(size)};
        d_.patches.push_back(std::move(bytes));
        d_.hasMeshData = true;
    }

    // The bone's rotation and/or position in the current record. A bone
    // gets its slot in the first record; one that first moves later has
    // none, and its values go nowhere.
    void Write(int bone, const Quaternion* rotation, const Vec3* position, bool mirror)
    {
        auto& record = d_.bones[size_t(bone)];
        if (record.slot < 0) {
            if (d_.frames.size() != 1)
                return;
            record.slot = d_.slotCount++;
            record.mirror = mirror;
            current_.emplace_back();
            d_.transforms.emplace_back();
        }
        eTransform& now = current_[size_t(record.slot)];
        if (rotation)
            now.rotation = *rotation;
        if (position)
            now.position = *position;
        d_.transforms[size_t(d_.frames.back().firstTransform) + size_t(record.slot)] = now;
    }

    void Matrix(int bone)
    {
        // The 48 bytes at once, then each number checked.
        float rows[12];
        Need(sizeof rows);
        s_.Read(rows, int(sizeof rows));
        for (const float value : rows)
            if (!std::isfinite(value))
                Fail(kNumber, "a number in animation is out of range");
        Matrix33 axes;
        axes.AxisX() = Vec3(rows[0], rows[1], rows[2]);
        axes.AxisY() = Vec3(rows[3], rows[4], rows[5]);
        axes.AxisZ() = Vec3(rows[6], rows[7], rows[8]);
        const Vec3 position(rows[9], rows[10], rows[11]);
        Vec3 cross;
        cross.SetCross(axes.AxisX(), axes.AxisY());
        const Vec3& z = axes.AxisZ();
        const auto near = [&](float sign) {
            return std::fabs(cross.x - sign * z.x) <= kMirrorTolerance &&
                   std::fabs(cross.y - sign * z.y) <= kMirrorTolerance &&
                   std::fabs(cross.z - sign * z.z) <= kMirrorTolerance;
        };
        bool mirror = false;
        if (!near(1.0f)) {
            if (near(-1.0f)) {
                mirror = true;
                axes.AxisZ() = -axes.AxisZ();
            } else if (!warned_) {
                warned_ = true;
                xDebug::Warning(0, kNonOrthogonal, "non-orthogonal matrix in animation");
            }
        }
        Quaternion rotation;
        rotation.Set(axes).Normalize();
        Write(bone, &rotation, &position, mirror);
    }

    void Frame1()
    {
        Record(Int());
        while (Next(Id("BONE"))) {
            s_.GetDword();
            const int bone = Bone(Int());
            // The bone's items, as long as the next four bytes name one.
            for (;;) {
                const uint32_t item = s_.Left() >= 4 ? s_.LookDword() : 0;
                if (item == Id("MESH")) {
                    s_.GetDword();
                    Patch(bone);
                } else if (item == Id("VISI")) {
                    s_.GetDword();
                    Visibility(bone, Int() != 0);
                } else if (item == Id("MATR")) {
                    s_.GetDword();
                    Matrix(bone);
                } else {
                    break;
                }
            }
        }
    }

    void Frame2()
    {
        Record(Word());
        const int n = Byte();
        for (int i = 0; i < n; ++i) {
            const int bone = Bone(Byte());
            const uint16_t flags = Word();
            Vec3 position(ZERO_VALUE);
            Quaternion rotation = Quaternion::ID;
            if (flags & 0x01)
                position = Vector();
            if (flags & 0x02) {
                const Vec3 v = Vector();
                rotation = Quaternion(std::sqrt(std::fabs(1.0f - v.x * v.x - v.y * v.y - v.z * v.z)), v.x, v.y, v.z);
            }
            if (flags & 0x03)
                Write(bone, (flags & 0x02) ? &rotation : nullptr, (flags & 0x01) ? &position : nullptr, (flags & 0x04) != 0);
            if (flags & 0x18)
                Visibility(bone, (flags & 0x08) != 0);
            if (flags & 0x20)
                Patch(bone);
        }
    }

    xIo::eStream& s_;
    const string& file_;
    eData& d_;
    // Every slot's transform as the records so far left it.
    std::vector<eTransform> current_;
    bool warned_ = false;
};

}  // namespace

void ReadAnm(xIo::eStream& stream, const string& file, eBinaryStateAnimation::eData& data)
{
    eReader(stream, file, data).Read();
}

}  // namespace xBone::xInternal

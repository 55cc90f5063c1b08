// The ".anm" reader: the signature and the version, then the blocks "BMAP",
// "FRMS", "FRMN" and "FRM2" to the end of the stream.
#include "scene/bone/internal/bone_anm_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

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
constexpr xDebug::eWhere kHeld{kFile, 303};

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
// The transforms a file may make the reader hold: a record repeats every
// slot of the record before in as little as 7 bytes of file, so records of
// nothing would make a thousand times their size. Any file may hold the
// least; a larger one as many bytes per byte of its own.
constexpr size_t kLeastHeld = size_t(8) << 20;
constexpr size_t kHeldPerFileByte = 16;

using eData = eBinaryStateAnimation::eData;
using eAction = eBinaryStateAnimation::eAction;

// Reads the file from a copy of its bytes taken in one go: the stream's own
// reads check and copy value by value.
class eReader {
public:
    eReader(xIo::eStream& stream, const string& file, eData& data) : file_(file), d_(data)
    {
        // A read that fails fills the rest with zeros.
        const int size = std::max(stream.Left(), 0);
        bytes_ = std::make_unique_for_overwrite<uint8_t[]>(size_t(size));
        stream.Read(bytes_.get(), size);
        at_ = bytes_.get();
        end_ = at_ + size;
        mostTransforms_ = std::max(kLeastHeld, kHeldPerFileByte * size_t(size)) / sizeof(eTransform);
    }

    void Read()
    {
        if (Dword() != kSignatureId)
            Fail(kSignature, "Invalid animation file signature");
        if (Int() < kOldestVersion)
            Fail(kVersion, "Unsupported animation version");
        while (Left() > 0) {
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
    int64_t Left() const { return end_ - at_; }
    // Nothing is read past the end of the file.
    void Need(int64_t bytes)
    {
        if (bytes > Left())
            Fail(kPastEnd, "the animation data runs past the end of the file");
    }
    // The next bytes as a value, unchecked.
    template <class T>
    T Take()
    {
        T value;
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    template <class T>
    T Get()
    {
        Need(sizeof(T));
        return Take<T>();
    }
    uint32_t Dword() { return Get<uint32_t>(); }
    int32_t Int() { return Get<int32_t>(); }
    uint16_t Word() { return Get<uint16_t>(); }
    uint8_t Byte() { return Get<uint8_t>(); }
    float Float()
    {
        const float value = Get<float>();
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
        string text(reinterpret_cast<const char*>(at_), n);
        at_ += n;
        return text;
    }
    // The next four bytes, looked at without reading them; 0 past the end.
    uint32_t Look() const
    {
        uint32_t value = 0;
        if (Left() >= 4)
            std::memcpy(&value, at_, sizeof value);
        return value;
    }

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

    // A new frame record, repeating the transforms of the record before.
    // Slots are made only in the first record, so every later one has the
    // same number of them.
    void Record(int32_t number)
    {
        // Records are searched by frame number: they must not go back.
        if (number < 0 || number > d_.lastFrame || (!d_.frames.empty() && number < d_.frames.back().frame))
            Fail(kFrame, "Invalid frame #");
        const size_t first = d_.transforms.size();
        if (!d_.frames.empty()) {
            const size_t slots = size_t(d_.slotCount);
            Hold(first + slots);
            d_.transforms.resize(first + slots);
            std::copy_n(d_.transforms.begin() + std::ptrdiff_t(first - slots), slots,
                        d_.transforms.begin() + std::ptrdiff_t(first));
        }
        d_.frames.push_back({number, int32_t(first), int32_t(d_.actions.size()), 0});
    }

    // Room for the transforms, refused before it is made when the file is
    // too small to describe them; the room never grows past that bound.
    void Hold(size_t transforms)
    {
        if (transforms > mostTransforms_)
            Fail(kHeld, "too many frame records for the size of the animation file");
        auto& held = d_.transforms;
        if (transforms > held.capacity())
            held.reserve(std::min(std::max(transforms, 2 * held.capacity()), mostTransforms_));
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
        if (size < 0 || size > Left())
            Fail(kPatchSize, "Invalid mesh data size");
        auto bytes = std::make_unique<uint8_t[]>(size_t(size));
        std::memcpy(bytes.get(), at_, size_t(size));
        at_ += size;
        Action(bone).patch = eMeshPatch{bytes.get(), uint32_t(size)};
        d_.patches.push_back(std::move(bytes));
        d_.hasMeshData = true;
    }

    // The bone's transform in the current record. A bone gets its slot in
    // the first record; one that first moves later has none (null), and its
    // values go nowhere.
    eTransform* Slot(int bone, bool mirror)
    {
        auto& record = d_.bones[size_t(bone)];
        if (record.slot < 0) {
            if (d_.frames.size() != 1)
                return nullptr;
            record.slot = d_.slotCount++;
            record.mirror = mirror;
            d_.transforms.emplace_back();
        }
        return &d_.transforms[size_t(d_.frames.back().firstTransform) + size_t(record.slot)];
    }

    // The rotations the record's matrices gave are made unit once the
    // record is read: apart from the writes that made them, whose values a
    // read right after would wait for.
    void Unify()
    {
        const size_t first = size_t(d_.frames.back().firstTransform);
        for (const uint8_t slot : unified_) {
            d_.transforms[first + slot].rotation.Normalize();
            queued_[slot] = false;
        }
        unified_.clear();
    }

    void Matrix(int bone)
    {
        // The 48 bytes at once, then each number checked.
        float rows[12];
        Need(sizeof rows);
        std::memcpy(rows, at_, sizeof rows);
        at_ += sizeof rows;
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
        eTransform* now = Slot(bone, mirror);
        if (!now)
            return;
        now->rotation.Set(axes);
        now->position = position;
        const int slot = d_.bones[size_t(bone)].slot;
        if (!queued_[size_t(slot)]) {
            queued_[size_t(slot)] = true;
            unified_.push_back(uint8_t(slot));
        }
    }

    void Frame1()
    {
        Record(Int());
        while (Look() == Id("BONE")) {
            at_ += 4;
            const int bone = Bone(Int());
            // The bone's items, as long as the next four bytes name one.
            for (;;) {
                const uint32_t item = Look();
                if (item == Id("MESH")) {
                    at_ += 4;
                    Patch(bone);
                } else if (item == Id("VISI")) {
                    at_ += 4;
                    Visibility(bone, Int() != 0);
                } else if (item == Id("MATR")) {
                    at_ += 4;
                    Matrix(bone);
                } else {
                    break;
                }
            }
        }
        Unify();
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
                if (eTransform* now = Slot(bone, (flags & 0x04) != 0)) {
                    if (flags & 0x01)
                        now->position = position;
                    if (flags & 0x02)
                        now->rotation = rotation;
                }
            if (flags & 0x18)
                Visibility(bone, (flags & 0x08) != 0);
            if (flags & 0x20)
                Patch(bone);
        }
    }

    const string& file_;
    eData& d_;
    std::unique_ptr<uint8_t[]> bytes_;
    // The slots of the record's matrices, each once.
    std::vector<uint8_t> unified_;
    std::array<bool, kMostBones> queued_{};
    const uint8_t* at_ = nullptr;
    const uint8_t* end_ = nullptr;
    size_t mostTransforms_ = 0;
    bool warned_ = false;
};

}  // namespace

void ReadAnm(xIo::eStream& stream, const string& file, eBinaryStateAnimation::eData& data)
{
    eReader(stream, file, data).Read();
}

}  // namespace xBone::xInternal

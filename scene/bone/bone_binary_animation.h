#pragma once
// Binary animations: the ".anm" files that state animations and blend poses
// take their frames from. A file names its bones by tag ("BMAP") and holds a
// sequence of frame records; each record gives the rotation and position of
// every animated bone (a bone a record does not mention keeps the values of
// the record before) and actions that show or hide a bone or patch the
// vertices of one of its poly views.
//
//     xBone::eBinaryStateAnimation* walk = nullptr;
//     xBone::eBinaryAnimations::Get("/units/knight/walk", walk);   // loaded once, shared
//     const auto& first = walk->Frames().front();
//     const xBone::eTransform& arm = walk->Transform(first, walk->Bones()[0].slot);
//     ReleaseReference(walk);
//
// Files are loaded once through the cache (bone_binary_animations.h); every
// holder owns one counted reference.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "geometry/quaternion.h"
#include "geometry/vec3.h"
#include "loombase/resource.h"
#include "loombase/tag.h"
#include "scene/scene_api.h"

namespace xIo {
class eStream;
}

namespace xBone {

// A bone's pose in one frame record: a unit quaternion (w, x, y, z) and a
// position.
struct eTransform {
    Quaternion rotation{1, 0, 0, 0};
    Vec3 position{0, 0, 0};
};

// The vertex changes of one action: a block of records owned by its
// animation (the format is the deferred updates', bone_deferred_updates.h).
struct eMeshPatch {
    const uint8_t* data = nullptr;
    uint32_t size = 0;

    explicit operator bool() const { return data != nullptr; }
};

// A binary animation: a shared resource read from a stream.
class SCENE_API eBinaryAnimation : public eResourceShared {
public:
    // Reads the file; errors name FileName().
    virtual void Load(xIo::eStream* stream) = 0;
    // The resource's structured-data load stays in reach beside it.
    using eResource::Load;

    // The name messages give the file by.
    const string& FileName() const { return fileName_; }
    void FileName(const string& name) { fileName_ = name; }

private:
    string fileName_ = "animation";
};

// The frames of a state animation.
class SCENE_API eBinaryStateAnimation : public eBinaryAnimation {
public:
    struct eFrameRecord {
        int32_t frame = 0;
        int32_t firstTransform = 0;
        int32_t firstAction = 0;
        int32_t actionCount = 0;
    };
    struct eBoneRecord {
        bool mirror = false;  // the bone's third axis is stored negated
        eTag tag;
        int32_t slot = -1;  // -1: the bone has no transforms
    };
    enum eVisibility : uint8_t { eHide = 0, eShow = 1, eUnchanged = 2 };
    struct eAction {
        uint8_t bone = 0;  // index of the bone record
        uint8_t visibility = eUnchanged;
        eMeshPatch patch;
        uint8_t lod = 0;
    };

    eBinaryStateAnimation();
    ~eBinaryStateAnimation() override;

    // Reads the ".anm" format. Any fault is an error naming the file; the
    // animation keeps what it held before (nothing, unless loaded already:
    // a second load is the error "Animation already loaded").
    void Load(xIo::eStream* stream) override;
    using eBinaryAnimation::Load;

    // The last valid frame number.
    int32_t LastFrame() const { return data_.lastFrame; }
    // Sorted by frame number; never empty once loaded.
    const std::vector<eFrameRecord>& Frames() const { return data_.frames; }
    // One per name of "BMAP", in file order.
    const std::vector<eBoneRecord>& Bones() const { return data_.bones; }
    // The level of detail that each bone record's name gave.
    const std::vector<uint8_t>& BoneLods() const { return data_.lods; }
    // The record tagged "placement"; {false, empty, -1} when none is.
    const eBoneRecord& Placement() const { return data_.placement; }
    const std::vector<eTransform>& Transforms() const { return data_.transforms; }
    const std::vector<eAction>& Actions() const { return data_.actions; }
    int32_t SlotCount() const { return data_.slotCount; }
    bool HasMeshData() const { return data_.hasMeshData; }
    // The "rotate" of a state animation was applied.
    bool Turned() const { return turned_; }
    void Turned(bool on) { turned_ = on; }

    // The transform of the slot in the record.
    const eTransform& Transform(const eFrameRecord& record, int slot) const
    {
        return data_.transforms[size_t(record.firstTransform) + size_t(slot)];
    }
    eTransform& Transform(const eFrameRecord& record, int slot)
    {
        return data_.transforms[size_t(record.firstTransform) + size_t(slot)];
    }

    // What a load fills, all at once when the file was read whole.
    struct eData {
        int32_t lastFrame = 0;
        std::vector<eFrameRecord> frames;
        std::vector<eBoneRecord> bones;
        std::vector<uint8_t> lods;
        eBoneRecord placement;
        std::vector<eTransform> transforms;
        std::vector<eAction> actions;
        int32_t slotCount = 0;
        bool hasMeshData = false;
        // The bytes of the mesh patches the actions point into.
        std::vector<std::unique_ptr<uint8_t[]>> patches;
    };

private:
    eData data_;
    bool turned_ = false;
};

}  // namespace xBone

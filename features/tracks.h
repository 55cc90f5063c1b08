#pragma once
// Track tracers: ground marks dropped behind a bone at a fixed spacing while
// a vehicle travels, and the texture of a track mesh scrolled with the
// distance each side has moved.
//
//     {track "left" {tracer {bone "trace_l"} {view "fx/track"} {step 0.5}}
//                   {texturescroller {bone "track_l"} {length 0.2}}}
//     tracks.Load(reader);                 // the "track" item
//     tracks.OnSkeletonChange(skeleton);   // resolves the bones
//     tracks.Trace(true);                  // each quant while travelling
//     tracks.Movement(left, right);        // scrolls the first two tracers
#include <memory>
#include <vector>

#include "features/features_api.h"
#include "geometry/vec3.h"
#include "io/name.h"
#include "loombase/resource.h"
#include "loombase/tag.h"

namespace xBone {
class eBone;
}
namespace xRender::xPolyMesh {
class ePolyMesh;
}
namespace xIo::xSdl {
class eReader;
}

namespace xEntity {

// One tracer: its marks, its scrolled mesh and its texture animator bone.
class FEATURES_API eTrack : public eResource {
public:
    eTrack() = default;
    // Takes the loaded data; the resolved bones and mesh are not copied.
    eTrack(const eTrack& other);
    eTrack& operator=(const eTrack&) = delete;
    ~eTrack() override;

    // The "tracer", "texturescroller" and "textureanimator" items; a step or
    // length of 0.00001 or less is a load error.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // The source's loaded data.
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;

    // Resolves the tracer, scroller and animator bones under root (null
    // clears them); without a tracer bone tracing stops.
    void OnSkeletonChange(xBone::eBone* root);
    // Starts, stops or follows the bone; answers the marks placed.
    int Trace(bool on);
    // Scrolls the texture by distance metres (with a scroller mesh only).
    void Scroll(float distance);

    eTag name;
    bool enabled = true;
    bool tracing = false;
    xIo::eResourceName view;
    eTag tracerBone;
    float step = 0.5f;
    xBone::eBone* tracerBonePtr = nullptr;
    Vec3 lastMark{0, 0, 0};
    eTag scrollerBone;
    float textureLength = 0.05f;
    float textureOffset = 0;
    xRender::xPolyMesh::ePolyMesh* scrollerMesh = nullptr;
    eTag animatorBone, animation;
    float animatorLength = 0.05f;
    xBone::eBone* animatorBonePtr = nullptr;

private:
    void CopyData(const eTrack& other);
    void DropMark() const;
};

// The tracers of one chassis.
class FEATURES_API eTracks {
public:
    eTracks() = default;
    eTracks(const eTracks&) = delete;
    eTracks& operator=(const eTracks&) = delete;
    virtual ~eTracks();

    // The "track" item: a name, then the tracer's block; a tracer of that
    // name already present loads the block again.
    void Load(xIo::xSdl::eReader& reader);
    // The "track_size" item: every tracer's step, then every length; a value
    // of 0.00001 or less is warned about and skipped.
    void Setup(xIo::xSdl::eReader& reader);
    // Appends the tracer (owned); the first one takes the set's FX name.
    void Push(std::unique_ptr<eTrack> track);
    // The first tracer of that name; null when none.
    eTrack* Find(const eTag& name) const;
    // Takes the other's enabled flag and FX name, and a copy of each tracer.
    void CopyFrom(const eTracks& other);
    // A change of the flag is handed to every tracer.
    void Enable(bool on);
    bool Enable() const { return enabled_; }
    // A change of the FX name is handed to every tracer as its view.
    void FX(const xIo::eResourceName& name);
    const xIo::eResourceName& FX() const { return fx_; }
    // Gives every tracer the set's enabled flag.
    virtual void OnEnable();
    // Gives every tracer the set's FX name as its view.
    virtual void OnFX();
    // Every tracer resolves its bones under root.
    void OnSkeletonChange(xBone::eBone* root);
    // Every tracer starts, stops or follows its bone; answers the marks placed.
    int Trace(bool on);
    // The first tracer scrolls by left, the second by right.
    void Movement(float left, float right);
    // Both sides by the same distance.
    void Movement(float distance) { Movement(distance, distance); }
    const std::vector<std::unique_ptr<eTrack>>& Tracks() const { return tracks_; }

private:
    std::vector<std::unique_ptr<eTrack>> tracks_;
    xIo::eResourceName fx_;
    bool enabled_ = true;
};

}  // namespace xEntity

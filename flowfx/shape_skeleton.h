#pragma once
// "shape.skeleton": a whole skeleton with its views drawn at each particle,
// the skeleton of a prototype entity or an empty one of the shape's own to
// which "add_view" adds views. One shared instance serves every particle,
// or one instance per particle (kept while it is painted frame to frame)
// where particles must differ.
//
//     {common {"shape.skeleton" "torch" {orientation billboard} {animation "burn"}}}
//     {common {"shape.skeleton" {add_view "flame" {link_to "tip"} {name "Fire"} {state start}}}}
#include <cstdint>
#include <memory>
#include <vector>

#include "flowfx/shape.h"
#include "loombase/tag.h"
#include "scene/entity/entity_raw_id.h"

class eSkeleton;

namespace xParticleFlow {

class FLOWFX_API eShapeSkeleton : public eShape {
public:
    enum eOrientationMode : int32_t { world, origin, billboard, speed };
    enum eInstancing : int32_t { shared, perParticle, rebuilt };
    struct eViewRecord {
        xEntity::xRaw::eId view;
        int32_t action = -1;
        eTag linkTo;
        eTag name;
    };

    ~eShapeSkeleton() override;
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "shape.skeleton"; }
    // An optional prototype id, then "orientation", "add_view" and
    // "animation"; a prototype id naming no entity skips the block.
    void Load(xIo::xSdl::eReader& reader) override;
    // Draws the particle's instance placed, coloured and posed by it.
    void Paint(eParticle& particle) override;

    // The instance serving the particle in this frame (the template in the
    // shared mode without instances).
    eSkeleton* InstanceOf(const eParticle& particle);
    // Switches to one instance per particle, rebuilt when it changes
    // particle, as acting on a particle's views needs.
    void Instancing(int32_t mode) { instancing_ = mode; }

    int32_t Instancing() const { return instancing_; }
    int32_t OrientationMode() const { return orientation_; }
    const eTag& Animation() const { return animation_; }
    const std::vector<eViewRecord>& ViewRecords() const { return views_; }
    size_t InstanceCount() const { return records_.size(); }
    eSkeleton* Template() const { return template_; }

private:
    struct eRecord {
        eSkeleton* instance = nullptr;
        const eParticle* particle = nullptr;
        int32_t used = INT32_MIN / 2;
    };
    eSkeleton* NewInstance() const;
    void AddViews(eSkeleton& instance) const;
    void LoadAnimation(xIo::xSdl::eReader& reader);

    std::vector<eRecord> records_;
    eSkeleton* template_ = nullptr;
    eTag animation_;
    int32_t orientation_ = world;
    bool ownsTemplate_ = false;
    int32_t instancing_ = shared;
    std::vector<eViewRecord> views_;
};

}  // namespace xParticleFlow

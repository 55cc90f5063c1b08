#pragma once
// What an entity's placement after a bone was made of, so that the next
// one can be left out while all of it holds: the bone and its world stamp,
// the live scene's ground revision (land, water, clippers), and what the
// placement left on the entity (its placement bit for bit, scale, player
// and the skeleton's stamp). A placement that would set again exactly what
// the entity has is not made: the entity is not told of it and its
// placement frame stays. The entity's clipper is looked up again only
// when the ground's revision or the entity's player moved on.
//
//     const uint32_t ground = xScene::GroundRevision();
//     if (kept.Holds(bone, owner, ground))
//         return;
//     const eKeptPlacement::eBefore before = eKeptPlacement::Before(ground, bone, owner);
//     owner->SetPlacementMatrix(placement, this);
//     kept.Keep(before, bone, owner, placement);
#include <cstdint>
#include <cstring>

#include "geometry/matrix34.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_clippers.h"

namespace Game::Animation::xInternal {

class eKeptPlacement {
public:
    // The stamps a placement is made under, taken before it.
    struct eBefore {
        uint32_t ground;
        uint32_t stamp;
        const eSkeleton* tree;
        uint32_t treeStamp;
    };
    static eBefore Before(uint32_t ground, const xBone::eBone* bone, const xEntity::eEntity* entity)
    {
        const eSkeleton* tree = entity->Skeleton();
        return {ground, bone->WorldStamp(), tree, tree ? tree->WorldStamp() : 0};
    }

    // Whether placing entity after bone now would set what it has already.
    bool Holds(const xBone::eBone* bone, const xEntity::eEntity* entity, uint32_t ground) const
    {
        if (ground_ == 0 || ground != ground_ || bone != bone_ || bone->WorldStamp() != stamp_)
            return false;
        const eSkeleton* tree = entity->Skeleton();
        if (tree != tree_ || (tree && tree->WorldStamp() != treeStamp_))
            return false;
        return entity->Player() == player_ && Same(entity->Scale(), scale_) &&
               Same(entity->Orientation(), placement_.Rotation()) && Same(entity->Position(), placement_.Position());
    }

    // Keeps what the placement was made of and what it alone leaves: the
    // stamps from before it, the skeleton's moved on once by its own
    // update, the placement set. Whatever the placement's notices changed
    // besides differs from that at the next look, and the placement is
    // made again.
    void Keep(const eBefore& before, const xBone::eBone* bone, const xEntity::eEntity* entity,
              const Matrix34& placement)
    {
        ground_ = before.ground;
        bone_ = bone;
        stamp_ = before.stamp;
        tree_ = before.tree;
        treeStamp_ = before.treeStamp + 1;
        player_ = entity->Player();
        scale_ = entity->Scale();
        placement_ = placement;
    }

    void Forget() { ground_ = 0; }

    // The entity's clipper (xScene::Clipper). The one found stays valid
    // while the revision does: the clipper manager, its items and its
    // choices all move the revision on when they change.
    const xScene::eClipper& Clipper(const xEntity::eEntity* entity, uint32_t ground)
    {
        if (ground == 0 || ground != clipperGround_ || entity->Player() != clipperPlayer_ || !clipper_) {
            clipper_ = &xScene::Clipper(entity);
            clipperGround_ = ground;
            clipperPlayer_ = entity->Player();
        }
        return *clipper_;
    }

private:
    template <class T>
    static bool Same(const T& a, const T& b)
    {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }

    uint32_t ground_ = 0;  // 0: nothing kept
    uint32_t stamp_ = 0;
    const xBone::eBone* bone_ = nullptr;
    const eSkeleton* tree_ = nullptr;
    uint32_t treeStamp_ = 0;
    xEntity::ePlayerId player_;
    float scale_ = 0.0f;
    Matrix34 placement_ = Matrix34::ID;
    const xScene::eClipper* clipper_ = nullptr;
    uint32_t clipperGround_ = 0;
    xEntity::ePlayerId clipperPlayer_;
};

}  // namespace Game::Animation::xInternal

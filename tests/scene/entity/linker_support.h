#pragma once
// What the link tests share: entities made on the heap (the scene destroys
// its entities, and a destroyed entity deletes itself), bones hung on their
// skeletons, and placements built from a turn and a position.
//
//     xTest::eEntities world;
//     eEntity* horse = world.Make(1);
//     xBone::eBone* saddle = xTest::AddBone(horse, "saddle", xTest::Place(0, {0, 0, 1.5f}));
#include <memory>
#include <vector>

#include "entity_support.h"
#include "geometry/matrix34.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_placer.h"
#include "tests/support/sdl_text.h"

namespace xTest {

// A placement turned by angle (radians) about the vertical, at position.
inline Matrix34 Place(float angle, const Vec3& position)
{
    Matrix34 m;
    m.Rotation().SetRotateZ(angle);
    m.Position() = position;
    return m;
}

// A new bone of that name under parent, with the base matrix.
inline xBone::eBone* AddBone(xBone::eBone* parent, const char* name, const Matrix34& base)
{
    auto* bone = new xBone::eBone;
    bone->Name(eTag(name));
    bone->MatrixBase(base);
    bone->LinkTo(parent);
    return bone;
}
inline xBone::eBone* AddBone(xEntity::eEntity* entity, const char* name, const Matrix34& base)
{
    return AddBone(entity->Skeleton(), name, base);
}

// The entity's placer, made with the block read and its bones made.
inline xEntity::xLinkage::ePlacer* LoadPlacer(xEntity::eEntity* carrier, const char* text)
{
    auto* placer = static_cast<xEntity::xLinkage::ePlacer*>(carrier->ExtenderCreate("placer"));
    eTextReader in(text);
    placer->Load(in.reader);
    placer->UpdateBones();
    return placer;
}

// Instances that are deleted at the end unless a test destroyed them first
// (Destroy, through Gone).
class eEntities {
public:
    eEntities() = default;
    eEntities(const eEntities&) = delete;
    eEntities& operator=(const eEntities&) = delete;
    ~eEntities() { Clear(); }
    // Destroys every entity still alive.
    void Clear()
    {
        for (eOpenEntity* e : alive_)
            e->Destroy();
        alive_.clear();
    }

    // An instance with a skeleton, free of the ground, at the placement.
    eOpenEntity* Make(unsigned short id, const Matrix34& at = Matrix34::ID)
    {
        auto* e = new eOpenEntity;
        e->Instance(id);
        e->ConstrainMode(xEntity::eEntity::eCM_None);
        e->SetPlacementMatrix(at, nullptr);
        alive_.push_back(e);
        return e;
    }
    // Takes an entity made elsewhere.
    eOpenEntity* Adopt(eOpenEntity* e)
    {
        alive_.push_back(e);
        return e;
    }
    // Destroys the entity now.
    void Destroy(xEntity::eEntity* e)
    {
        for (auto it = alive_.begin(); it != alive_.end(); ++it)
            if (*it == e) {
                alive_.erase(it);
                e->Destroy();
                return;
            }
    }

private:
    std::vector<eOpenEntity*> alive_;
};

}  // namespace xTest

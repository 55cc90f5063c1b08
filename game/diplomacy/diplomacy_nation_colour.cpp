// The kingdom's colour on an entity's "nati_" bones.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/color.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/internal/diplomacy_colour_word.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_placer.h"

namespace Game {
namespace {

constexpr const char* kNationMark = "nati_";

bool Marked(const string& name) { return name.find(kNationMark) != string::npos; }

// The bone's own Color call refreshes only on a real change.
void PaintMarked(xBone::eBone& bone, eRGBAColor color)
{
    if (Marked(bone.Name().str()))
        bone.Color(color);
    for (xBone::eBone* child : bone.Childs())
        PaintMarked(*child, color);
}

// The bones PaintMarked paints, in its order.
template <class Keep>
void CollectMarked(xBone::eBone& bone, const Keep& keep)
{
    if (Marked(bone.Name().str()))
        keep(&bone);
    for (xBone::eBone* child : bone.Childs())
        CollectMarked(*child, keep);
}

const Kingdom* FatherLandKingdom(const EntityNationality& nationality)
{
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    return nationality.IsHaveFatherLand() && kingdoms ? kingdoms->FindKingdom(nationality.FatherLand().tag) : nullptr;
}

}  // namespace

void PaintNationColour(xEntity::eEntity* entity, uint32_t color)
{
    xBone::eBone* root = entity ? entity->RootBone() : nullptr;
    if (!root)
        return;
    if (Marked(xEntity::Name(entity)))
        root->Color(Internal::ColourOfWord(color));
    else
        PaintMarked(*root, Internal::ColourOfWord(color));
}

void EntityNationality::FindMarked(xEntity::eEntity& owner)
{
    markedCount_ = 0;
    markedMore_.clear();
    markedOwner_ = &owner;
    markedTrees_ = eSkeleton::LastTreeSerial();
    const auto keep = [this](xBone::eBone* bone) {
        if (markedCount_ < kMarkedInPlace)
            markedInPlace_[markedCount_] = bone;
        else
            markedMore_.push_back(bone);
        ++markedCount_;
    };
    eSkeleton* tree = owner.Skeleton();
    if (!tree)
        return;
    if (Marked(owner.RawId().Text()))
        keep(tree);
    else
        CollectMarked(*tree, keep);
}

void EntityNationality::PaintOwner(xEntity::eEntity& owner, uint32_t color)
{
    const eRGBAColor colour = Internal::ColourOfWord(color);
    // While no tree anywhere changed, the bones found last time are the
    // owner's marked ones: neither its entity nor its tree is read.
    if (&owner != markedOwner_ || eSkeleton::LastTreeSerial() != markedTrees_)
        FindMarked(owner);
    for (size_t i = 0; i < markedCount_; ++i) {
        // Something that heard of a colour changed a tree: the bones found
        // before may be gone, so the look is painted as it is now.
        if (eSkeleton::LastTreeSerial() != markedTrees_) {
            if (eSkeleton* tree = owner.Skeleton()) {
                if (Marked(owner.RawId().Text()))
                    tree->Color(colour);
                else
                    PaintMarked(*tree, colour);
            }
            return;
        }
        MarkedAt(i)->Color(colour);
    }
}

bool EntityNationality::OwnerIsStructure(const xEntity::eEntity& owner)
{
    const uint64_t stamp = xEntity::eExtenders::ChangeStamp();
    if (stamp != structureStamp_) {
        structure_ = xEntity::IsStructure(&owner);
        structureStamp_ = stamp;
    }
    return structure_;
}

void EntityNationality::ApplyKingdomColour()
{
    if (const Kingdom* kingdom = FatherLandKingdom(*this))
        ApplyColour(kingdom->Color());
}

void EntityNationality::ApplyColour(uint32_t color)
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    if (!OwnerIsStructure(*owner)) {
        PaintOwner(*owner, color);
        return;
    }
    for (const auto& place : xEntity::Placer(owner)->Places())
        PaintNationColour(place.Occupant(), color);
}

void EntityNationality::ApplyKingdomColourTo(xEntity::eEntity* entity)
{
    if (const Kingdom* kingdom = FatherLandKingdom(*this))
        PaintNationColour(entity, kingdom->Color());
}

}  // namespace Game

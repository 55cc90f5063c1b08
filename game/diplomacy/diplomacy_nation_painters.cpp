// The list of the nationalities a kingdom's new colour reaches.
#include "game/diplomacy/internal/diplomacy_nation_painters.h"

#include <vector>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/internal/diplomacy_colour_word.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_extenders.h"

namespace Game::Internal {
namespace {

// A bone a kingdom's colour goes to; without one, the member is painted
// as it finds itself (a structure, whose placer's entities come and go).
struct PaintTarget {
    EntityNationality* member;
    xBone::eBone* bone;
};

// What one kingdom's colour reaches, and the stamps it was made at.
struct KingdomTargets {
    eTag kingdom;
    uint64_t revision = 0;
    uint64_t trees = 0;
    uint64_t extenders = 0;
    std::vector<PaintTarget> targets;

    bool Current(uint64_t now) const
    {
        return revision == now && trees == eSkeleton::LastTreeSerial() &&
               extenders == xEntity::eExtenders::ChangeStamp();
    }
};

// The registry of the run: the members in the order they joined; a member
// that left leaves an empty place until no walk runs and enough are empty.
struct NationPainters {
    std::vector<EntityNationality*> members;
    std::vector<NationPainterSlot*> slots;
    std::vector<KingdomTargets> kingdoms;
    // Moves on at every join, leave and change of a member's fatherland;
    // never 0, so that a list not made yet is never current.
    uint64_t revision = 1;
    size_t empty = 0;
    int walking = 0;

    KingdomTargets& Of(const eTag& kingdom)
    {
        for (KingdomTargets& targets : kingdoms)
            if (targets.kingdom == kingdom)
                return targets;
        kingdoms.emplace_back();
        kingdoms.back().kingdom = kingdom;
        return kingdoms.back();
    }

    void Compact()
    {
        if (walking > 0 || empty < 64 || empty * 2 < members.size())
            return;
        size_t kept = 0;
        for (size_t i = 0; i < members.size(); ++i) {
            if (!members[i])
                continue;
            members[kept] = members[i];
            slots[kept] = slots[i];
            slots[kept]->index = kept;
            ++kept;
        }
        members.resize(kept);
        slots.resize(kept);
        empty = 0;
    }
};

// Never destroyed: nationalities may go after the run's statics.
NationPainters& Painters()
{
    static NationPainters* painters = new NationPainters;
    return *painters;
}

}  // namespace

NationPainterSlot::~NationPainterSlot()
{
    if (!Joined())
        return;
    NationPainters& painters = Painters();
    painters.members[index] = nullptr;
    painters.slots[index] = nullptr;
    ++painters.empty;
    ++painters.revision;
    painters.Compact();
}

void JoinNationPainters(EntityNationality& nationality, NationPainterSlot& slot)
{
    if (slot.Joined())
        return;
    NationPainters& painters = Painters();
    slot.index = painters.members.size();
    painters.members.push_back(&nationality);
    painters.slots.push_back(&slot);
    ++painters.revision;
}

void NationPaintersChanged() { ++Painters().revision; }

void PaintKingdomColour(const eTag& kingdom, uint32_t color)
{
    NationPainters& painters = Painters();
    struct Walk {
        NationPainters& painters;
        explicit Walk(NationPainters& painters) : painters(painters) { ++painters.walking; }
        ~Walk()
        {
            --painters.walking;
            painters.Compact();
        }
    } walk(painters);
    const size_t count = painters.members.size();
    const auto paintAll = [&] {
        for (size_t i = 0; i < count && i < painters.members.size(); ++i) {
            EntityNationality* member = painters.members[i];
            if (member && member->hasFatherLand && member->FatherLand().tag == kingdom)
                member->ApplyColour(color);
        }
    };
    KingdomTargets* targets = &painters.Of(kingdom);
    const uint64_t revision = painters.revision;
    if (!targets->Current(revision)) {
        targets->targets.clear();
        for (size_t i = 0; i < count; ++i) {
            EntityNationality* member = painters.members[i];
            if (!member || !member->hasFatherLand || member->FatherLand().tag != kingdom)
                continue;
            xEntity::eEntity* owner = member->Owner();
            if (!owner)
                continue;
            if (member->OwnerIsStructure(*owner)) {
                targets->targets.push_back({member, nullptr});
                continue;
            }
            member->FindMarked(*owner);
            for (size_t m = 0; m < member->markedCount_; ++m)
                targets->targets.push_back({member, member->MarkedAt(m)});
        }
        targets->revision = revision;
        targets->trees = eSkeleton::LastTreeSerial();
        targets->extenders = xEntity::eExtenders::ChangeStamp();
    }
    const eRGBAColor colour = ColourOfWord(color);
    const size_t kingdomIndex = size_t(targets - painters.kingdoms.data());
    for (size_t i = 0; i < painters.kingdoms[kingdomIndex].targets.size(); ++i) {
        // Something that heard of a colour changed a tree, the extenders or
        // the members: what the list holds may be gone, so every member is
        // painted as it is now (what is of the colour already stays).
        KingdomTargets& current = painters.kingdoms[kingdomIndex];
        if (!current.Current(revision)) {
            paintAll();
            return;
        }
        const PaintTarget& target = current.targets[i];
        if (target.bone)
            target.bone->Color(colour);
        else
            target.member->ApplyColour(color);
    }
}

}  // namespace Game::Internal

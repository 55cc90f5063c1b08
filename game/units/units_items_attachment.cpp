// The items-attachment extender: entries, models and the stored form.
#include "game/units/units_items_attachment.h"

#include <algorithm>

#include "base/console.h"
#include "base/format.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "geometry/matrix34.h"
#include "loombase/randomizer.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene_state.h"

namespace Game {
namespace {

// Hangs item models on named bones of the owner, with one entry per point that owns its model.
// Attach finds or makes the entry, drops the old model, builds the new one from the prototype's
// bone tree and refreshes the unit's registration in its kingdom. When the owner is set,
// OnOwnerSet goes through the entries and draws a default for points that are still bare.
constexpr xDebug::eWhere kNoBone{"Units/ItemsAttachment", 156};
constexpr xConsole::eMode kData = 3;

// The model's frame: the second axis reversed, no offset.
Matrix34 ModelFrame()
{
    // Reversing a single axis makes this a mirroring, not a rotation: the determinant is -1.
    static const float numbers[12] = {1, 0, 0, 0, -1, 0, 0, 0, 1, 0, 0, 0};
    Matrix34 frame;
    std::copy(numbers, numbers + 12, frame.e);
    return frame;
}

xBone::eBone* PointBone(xEntity::eEntity* owner, const eTag& point)
{
    return owner && owner->Skeleton() ? owner->Skeleton()->Find(point) : nullptr;
}

}  // namespace

ItemsAttachment::~ItemsAttachment()
{
    for (Entry& entry : entries_)
        DropModel(entry);
}

int ItemsAttachment::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

// Adds an empty entry for an unknown point, so use HasPoint for a mere question. The reference
// points into a vector and may dangle once another point is added.
ItemsAttachment::Entry& ItemsAttachment::EntryOf(const eTag& point)
{
    for (Entry& entry : entries_)
        if (entry.point == point)
            return entry;
    entries_.push_back({point, nullptr, {}});
    return entries_.back();
}

bool ItemsAttachment::HasPoint(const eTag& point) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.point == point; });
}

void ItemsAttachment::DropModel(Entry& entry)
{
    if (!entry.model)
        return;
    // The model is taken off its parent bone before it is deleted, and the pointer is then cleared
    // so that a second drop does nothing.
    entry.model->Unlink();
    delete entry.model;
    entry.model = nullptr;
}

xBone::eBone* ItemsAttachment::MakeModel(const xEntity::xRaw::eId& raw, xBone::eBone* parent) const
{
    xBone::eBone* root = raw.Entity() ? xEntity::RootBoneOf(raw) : nullptr;
    if (!root) {
        xConsole::eWriter writer(kData);
        writer << "Can't attach nonexistent model " << raw.Text() << " to " << xEntity::Name(Owner()) << xConsole::endl;
        writer << "Possible variants: incorrect inventory of unit; nonhero unit with \"p_weapon\" or \"p_weapon_ext\" point"
               << xConsole::endl;
        return nullptr;
    }
    // The prototype's own bones stay untouched; the entry gets a separate instance that it can
    // delete.
    auto* model = static_cast<xBone::eBone*>(root->GetInstance(1));
    model->MatrixWorld(ModelFrame());
    model->LinkTo(parent);
    // Comes after the link, when the new bones already belong to the owner's tree.
    if (eSkeleton* skeleton = Owner()->Skeleton())
        skeleton->InitViews();
    return model;
}

void ItemsAttachment::Attach(const xEntity::xRaw::eId& raw, const eTag& point, bool force)
{
    Entry& entry = EntryOf(point);
    if (!force && entry.raw == raw)
        return;
    // The raw id is stored before the model is made and stays even if that fails. Repeating the
    // call with the same id then returns early, unless force is given.
    entry.raw = raw;
    DropModel(entry);
    xEntity::eEntity* owner = Owner();
    if (raw.Valid() && owner) {
        // Without the bone there is nowhere to hang the model: none is made.
        if (xBone::eBone* bone = PointBone(owner, point))
            entry.model = MakeModel(raw, bone);
        else
            ReportError(kNoBone, format("Entity %1% has no %2%") % xEntity::Name(owner) % point.str());
    }
    // Reached after a removal or a failed model too, not just after a new one, but skipped while
    // the scene is not ready.
    EntityNationality* nationality = Extender<EntityNationality>(owner);
    if (nationality && nationality->IsHaveFatherLand() && xScene::state.Ready())
        nationality->RegisterInKingdom();
}

void ItemsAttachment::AttachAndNotify(const xEntity::xRaw::eId& raw, const eTag& point, const eTag& first,
                                      const eTag& second, bool flag)
{
    Attach(raw, point, flag);
    // Sent even when Attach found the same raw id and changed nothing.
    if (Owner())
        NC_WeaponFX(first, second, flag).Send(Owner());
}

void ItemsAttachment::OnOwnerSet()
{
    xEntity::eEntity* owner = Owner();
    // A dead owner is given no defaults.
    if (!owner || IsDead(owner))
        return;
    for (Entry& entry : entries_) {
        const auto defaults = defaults_.find(entry.point);
        // The test for an empty list also protects the modulo below from a division by zero.
        if (entry.model || defaults == defaults_.end() || defaults->second.empty())
            continue;
        // A bone that carries a child already keeps it and gets no default;
        // the child is not ours to delete later.
        const xBone::eBone* bone = PointBone(owner, entry.point);
        if (bone && !bone->Childs().empty())
            continue;
        // Not the synced generator: the pick is the look of the unit only.
        const uint32_t x = xRnd::std.Next();
        // With three defaults, x = 7 picks index 7 % 3 = 1, the second. The point already has its
        // entry, so Attach adds none and the loop over entries_ stays valid.
        Attach(defaults->second[x % defaults->second.size()], entry.point, false);
    }
}

void ItemsAttachment::OnNotify(xEntity::eNotify& notify)
{
    // Handled here in full; the base class does not get this notification.
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET) {
        OnOwnerSet();
        return;
    }
    eExtender::OnNotify(notify);
    if (Notify<xEntity::NC_Rix>()) {
    }
}

}  // namespace Game

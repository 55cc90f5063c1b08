// The building constructor: the pattern, the conditions and the tint.
#include "game/buildings/buildings_constructor.h"

#include "app/scene_control.h"
#include "base/color.h"
#include "game/buildings/buildings_building.h"
#include "game/guikit/binding/guikit_loom_mouse.h"
#include "game/utility/utility_entity.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_opacity.h"
#include "scene/entity/entity_placer.h"

namespace Game {
namespace {

// Runs the placing of a new building from choice to release. SetPattern makes the copy, Quant
// moves it, asks the conditions and recolours it when the answer changes, and ReleasePattern
// deletes it and resets what belonged to it. Init has to fill the conditions first, since an empty
// list agrees to everything.
const Vec3 kPutAway(65536.0f, 65536.0f, 65536.0f);

eRGBAColor FromArgb(uint32_t argb)
{
    // The packed value has alpha in its top byte, while the colour is given red first and alpha
    // last: 0xFFFF0000 becomes (255, 0, 0, 255).
    return eRGBAColor(uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24));
}

void TintEntity(const void* owner, xEntity::eEntity* entity, const eRGBAColor& colour)
{
    *xEntity::xOpacity::Get(owner, entity) = BuildingConstructor::kPatternOpacity;
    if (xBone::eBone* root = entity->RootBone())
        root->Color(colour);
}

}  // namespace

BuildingConstructor::BuildingConstructor() { conditions_.reserve(8); }

BuildingConstructor::~BuildingConstructor() { ReleasePattern(); }

void BuildingConstructor::Init()
{
    conditions_.clear();
    // Records without a creator and creators that return null are skipped, so CheckConditions can
    // call each entry without a null test. Records appended later are not picked up until Init
    // runs again.
    for (const BuildingConditionRecord* record = BuildingConditions(); record; record = record->next)
        if (BuildingCondition* condition = record->create ? record->create() : nullptr)
            conditions_.emplace_back(condition);
    SetHandler(kControlState, true);
}

void BuildingConstructor::Destroy()
{
    ReleasePattern();
    conditions_.clear();
    SetHandler(kControlState, false);
}

void BuildingConstructor::HandleEvent(eEvent& event)
{
    if (event != kControlState)
        return;
    const auto* state = dynamic_cast<const ControlStateEvent*>(event.Data());
    if (state && state->kind == 3)
        ReleasePattern();
}

void BuildingConstructor::SetPattern(const xEntity::xRaw::eId& raw, const TreasureKeeper& cost,
                                     const KingdomDescriptor& kingdom)
{
    // This resets the stored raw, cost and kingdom, so the arguments must not be references
    // obtained from this object's own PatternRaw(), Cost() or Kingdom().
    ReleasePattern();
    patternRaw_ = raw;
    pattern_ = Building::CreateBuildArea(raw);
    if (!pattern_)
        return;
    // A new copy has no tint yet, so Quant must colour it even when the answer equals
    // lastShownMet_.
    tintDirty_ = true;
    kingdom_ = kingdom;
    cost_ = cost;
}

void BuildingConstructor::ReleasePattern()
{
    // All work on the copy comes before DeleteBuildArea, which ends its life at once. Clearing the
    // pointer afterwards makes a second release skip this block.
    if (pattern_) {
        xEntity::xOpacity::Release(this, pattern_);
        pattern_->SetPlacement(&kPutAway, nullptr);
        DeleteBuildArea(pattern_);
    }
    patternRaw_.clear();
    pattern_ = nullptr;
    conditionsMet_ = false;
    cost_ = TreasureKeeper();
    kingdom_ = KingdomDescriptor();
}

bool BuildingConstructor::CheckConditions(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom,
                                          uint32_t flags) const
{
    for (const auto& condition : conditions_)
        if (!condition->Check(entity, kingdom, flags))
            return false;
    return true;
}

void BuildingConstructor::Quant()
{
    if (!pattern_)
        return;
    conditionsMet_ = true;
    const Vec3 at = GetCursorWorldPosition();
    // The copy has to be moved before the check, because the conditions read the place from the
    // entity itself.
    pattern_->SetPlacement(&at, nullptr);
    conditionsMet_ = CheckConditions(pattern_, kingdom_, 0);
    if (conditionsMet_ == lastShownMet_ && !tintDirty_)
        return;
    tintDirty_ = false;
    Tint();
    lastShownMet_ = conditionsMet_;
}

void BuildingConstructor::Tint() const
{
    const eRGBAColor colour = FromArgb(conditionsMet_ ? kPlaceable : kRefused);
    xEntity::xLinkage::ePlacer* placer = GetPlacer(pattern_);
    if (!placer) {
        TintEntity(this, pattern_, colour);
        return;
    }
    // With a placer, the occupants of its places are coloured instead of the pattern entity, and
    // empty places are passed over.
    for (const xEntity::xLinkage::ePlace& place : placer->Places())
        if (xEntity::eEntity* part = place.Occupant())
            TintEntity(this, part, colour);
}

void DeleteBuildArea(xEntity::eEntity* entity)
{
    if (entity)
        Utility::DeleteEntityNow(entity);
}

Vec3 GetCursorWorldPosition() { return xSceneControl::ScreenToWorld(GUI_LOOM_Mouse::Instance().GetEnginePosition()); }

xEntity::xLinkage::ePlacer* GetPlacer(const xEntity::eEntity* entity)
{
    return entity ? dynamic_cast<xEntity::xLinkage::ePlacer*>(entity->ExtenderFind(xEntity::xLinkage::ePlacer::FastId()))
                  : nullptr;
}

}  // namespace Game

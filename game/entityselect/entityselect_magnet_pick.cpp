// The magnet pick: rejection, ordering and the mouse locks.
#include "game/entityselect/entityselect_magnet_pick.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "app/scene_control.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_sewers.h"
#include "game/death/death_death.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/gui/gui_main_game_window.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "render/context/camera.h"
#include "render/draw/line.h"

namespace Game {
namespace {

// The death phase of a unit that lies as a corpse for good.
constexpr int kLastPhase = 7;

bool Fogged(const xEntity::eEntity* entity, const MagnetContext& context)
{
    return FogOfWar::IsFogged(context.kingdom, entity->Position());
}

// Whether the flag's screen rectangle misses the cursor (left and top
// inclusive); the rectangle is outlined while the display is on.
bool FlagMissed(const Flags::FlagView& view, const MagnetContext& context)
{
    if (!MagnetSelection::FlagCheck)
        return false;
    const eRect r = view.GetScreenRect();
    if (Flags::FlagView::showSelection) {
        const xRender::xLine::eLiner liner(xRender::L_DIALOG, true);
        xRender::DrawRect(r, xColors::CYAN, liner);
    }
    const ePoint2Generic<int>& p = context.cursor;
    // Right and bottom are exclusive: with left 10 and right 20 the cursor hits at x 10 to 19 and
    // misses at 20.
    return !(p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom);
}

// The classes are tested in a fixed order and the first that fits decides alone. True means the
// candidate is dropped. Chests are kept without a fog test, and what fits no class must be a flag.
bool EntityRejected(const xEntity::eEntity* entity, const MagnetContext& context)
{
    if (!entity)
        return true;
    if (EntityClasses::IsUnit(entity)) {
        if (!IsAlive(entity)) {
            const UnitDeath* death = Extender<UnitDeath>(entity);
            // A dead unit without a death extender, or one that has reached phase 7, is kept at
            // once, with no test for fog or for standing in a building. A unit in an earlier death
            // phase goes on to the same tests as a living one.
            if (!death || death->Phase() == kLastPhase)
                return false;
        }
        const Unit* unit = Extender<Unit>(entity);
        if (unit && unit->InBuilding())
            return true;
        return Fogged(entity, context);
    }
    // Asked before the building test, so that a sewer which is also a building is judged by fog
    // alone and not dropped for being dead.
    if (Extender<Sewers>(entity))
        return Fogged(entity, context);
    if (EntityClasses::IsBuilding(entity))
        return !IsAlive(entity) || Fogged(entity, context);
    if (EntityClasses::IsChest(entity))
        return false;
    const Flags::FlagView* view = Flags::FlagView::Find(entity);
    // A flag counts only when it holds an entry for the current player's kingdom; flags of others
    // alone are dropped before the screen rectangle is looked at.
    if (!view || !context.kingdom || !view->HasFlag(context.kingdom->Descriptor()))
        return true;
    return FlagMissed(*view, context);
}

bool ZoneRejected(const xHelper::eZone* zone)
{
    if (!zone)
        return true;
    // A zone is dropped once a building's position lies strictly within its radius: with radius 5,
    // a building 3 away drops it and one exactly 5 away does not. A zone that is no circle has
    // radius 0, and no distance is below that, so buildings never drop it.
    const Vec3 centre = ZoneCentre(zone);
    const float radius = ZoneRadius(zone);
    BuildingObserver* observer = BuildingObserver::SE_Find();
    if (!observer)
        return false;
    for (const xEntity::eEntity* building : observer->Buildings())
        if (building && (building->Position() - centre).Norm() < radius)
            return true;
    return false;
}

// The signed distance from the near plane, rounded to thousandths (halves
// away from zero).
float Depth(const xEntity::eEntity* entity)
{
    const auto& plane = xRender::cameraPerspective->Frustum().planes[xGeometry::eFrustum::eNear];
    // For example 12.3456 becomes 12346 / 1000, about 12.346. Entities that differ by less than
    // the rounding step can thus tie, and a tie keeps the list order.
    return std::round(plane.Distance(entity->Position()) * 1000.0f) / 1000.0f;
}

}  // namespace

bool MagnetSelection::FlagCheck = true;
float MagnetSelection::cursorArea = 75.0f;
float MagnetSelection::unitArea = 4.0f;
float MagnetSelection::chestArea = 2.0f;
float MagnetSelection::buildAreaCoeff = 1.0f;
bool MagnetSelection::debugInfo = false;

int MagnetCursorArea()
{
    // The value comes from the console: one past the int range, or NaN,
    // must not reach the conversion.
    const float area = MagnetSelection::cursorArea;
    // The comparison is negated so that NaN, for which each comparison is false, enters this
    // branch too; it then fails area < 0 and gives 0. The limit 2147483520 is the largest float
    // below 2^31, so what passes both tests fits an int.
    if (!(area > -2147483520.0f))
        return area < 0 ? std::numeric_limits<int>::min() : 0;
    if (!(area < 2147483520.0f))
        return std::numeric_limits<int>::max();
    return int(area);
}

bool IsRejected(const SelectCandidate& candidate, const MagnetContext& context)
{
    if (candidate.type.kind == EntitySelectType::kZone)
        return ZoneRejected(candidate.zone);
    return EntityRejected(candidate.entity.Get(), context);
}

// MagnetPick does not call this but repeats the same order on stored keys, so a change to one must
// be made in both. Two candidates of one kind compare as equal when either has no entity.
bool ComesBefore(const SelectCandidate& a, const SelectCandidate& b)
{
    const xEntity::eEntity* ea = a.entity.Get();
    const xEntity::eEntity* eb = b.entity.Get();
    if (a.type.kind != b.type.kind || !ea || !eb)
        return a.type.kind < b.type.kind;
    return std::fabs(Depth(ea)) < std::fabs(Depth(eb));
}

SelectCandidate* MagnetPick(std::vector<SelectCandidate>& candidates, const ePoint2Generic<int>& cursor,
                            const xEntity::eEntity*)
{
    if (candidates.empty())
        return nullptr;
    MagnetContext context;
    context.kingdom = GetCurrentKingdom();
    // With no kingdom to judge by, the list is emptied as well, so a caller that reads it
    // afterwards finds no unfiltered candidates.
    if (!context.kingdom) {
        candidates.clear();
        return nullptr;
    }
    context.world = xSceneControl::ScreenToWorld(cursor);
    context.cursor = cursor;
    // Rejection runs before the keys are made, so depths are worked out just for the candidates
    // that stay.
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&context](const SelectCandidate& c) -> bool { return IsRejected(c, context); }),
                     candidates.end());
    // Each candidate's key once, then a stable sort of the keys: equal
    // candidates keep their order from frame to frame.
    struct Key {
        uint32_t kind;
        bool entity;
        float depth;
        size_t index;
    };
    std::vector<Key> keys;
    keys.reserve(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        const xEntity::eEntity* e = candidates[i].entity.Get();
        // The depth of 0 for a candidate without an entity is a filler: the sort reads depths only
        // when both keys have an entity.
        keys.push_back({candidates[i].type.kind, e != nullptr, e ? std::fabs(Depth(e)) : 0.0f, i});
    }
    // The kind outranks the depth: a unit (kind 2) at depth 9 comes before a building (kind 4) at
    // depth 1, and a flag (kind 1) before both.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) -> bool {
        if (a.kind != b.kind || !a.entity || !b.entity)
            return a.kind < b.kind;
        return a.depth < b.depth;
    });
    // The keys hold indices into the old list, so the candidates are moved into a second one and
    // swapped in at the end. Reordering in place would make the remaining indices point at the
    // wrong entries.
    std::vector<SelectCandidate> sorted;
    sorted.reserve(candidates.size());
    for (const Key& key : keys)
        sorted.push_back(std::move(candidates[key.index]));
    candidates.swap(sorted);
    // Each lock is a predicate that answers true for a candidate it lets through, so what remains
    // has passed them all. Erasing keeps the order, and without a window nothing is filtered.
    if (const Ui::MainGameWindow* window = Ui::MainGameWindow::Get())
        for (const Ui::MainGameWindow::MouseLock& lock : window->MouseLocks())
            candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                            [&lock](const SelectCandidate& c) -> bool { return !lock(c); }),
                             candidates.end());
    // The pointer leads into the caller's vector and holds only until that vector is changed or
    // destroyed.
    return candidates.empty() ? nullptr : &candidates.front();
}

}  // namespace Game

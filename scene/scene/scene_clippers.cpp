// The clippers extender and the free questions about the world's bounds.
#include "scene/scene/scene_clippers.h"

#include <algorithm>
#include <iterator>

#include "io/sdl_reader.h"
#include "io/sdl_token.h"
#include "io/sdl_writer.h"
#include "render/effect/haze.h"
#include "rix/context.h"
#include "rix/menu.h"
#include "rix/request.h"
#include "rix/service.h"
#include "scene/entity/entity.h"
#include "scene/land/land_queries.h"
#include "scene/scene/internal/scene_settings.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_players.h"

namespace xScene {
namespace {

// Item_Info recognises the constructor's item by this name, not by its position.
constexpr const char* kAuto = "[auto]";

// The common clipper when there is no scene.
const eClipper& Empty()
{
    // Made on the first call and kept, so the returned reference stays valid; its four rectangles
    // are all zero.
    static const eClipper empty;
    return empty;
}

}  // namespace

// The order matters: Item_New may copy common_, so that is set first, and the item must be in the
// list before Set, which falls back on First(). Size 10 gives the item bounds of -5 to 5.
eClipperManager::eClipperManager()
{
    common_.Init(Vec2(0, 0));
    auto* first = static_cast<eClipperItem*>(Item_New(kAuto));
    first->clipper.Init(Vec2(10, 10));
    Items().push_back(first);
    Set(eTag(), ePlayerId());
    SetHandler(EVENT_USER_CHANGED);
}

eClipperManager::~eClipperManager() = default;

// Takes part in all places, though StoreTo and LoadFrom act for the map and the mission alone.
eExtenderStorePlace eClipperManager::StorePlace() const { return ESP_All; }

xRix::eServer* eClipperManager::RIX_Server()
{
    // Whoever reaches the items this way may change them.
    GroundChanged();
    return static_cast<xRix::eGenericVector*>(this);
}

// Needs a non-empty list; the constructor puts the first item there.
eClipperItem* eClipperManager::First() const { return static_cast<eClipperItem*>(Item(0)); }

// No player, or a number past the slots, gets the common clipper. Otherwise the reference points
// into the player's item and lasts no longer than that item.
const eClipper& eClipperManager::Get(ePlayerId player) const
{
    if (player.IsNone() || player.Get() >= kPlayers)
        return common_;
    return slots_[player.Get()]->clipper;
}

const eClipper& eClipperManager::Get(const xEntity::eEntity* entity) const
{
    return entity ? Get(entity->Player()) : common_;
}

void eClipperManager::Set(const eTag& name, ePlayerId player)
{
    GroundChanged();
    // An unknown name leaves the first item chosen; among items of the same name the earliest
    // wins.
    eClipperItem* chosen = First();
    for (size_t i = 0; i < Items().size(); ++i) {
        auto* item = static_cast<eClipperItem*>(Item(int(i)));
        if (item->name == name) {
            chosen = item;
            break;
        }
    }
    // No player means all of them; a number past the slots changes no slot.
    if (player.IsNone())
        slots_.fill(chosen);
    else if (player.Get() < kPlayers)
        slots_[player.Get()] = chosen;
    UpdateUserHaze();
}

// Makes the common clipper the smallest that covers every item, bound by bound: x ranges of -5 to
// 5 and -256 to 100 give -256 to 100. It is a copy, so a changed item shows in it only after this
// has run.
void eClipperManager::Update()
{
    GroundChanged();
    // Starts from the first item, not from zero rectangles, which would pull the origin into the
    // union.
    common_ = First()->clipper;
    for (size_t i = 1; i < Items().size(); ++i) {
        const eClipper& other = static_cast<eClipperItem*>(Item(int(i)))->clipper;
        for (int b = 0; b < eClipper::kBounds; ++b) {
            Vec4& into = common_.Rect(eClipper::eBoundId(b));
            const Vec4& from = other.Rect(eClipper::eBoundId(b));
            into = Vec4(std::min(into.x, from.x), std::min(into.y, from.y), std::max(into.z, from.z),
                        std::max(into.w, from.w));
        }
    }
    UpdateUserHaze();
}

void eClipperManager::UpdateUserHaze() const { Get(xScene::User()).UpdateHaze(); }

void eClipperManager::HandleEvent(eEvent& event)
{
    if (static_cast<uint32_t>(event) == EVENT_USER_CHANGED)
        UpdateUserHaze();
}

void eClipperManager::StoreTo(xIo::xSdl::eWriter& writer, eExtenderStorePlace place) const
{
    // The map bit is tested first, so a mask with both bits writes the items and no mission
    // choice.
    if (place & ESP_Map) {
        xRix::xService::Store(static_cast<const xRix::eGenericVector*>(this), writer);
        return;
    }
    if (!(place & ESP_Mission))
        return;
    // The mission names a clipper only when every player uses one item and
    // that item is not the first.
    const eClipperItem* shared = slots_[0];
    // Players on different items cannot be put in one name, so nothing is written for them.
    for (const eClipperItem* slot : slots_)
        if (slot != shared)
            return;
    if (shared != First())
        writer << string(shared->name) << xIo::xSdl::endl;
}

void eClipperManager::LoadFrom(xIo::xSdl::eReader& reader, eExtenderStorePlace place)
{
    GroundChanged();
    if (place & ESP_Map) {
        xRix::xService::Load(static_cast<xRix::eGenericVector*>(this), reader);
        Update();
        // A map load puts every player on the first item; a mission read afterwards may choose
        // another by name.
        slots_.fill(First());
        UpdateUserHaze();
        return;
    }
    if (!(place & ESP_Mission))
        return;
    // The name is optional, as StoreTo leaves it out for the first item; without one the players
    // keep the item they have.
    if (reader.Test(xIo::xSdl::lexString)) {
        string name;
        reader >> name;
        Set(eTag(name), ePlayerId());
    }
}

void eClipperManager::Item_Info(const xRix::eServer* item, xRix::eVectorItemInfo& info) const
{
    // The base goes first, so that the flags cleared below are not set again by it.
    xRix::eNamedVector<eClipperItem>::Item_Info(item, info);
    if (static_cast<const eClipperItem*>(item)->name == eTag(kAuto))
        info.flags &= ~uint32_t(4 | 8 | 16 | 32);
}

void eClipperManager::Item_GetName(string& name, const xRix::eServer* item) const
{
    name = static_cast<const eClipperItem*>(item)->name;
}

// Accepts any name, even one in use; Set then finds the earlier item of the two.
bool eClipperManager::Item_Name(xRix::eServer* item, const string& name) const
{
    GroundChanged();
    static_cast<eClipperItem*>(item)->name = eTag(name);
    return true;
}

xRix::eServer* eClipperManager::Item_New(const string& name)
{
    GroundChanged();
    auto* item = new eClipperItem;
    item->name = eTag(name);
    // A store-or-load request reads the rectangles next.
    const xRix::eContext* context = xRix::eContext::current;
    // The context and its request may both be null, which counts as not loading; the new item then
    // starts with the common bounds instead of zero ones.
    const bool loading = context && context->request &&
                         (context->request->Kind() == xRix::xRequest::eKindLoadOne ||
                          context->request->Kind() == xRix::xRequest::eKindValueSet);
    if (!loading)
        item->clipper = common_;
    return item;
}

void eClipperManager::Item_OnMenu(xRix::eServer* item)
{
    if (!xRix::xMenu::Path().Empty())
        return;
    // Kind 1 adds the menu entries, kind 2 carries out the one picked.
    switch (xRix::eContext::TakeRequestKind()) {
    case 1:
        xRix::xMenu::AddItem("Set camera by world", "");
        xRix::xMenu::AddItem("Set pather by world", "");
        xRix::xMenu::AddItem("Set haze by world", "");
        break;
    case 2: {
        // Must keep the order of the AddItem calls above, since the command index selects from it:
        // index 1 is the pather. Any index outside the array is ignored.
        const eClipper::eBoundId targets[] = {eClipper::BOUND_CAMERA, eClipper::BOUND_PATHER, eClipper::BOUND_HAZE};
        const int index = xRix::xMenu::CommandIndex();
        if (index < 0 || index >= int(std::size(targets)))
            break;
        eClipper& clipper = static_cast<eClipperItem*>(item)->clipper;
        clipper.Rect(targets[index]) = clipper.Rect(eClipper::BOUND_WORLD);
        // The common clipper is built from the items' rectangles, so it has to be formed again
        // after the copy.
        Update();
        xRix::xMenu::SetRefresh();
        break;
    }
    default:
        break;
    }
}

const char* eClipperManager::CopyPasteSignature() const { return "scene_clipper"; }

const eClipper& Clipper(const xEntity::eEntity* entity)
{
    const eClipperManager* manager = eClipperManager::Get();
    return manager ? manager->Get(entity) : Empty();
}

const eClipper& ClipperUser()
{
    const eClipperManager* manager = eClipperManager::Get();
    return manager ? manager->Get(xScene::User()) : Empty();
}

const eClipper& ClipperCommon()
{
    const eClipperManager* manager = eClipperManager::Get();
    return manager ? manager->GetCommon() : Empty();
}

// With a haze rectangle of -256 to 256 and a boundary distance of 64, the point (-240, 0) lies 16
// inside the edge and gets 16 / 64 = 0.25. At (-240, -224) both axes count: 0.25 * 0.5 = 0.125. On
// or beyond an edge it is 0, and height plays no part.
float WorldBoundOpacity(const Vec3& point)
{
    if (!xRender::haze.Enable() || !xRender::haze.EnableBoundary())
        return 1;
    const Vec4& haze = ClipperUser().Rect(eClipper::BOUND_HAZE);
    const float d = xInternal::hazeBoundaryDistance;
    const float dx = std::max(0.0f, std::min(point.x - haze.x, haze.z - point.x));
    const float dy = std::max(0.0f, std::min(point.y - haze.y, haze.w - point.y));
    // With a distance of 0 the test fails for every dx, so nothing is divided by zero.
    const float fx = dx < d ? dx / d : 1;
    const float fy = dy < d ? dy / d : 1;
    return std::min(1.0f, std::max(0.0f, fx * fy));
}

bool TouchesWorldBound(const xGeometry::eBox3& box) { return TouchesWorldBound(box, ClipperUser()); }

// True once the box reaches into the fading strip or past it on any side: with the haze edge at
// 256 and a distance of 64, a max x of 193 touches and 192 does not. Height is ignored, and so is
// whether the haze is switched on, unlike in WorldBoundOpacity.
bool TouchesWorldBound(const xGeometry::eBox3& box, const eClipper& clipper)
{
    const Vec4& haze = clipper.Rect(eClipper::BOUND_HAZE);
    const float d = xInternal::hazeBoundaryDistance;
    return box.min.x < haze.x + d || box.min.y < haze.y + d || box.max.x > haze.z - d || box.max.y > haze.w - d;
}

}  // namespace xScene

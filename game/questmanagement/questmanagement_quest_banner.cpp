// Quest banners over entities.
#include "game/questmanagement/questmanagement_quest_banner.h"

#include <algorithm>

#include "base/console.h"
#include "base/debug.h"
#include "loombase/tag.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene.h"

namespace Game {
namespace {

// Keeps a marker entity above each marked entity. Entities, head heights and markers share one
// index, and a hidden banner has an empty marker list. Adding, removing, showing and changing the
// model edit these lists, while Update moves the markers and closes the gaps left by entities that
// are gone, which show up as null entries.
constexpr xDebug::eWhere kBannerWhere{"QuestBanner", 0};
// The place marked to drop.
constexpr float kDrop = -1.0f;

Vec3 Above(const xEntity::eEntity* entity, float height)
{
    if (!entity)
        return Vec3(0, 0, 0);
    const Vec3& at = entity->Position();
    return Vec3(at.x, at.y, at.z + height);
}

}  // namespace

QuestBanner::~QuestBanner() = default;
void QuestBanner::SetFx(const xEntity::xRaw::eId&) {}
void QuestBanner::SetVisible(bool) {}

EntityQuestBanner::EntityQuestBanner()
{
    // Room for 16 places up front; the lists can still grow beyond that.
    heights_.reserve(16);
    markers_.entities.reserve(16);
}

float EntityQuestBanner::HeadHeight(const xEntity::eEntity* entity)
{
    if (!entity || !entity->Skeleton())
        return 0.0f;
    static const eTag head("head_fx_point");
    // A kind without the bone carries its marker at its feet.
    const xBone::eBone* bone = entity->Skeleton()->Find(head);
    return bone ? bone->Position().z : 0.0f;
}

xEntity::eEntity* EntityQuestBanner::SpawnMarker(size_t place, const char* failure) const
{
    // The entity and its height must already be stored at this place, as both are read here.
    xEntity::eEntity* marker = xEntity::eSpawn(fx).Position(Above(entities_.entities[place], heights_[place]))
                                   .Manager(xScene::MT_GAME)
                                   .DoSpawn();
    if (!marker)
        xConsole::eWriter(3) << failure << fx.Text() << xConsole::endl;
    return marker;
}

void EntityQuestBanner::MakeName()
{
    name_.clear();
    // Ids 12 and 7 give "12 7 ", with the trailing space.
    for (const xEntity::eEntity* entity : entities_.entities)
        if (entity)
            name_ += std::to_string(unsigned(entity->Id())) + " ";
}

void EntityQuestBanner::AddEntity(xEntity::eEntity* entity)
{
    xDebug::Warning(0, kBannerWhere, "Adding quest banner deprecated!!!");
    std::vector<xEntity::eEntity*>& list = entities_.entities;
    if (!entity || std::find(list.begin(), list.end(), entity) != list.end())
        return;
    list.push_back(entity);
    // The height is measured once, on adding; Update reuses the stored value.
    heights_.push_back(HeadHeight(entity));
    MakeName();
    // A hidden banner only notes the entity. Its marker is made when SetVisible(true) runs.
    if (!visible)
        return;
    xEntity::eEntity* marker =
        SpawnMarker(list.size() - 1, "Entity quest banner error. Can't create fx to quest banner. FX name - ");
    if (!marker)
        return;
    marker->Visible(visible);
    if (xScene::eScene::the)
        xScene::eScene::the->UpdateEntitiesVisibility();
    markers_.entities.push_back(marker);
}

void EntityQuestBanner::RemoveEntity(xEntity::eEntity* entity)
{
    std::vector<xEntity::eEntity*>& list = entities_.entities;
    const auto it = std::find(list.begin(), list.end(), entity);
    if (!entity || it == list.end())
        return;
    const size_t place = size_t(it - list.begin());
    // The marker list is empty while the banner is hidden, so the place may lie beyond its end.
    if (place < markers_.entities.size()) {
        if (xEntity::eEntity* marker = markers_.entities[place])
            xEntity::Delete(marker, xEntity::DM_PLAIN);
        markers_.entities.erase(markers_.entities.begin() + std::ptrdiff_t(place));
    }
    list.erase(it);
    heights_.erase(heights_.begin() + std::ptrdiff_t(place));
    MakeName();
}

void EntityQuestBanner::DeleteMarkers()
{
    for (xEntity::eEntity*& marker : markers_.entities)
        if (marker) {
            // The slot is emptied before the deletion, so nothing that runs during Delete finds
            // the dying marker in the list.
            xEntity::eEntity* gone = marker;
            marker = nullptr;
            xEntity::Delete(gone, xEntity::DM_PLAIN);
        }
    markers_.entities.clear();
}

void EntityQuestBanner::Clear()
{
    // The model and the visible flag are kept. With the lists empty, the next Update turns the
    // flag off.
    DeleteMarkers();
    entities_.entities.clear();
    heights_.clear();
    name_.clear();
}

void EntityQuestBanner::SetVisible(bool show)
{
    if (show == visible)
        return;
    if (show) {
        // One null slot per entity keeps the indexes aligned even where no marker gets made.
        markers_.entities.assign(entities_.entities.size(), nullptr);
        for (size_t k = 0; k < entities_.entities.size(); ++k) {
            xEntity::eEntity* marker = SpawnMarker(k, "Can't spawn quest banner FX! FX name: ");
            // The first failure ends the spawning. The remaining slots stay null, which Update and
            // DeleteMarkers skip.
            if (!marker)
                break;
            markers_.entities[k] = marker;
        }
    } else {
        DeleteMarkers();
    }
    visible = show;
}

void EntityQuestBanner::SetFx(const xEntity::xRaw::eId& model)
{
    if (model.Text() == fx.Text())
        return;
    // Set before the loop because SpawnMarker reads fx. On a hidden banner the loop has nothing to
    // do, and the new model serves the next showing.
    fx = model;
    for (size_t k = 0; k < markers_.entities.size(); ++k) {
        xEntity::eEntity* old = markers_.entities[k];
        if (!old)
            continue;
        markers_.entities[k] = nullptr;
        xEntity::Delete(old, xEntity::DM_PLAIN);
        markers_.entities[k] = SpawnMarker(k, "Can't spawn quest banner FX! FX name: ");
    }
}

void EntityQuestBanner::Update()
{
    std::vector<xEntity::eEntity*>& list = entities_.entities;
    std::vector<xEntity::eEntity*>& marks = markers_.entities;
    // A hidden banner ends here on each call, as its marker list is empty.
    if (list.empty() || marks.empty()) {
        SetVisible(false);
        // SetVisible is virtual, so this settles the flag whatever an override does.
        visible = false;
        return;
    }
    bool gone = false;
    for (size_t k = 0; k < list.size(); ++k) {
        xEntity::eEntity* marker = k < marks.size() ? marks[k] : nullptr;
        if (!list[k]) {
            gone = true;
            continue;
        }
        if (marker) {
            // The marker sits at the stored height above the entity's current position and takes
            // its direction from the entity's X axis.
            const Vec3 at = Above(list[k], heights_[k]);
            const Vec3 direction = list[k]->MatrixWorld().AxisX();
            marker->SetPlacement(&at, &direction);
        }
    }
    if (!gone)
        return;
    // Both lists must have the same length before they are indexed together below.
    marks.resize(list.size(), nullptr);
    for (size_t k = 0; k < list.size(); ++k)
        if (!list[k]) {
            // The marker has to go before the lists are closed up, since its slot is then
            // overwritten or cut off and the pointer lost.
            if (xEntity::eEntity* marker = marks[k]) {
                marks[k] = nullptr;
                xEntity::Delete(marker, xEntity::DM_PLAIN);
            }
            heights_[k] = kDrop;
        }
    // Closes the gaps in place and keeps the order. With entities A, null, C, A stays at 0 and C
    // moves from 2 to 1 along with its marker and height, then all three lists shrink to 2. As
    // kept never exceeds k, no unread entry is overwritten.
    size_t kept = 0;
    for (size_t k = 0; k < list.size(); ++k)
        if (list[k]) {
            list[kept] = list[k];
            marks[kept] = marks[k];
            heights_[kept] = heights_[k];
            ++kept;
        }
    list.resize(kept);
    marks.resize(kept);
    heights_.resize(kept);
}

}  // namespace Game

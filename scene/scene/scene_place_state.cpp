// The entities' exact placements in the saved state.
#include "scene/scene/internal/scene_place_state.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/matrix34.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/scene/internal/scene_place_links.h"
#include "scene/scene/internal/scene_state_item.h"
#include "scene/scene/scene.h"

namespace xScene::xInternal {
namespace {

constexpr xDebug::eWhere kNoEntity{"scene_place_state", 41};
constexpr int kOrientationNumbers = 9;

}  // namespace

void StorePlacements(xIo::xSdl::eWriter& writer, const eScene& scene)
{
    // By id: the entity list's order depends on which files the entities
    // came from, and a loaded game saves the same text as the one it was
    // saved from.
    std::vector<const xEntity::eEntity*> placed;
    for (const xEntity::eEntity* entity : scene.Entities())
        // A linked entity stands where its parent puts it.
        if (entity->Flag(xEntity::xFlags::storeable) && !entity->Deleting() && !Parent(entity))
            placed.push_back(entity);
    std::sort(placed.begin(), placed.end(),
              [](const xEntity::eEntity* a, const xEntity::eEntity* b) { return a->Id().Get() < b->Id().Get(); });
    for (const xEntity::eEntity* entity : placed) {
        xIo::xSdl::eWriter::eBlock block(writer, "placement");
        WriteId(writer, entity->Id());
        for (float value : entity->Orientation().e)
            writer << value;
        writer << entity->Position().x << entity->Position().y << entity->Position().z;
        writer << static_cast<int>(entity->PlacementFrame());
    }
}

void LoadPlacement(xIo::xSdl::eReader& reader, const eScene& scene)
{
    eStateItem item(reader, "placement");
    xEntity::eEntityId id(static_cast<unsigned short>(item.Integer()));
    scene.Validate(id);
    Matrix34 placement;
    for (int i = 0; i < kOrientationNumbers; ++i)
        placement.Rotation().e[i] = item.Number();
    placement.Position().x = item.Number();
    placement.Position().y = item.Number();
    placement.Position().z = item.Number();
    const uint32_t frame = item.Integer();
    item.End();
    xEntity::eEntity* entity = scene.FindEntity(id);
    if (!entity) {
        xDebug::Warning(0, kNoEntity, format("%1% (%2%): placement of a missing entity %3%") %
                                          reader.Parser().DbgName() % reader.Parser().Line() % int(id.Get()));
        return;
    }
    entity->SetPlacementMatrix(placement, nullptr);
    entity->PlacementFrame(static_cast<uint16_t>(frame));
}

}  // namespace xScene::xInternal

// The flag painter's process-wide ids and batch, and its events.
#include "game/diplomacy/diplomacy_flag_view_painter.h"

#include <algorithm>
#include <array>
#include <memory>

#include "game/ai/ai_emotions_manager.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_flag_layers.h"
#include "game/diplomacy/internal/diplomacy_flag_view_render.h"
#include "game/gui/gui_hover_records.h"
#include "game/gui/gui_select_entity.h"
#include "game/gui/gui_vh_options.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "render/sprite/sprite.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_events.h"

namespace Game::Flags {
namespace {

// Room for one more than may be held; the unused ones read as none.
std::array<uint16_t, VhFlagViewPainter::kMaxIds + 1> ids = [] {
    // Value-initialising the array gives zeroes, and zero is not kNone, so the fill is what makes
    // an unused slot read as none.
    std::array<uint16_t, VhFlagViewPainter::kMaxIds + 1> all{};
    all.fill(VhFlagViewPainter::kNone);
    return all;
}();
// The held ids are the first idCount entries of the array, without duplicates and in the order
// they were registered. Register, Unregister, Registered and ClearRegistered all depend on this.
size_t idCount = 0;

std::unique_ptr<Internal::FlagViewRender> batch;

// Init sets a handler for each of these ids and HandleEvent switches on the same ones, so a new
// case there needs its id here too.
constexpr uint32_t kEvents[] = {xScene::EVENT_INIT_PREPARED, xScene::EVENT_DESTROYED, xEntity::EVENT_SPAWNED,
                                xEntity::EVENT_DELETING, Ui::EVENT_HOVERED, Ui::EVENT_HOVER_CLEARED,
                                Ui::EVENT_SELECT_ENTITY, Ui::EVENT_SELECTION_CHANGED, Ui::EVENT_SELECTED};

// The sprite format of the atlas: a managed texture, and the sprite flags.
const xRender::xSprite::eFormat kAtlasFormat{{1, 1}, 2};

// A null record, which is also what a failed cast gives, a record of another kind or one without
// an entity all yield kNone.
uint16_t EntityOf(const Ui::HoverRecord* record)
{
    return record && record->kind == Ui::HoverRecord::kEntity && record->entity ? record->entity->Id().Get()
                                                                                 : VhFlagViewPainter::kNone;
}

void MakeBatch()
{
    auto* sprite = new xRender::xSprite::eSprite;
    sprite->Create(xIo::eResourceName(VhFlagViewPainter::kAtlas), kAtlasFormat);
    Internal::InstallBatch(sprite);
}

}  // namespace

// The new batch is built before the assignment destroys the previous one, so a pointer obtained
// earlier from Batch() must not be kept across this call.
void Internal::InstallBatch(xRender::xSprite::eSprite* sprite)
{
    batch = std::make_unique<FlagViewRender>(sprite, FlagLayerFirst());
}

VhFlagViewPainter::VhFlagViewPainter() = default;

VhFlagViewPainter::~VhFlagViewPainter()
{
    // The batch is shared by the whole process: after the reset Batch() returns null until a batch
    // is installed again. The registered ids are left as they are.
    RemoveHandlers();
    batch.reset();
}

void VhFlagViewPainter::Init()
{
    for (uint32_t id : kEvents)
        SetHandler(id);
    const VhOptions* options = VhOptions::Get();
    // Read once here, so a later change of the option does not reach this painter. Without
    // options, or outside multiplayer, the initial true becomes false.
    showValidOnly_ = options && Multiplayer::Initialized() && options->showvalidflagsonly;
}

void VhFlagViewPainter::HandleEvent(eEvent& event)
{
    const uint32_t id = event;
    // Null when the event carries other data, which is why the spawn and delete cases test it
    // before use.
    const auto* entityData = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    switch (id) {
    case xScene::EVENT_INIT_PREPARED:
        MakeBatch();
        return;
    case xScene::EVENT_DESTROYED:
        ClearRegistered();
        return;
    case xEntity::EVENT_SPAWNED:
        // Units with emotions are drawn without a flag view.
        if (entityData && entityData->entity && !IsDead(entityData->entity) &&
            AI::EmotionsManager::Has(entityData->entity))
            Register(entityData->entity->Id().Get());
        return;
    case xEntity::EVENT_DELETING:
        if (entityData && entityData->entity)
            Unregister(entityData->entity->Id().Get());
        return;
    case Ui::EVENT_HOVERED:
        hovered_ = EntityOf(dynamic_cast<const Ui::HoverRecord*>(event.Data()));
        return;
    case Ui::EVENT_HOVER_CLEARED:
        hovered_ = kNone;
        return;
    // Drops both ids at once; a later hover or selection event sets them again.
    case Ui::EVENT_SELECT_ENTITY:
        hovered_ = kNone;
        selected_ = kNone;
        return;
    // Only the first item counts. If it is not an entity the result is kNone, even when an entity
    // follows it in the list.
    case Ui::EVENT_SELECTION_CHANGED: {
        selected_ = kNone;
        const auto* selection = dynamic_cast<const Ui::SelectionRecord*>(event.Data());
        if (selection && !selection->items.empty() && selection->items.front().kind == Ui::HoverRecord::kEntity &&
            selection->items.front().entity)
            selected_ = selection->items.front().entity->Id().Get();
        return;
    }
    case Ui::EVENT_SELECTED:
        selected_ = EntityOf(dynamic_cast<const Ui::HoverRecord*>(event.Data()));
        return;
    default:
        return;
    }
}

void VhFlagViewPainter::Register(uint16_t id)
{
    // The search covers only the held part of the array. With 998 ids held one more is accepted;
    // with 999 the call does nothing.
    if (id == kNone || idCount >= kMaxIds || std::find(ids.begin(), ids.begin() + idCount, id) != ids.begin() + idCount)
        return;
    ids[idCount++] = id;
}

void VhFlagViewPainter::Unregister(uint16_t id)
{
    const auto end = ids.begin() + idCount;
    const auto found = std::find(ids.begin(), end, id);
    if (found == end)
        return;
    // Closes the gap while keeping the order. With 4, 7, 9 held, removing 7 moves 9 into the
    // second slot, then the count drops to 2 and the third slot becomes kNone.
    std::move(found + 1, end, found);
    ids[--idCount] = kNone;
}

// A view of the live array, not a copy. A span kept across Unregister has its old length, so its
// last entry then reads kNone.
std::span<const uint16_t> VhFlagViewPainter::Registered() { return {ids.data(), idCount}; }

void VhFlagViewPainter::ClearRegistered()
{
    ids.fill(kNone);
    idCount = 0;
}

// The tags are built on the first call and last as long as the program, so the reference may be
// kept. An index of 7 or more gives the default tag.
const eTag& VhFlagViewPainter::EmotionTag(size_t index)
{
    static const eTag tags[kEmotions] = {eTag("attack"), eTag("search"), eTag("collect"), eTag("fear"),
                                         eTag("quest"),  eTag("party"),  eTag("building")};
    static const eTag none;
    return index < kEmotions ? tags[index] : none;
}

Internal::FlagViewRender* VhFlagViewPainter::Batch() { return batch.get(); }

}  // namespace Game::Flags

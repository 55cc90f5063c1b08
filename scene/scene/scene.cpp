// The scene: its life, its events and its quant.
#include "scene/scene/scene.h"

#include <algorithm>

#include "base/debug.h"
#include "base/event_value.h"
#include "base/format.h"
#include "base/hr_time.h"
#include "render/effect/occlusion.h"
#include "rix/function.h"
#include "rix/request.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/internal/entity_quant_roster.h"
#include "scene/scene/internal/scene_settings.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_entity_balls.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_quant_pass.h"
#include "scene/scene/scene_spawner.h"
#include "scene/scene/scene_state.h"

namespace xScene {
namespace {

constexpr xDebug::eWhere kUnregisteredSpawner{"scene", 499};
constexpr xDebug::eWhere kOutOfSpawnerTypes{"scene", 505};

constexpr int32_t kFirstSpawnerType = MT_NEUTRAL + 1;
constexpr int32_t kLastSpawnerType = 255;

// The functions the scene offers to reflection.
struct eFC_Scene {
    static xRix::eFunctionCollection& Collection()
    {
        // Built on the first call, so it does not depend on the order in which static objects are
        // initialised.
        static xRix::eFunctionCollection collection("scene");
        return collection;
    }
};

}  // namespace

eScene* eScene::the = nullptr;

eRegistration::~eRegistration() = default;

eScene::eScene()
    : entityBalls_(std::make_unique<eEntityBalls>()),
      extenders_(std::make_unique<eExtenders>()),
      entityIds_("entity", 60),
      actorIds_("actor", 0),
      started_(eHRTimeImpl::Current())
{
    // The rosters must exist before the scene joins the global router: an event that changes the
    // quant list goes through QuantListsChanged, which dereferences each of them.
    for (auto& roster : rosters_)
        roster = std::make_unique<xEntity::eQuantRoster>();
    if (eEventRouter* global = eEventRouter::Global())
        global->AddRouter(this);
}

// Takes the scene out of whatever could still point to it while its members are alive. The current
// router and the static pointer are cleared only when they name this scene, so destroying another
// one leaves the current scene in place.
eScene::~eScene()
{
    xInternal::SceneGone(this);
    RemoveHandlers();
    if (CurrentRouter() == this)
        SetCurrent(nullptr, nullptr);
    if (the == this)
        the = nullptr;
    if (eEventRouter* global = eEventRouter::Global())
        global->RemoveRouter(this);
    // The occlusion detectors of the scene's objects give their queries
    // back.
    xRender::xOcclusion::OnSceneDone();
}

// Turns events into changes of the scene's tables and runs its quant. Events whose data is missing
// are ignored, and unknown codes fall through to default.
void eScene::HandleEvent(eEvent& event)
{
    switch (static_cast<uint32_t>(event)) {
    case EVENT_REGISTER_ENTITY:
    case EVENT_REGISTER_ACTOR: {
        const auto* data = static_cast<const eRegistration*>(event.Data());
        if (!data)
            break;
        if (static_cast<uint32_t>(event) == EVENT_REGISTER_ENTITY)
            RegisterEntity(data->entity, data->add);
        else
            RegisterActor(data->entity, data->add);
        break;
    }
    case xEntity::EVENT_DELETING:
        // Only a mark: the purge waits until Quant has finished its passes, so no entity is purged
        // here in the middle of one.
        purgePending_ = true;
        break;
    case xEntity::EVENT_QUANT_USAGE: {
        const auto* data = static_cast<const xEntity::eEntityEventData*>(event.Data());
        if (!data || !data->entity)
            break;
        xEntity::eEntity* entity = data->entity;
        // A local entity has no quant: its quant would run in the shared one.
        if (localEntities_.Holds(entity))
            break;
        // The event carries no direction; the entity's present state decides whether it joins or
        // leaves the list.
        if (entity->UsingQuant())
            AddQuantable(entity);
        else
            RemoveQuantable(entity);
        break;
    }
    case EVENT_USER_CHANGED:
        UpdateEntitiesVisibility();
        break;
    case EVENT_QUANT:
        // Both id tables get their quant before any extender or entity runs.
        entityIds_.Quant();
        actorIds_.Quant();
        Quant();
        break;
    case EVENT_LOAD_PLACES:
        if (const auto* data = static_cast<const eEventValue<int>*>(event.Data()); data && *data->value == 1)
            RegisterEntityInit();
        break;
    default:
        break;
    }
}

void eScene::WaitSleepQuant(uint64_t began) const
{
    const int milliseconds = xInternal::sleepQuant;
    // Without a measured clock rate no time can be told: nothing to wait.
    if (milliseconds <= 0 || eHRTimeImpl::tickPerMSec <= 0)
        return;
    // Widened to 64 bits before multiplying, so a long wait at a high clock rate does not overflow
    // an int: 5 ms at 3,000,000 ticks each makes 15,000,000. The loop compares a difference with
    // this, not an absolute end time.
    const uint64_t ticks = uint64_t(milliseconds) * uint64_t(eHRTimeImpl::tickPerMSec);
    while (eHRTimeImpl::Current() - began < ticks) {
    }
}

// Runs the extenders before, between and after two passes over the entities. Purging and closing
// holes come last because both passes walk quantables_ by slot.
void eScene::Quant()
{
    // The clock is read only when the quant is to last a while.
    if (xInternal::sleepQuant > 0)
        WaitSleepQuant(eHRTimeImpl::Current());
    extenders_->Quant(ESQO_BeforeEntities);
    QuantEntities(EQP_Before);
    extenders_->Quant(ESQO_BetweenEntities);
    QuantEntities(EQP_Quant);
    extenders_->Quant(ESQO_AfterEntities);
    if (purgePending_)
        PurgeDeletes();
    // The holes go, when there are any: most quants leave none.
    if (quantHoles_) {
        quantHoles_ = false;
        // Keeps the order of the remaining entities but shifts their slots, so the rosters must be
        // told afterwards.
        quantables_.erase(std::remove(quantables_.begin(), quantables_.end(), nullptr), quantables_.end());
        QuantListsChanged();
    }
}

void eScene::QuantEntities(eQuantPhase phase)
{
    // Entities added during the pass wait for the next quant; the vector may
    // grow and move, so each slot is read afresh.
    const uint32_t code = static_cast<uint32_t>(phase == EQP_Before ? xEntity::NC_QuantBefore::Id()
                                                                       : xEntity::NC_Quant::Id());
    // The NC_Quant pass is told begun, and ended however it ends.
    struct ePass {
        explicit ePass(bool on, bool current) : on(on)
        {
            if (on)
                xInternal::BeginQuantPass(current);
        }
        ~ePass()
        {
            if (on)
                xInternal::EndQuantPass();
        }
        // pass is made before the branch below, so its destructor also ends the quant pass on the
        // early return and when an exception leaves the function.
        bool on;
    } pass(phase == EQP_Quant, the == this);
    // The tables tell the current scene of their changes: another scene
    // walks entity by entity, and finds its lists again once current.
    if (the != this) {
        // Rosters built while this scene was current may miss changes made since, so they are
        // marked stale before the plain walk.
        QuantListsChanged();
        xEntity::eExtenders::SendEach(quantables_, quantables_.size(), code);
        return;
    }
    // Each phase has its own roster, 0 for the pass before and 1 for the quant itself. The size is
    // taken here, which leaves out entities appended while the pass runs.
    rosters_[phase == EQP_Before ? 0 : 1]->Send(quantables_, quantables_.size(), code);
}

// Must follow each change to quantables_, whether a slot is added, emptied or moved; otherwise a
// roster could go on using its old view of the list.
void eScene::QuantListsChanged()
{
    for (const auto& roster : rosters_)
        roster->Stale();
}

void eScene::AddQuantable(xEntity::eEntity* entity)
{
    quantables_.push_back(entity);
    QuantListsChanged();
}

// Empties the slot instead of erasing it, so that a pass now running keeps its place: removing B
// from A, B, C leaves A, null, C until the end of Quant makes it A, C. An entity not in the list
// is ignored.
void eScene::RemoveQuantable(xEntity::eEntity* entity)
{
    const auto found = std::find(quantables_.begin(), quantables_.end(), entity);
    if (found == quantables_.end())
        return;
    *found = nullptr;
    quantHoles_ = true;
    QuantListsChanged();
}

xEntity::eEntity* eScene::FindEntity(const xEntity::eEntityId& id) const
{
    return entityById_.Find(id.Get());
}

xEntity::eEntity* eScene::FindActor(const xEntity::eActorId& id) const
{
    return actorById_.Find(id.Get());
}

void eScene::Validate(xEntity::eEntityId& id) const { id = xEntity::eEntityId(entityIds_.Validate(id.Get())); }

void eScene::Validate(xEntity::eActorId& id) const { id = xEntity::eActorId(actorIds_.Validate(id.Get())); }

// Forgets the id translations of an earlier load, so that they are not applied to the ids of the
// next one.
void eScene::RegisterEntityInit()
{
    entityIds_.ClearRemap();
    actorIds_.ClearRemap();
}

// Hands out each type once, counting upwards; nothing here gives a type back. The limit includes
// 255 itself, hence the + 1 in the message's count.
eManagerType eScene::TakeSpawnerType()
{
    if (nextSpawnerType_ > kLastSpawnerType)
        xDebug::Error(kOutOfSpawnerTypes,
                      format("Out of special spawner types: a scene takes at most %1%") %
                          (kLastSpawnerType - kFirstSpawnerType + 1));
    return static_cast<eManagerType>(nextSpawnerType_++);
}

// Keeps the bare pointer and replaces an earlier spawner of the same type. Registering null makes
// SpecialSpawn warn for that type again.
void eScene::RegisterSpecialSpawner(eManagerType type, eSpecialSpawner* spawner) { specialSpawners_[type] = spawner; }

void eScene::SpecialSpawn(const xEntity::eEntity* prototype, const Matrix34& placement, xEntity::eEntity* parent,
                          bool flag)
{
    if (!prototype)
        return;
    // The prototype's manager type picks the spawner. Without one nothing is spawned, and the
    // warning names the prototype's id and the type.
    const auto type = static_cast<eManagerType>(prototype->Manager());
    if (eSpecialSpawner* spawner = specialSpawners_[type]) {
        spawner->Spawn(prototype, placement, parent, flag);
        return;
    }
    xDebug::Warning(0, kUnregisteredSpawner,
                    format("%1%: Can't spawn entity, unregistered special spawner (%2%)") % prototype->RawId().Text() %
                        int(type));
}

void eScene::GameMode(bool on)
{
    if (gameMode_ == on)
        return;
    // Set before the two calls below, since OnGameMode reads it to tell entering from leaving.
    gameMode_ = on;
    // What was changed outside the game is not followed there.
    GroundChanged();
    OnGameMode();
}

void eScene::OnGameMode()
{
    // Leaving the game sends neither event; only entering does.
    if (!gameMode_)
        return;
    eEvent(EVENT_GAME_MODE).Send();
    eEvent(EVENT_GAME_MODE_AFTER).Send();
}

const char* eScene::RIX_Name() const { return "scene"; }

void eScene::RIX_Handle()
{
    extenders_->RIX_Handle(ERF_Scene, ESP_All);
    xRix::eContext* context = xRix::eContext::current;
    if (!context || !context->request)
        return;
    const uint32_t kind = context->request->kind;
    // The extenders have had the request first. The scene's own functions are tried only for a
    // function request that is not yet marked done.
    if ((kind & xRix::xRequest::eFunctionBit) && !(kind & xRix::xRequest::eDone)) {
        context->Close();
        eFC_Scene::Collection().RIX_Handle(this);
    }
}

void eScene::Store(xIo::xSdl::eWriter& writer, const eResource*) const { StoreLocal(writer); }

void eScene::LoadIt(xIo::xSdl::eReaderIterator& item) { LoadLocal(item); }

}  // namespace xScene

// The sewers: their levels and the model each brings, the land flattened
// once, the scene's list of sewers and what is counted in it, and their
// stored keys.
#include "game/buildings/buildings_sewers.h"

#include <algorithm>

#include "base/format.h"
#include "game/buildings/buildings_build_ground.h"
#include "game/buildings/buildings_entity_smart_vector.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "game/utility/utility_entity.h"
#include "game/utility/utility_rix_call.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_spawn.h"

namespace Game {
namespace {

// The scene's sewers; made once and kept, so that no sewer outlives it.
Utility::EntitySmartVector& SewerList()
{
    static auto* list = new Utility::EntitySmartVector;
    return *list;
}

}  // namespace

void Sewers::Level::Load(xIo::xSdl::eReader& reader) { reader >> raw; }

void Sewers::Level::Store(xIo::xSdl::eWriter& writer) const { writer << raw; }

Sewers::Sewers()
{
    // Room, not a limit: a fifth level or a ninth member is still accepted and only makes the
    // vector grow.
    levels.reserve(kLevelRoom);
    members.entities.reserve(kMemberRoom);
    // A member deleted leaves a null that the next quant drops.
    members.WakeOnNull(this);
}

// A sewer that OnNotify never listed, such as a prototype, has no entry to take out here.
Sewers::~Sewers() { Utility::RemoveValue(SewerList().entities, Owner()); }

// The id is drawn on the first call and stays the same for the rest of the run.
int Sewers::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

// This is the live list, not a copy. It may hold nulls until the next quant, so callers test each
// entry, and they must not create or delete sewers while walking it.
const std::vector<xEntity::eEntity*>& Sewers::All() { return SewerList().entities; }

void Sewers::OnNotify(xEntity::eNotify& notify)
{
    eExtender::OnNotify(notify);
    // A raw owner is a prototype and is kept out, so the counts see only sewers placed in the
    // scene. AddUnique keeps a repeated notice from listing the same sewer twice.
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET) {
        if (xEntity::eEntity* owner = Owner(); owner && !owner->Raw())
            Utility::AddUnique(SewerList().entities, owner);
        return;
    }
    if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Spawn>()) {
        PlaneTerrain();
    } else if (Notify<xEntity::NC_Quant>(xEntity::eNF_Disabled)) {
        // The list is shared, so whichever sewer gets its quant first clears it for all of them.
        SewerList().RemoveNulls();
        members.RemoveNulls();
    }
}

void Sewers::PlaneTerrain()
{
    xEntity::eEntity* owner = Owner();
    if (terrainplaned || !owner)
        return;
    // Set before the dummy is spawned, so a nested call would stop at the test above. The flag is
    // stored and handed on by GotoNextLevel.
    terrainplaned = true;
    // Its build ground flattens the land under the sewer's area.
    SpawnGroundDummy(owner);
}

// The entity itself is replaced, so pointers to the old one must not be used after this call.
// Everything that has to survive is copied into locals before the deletion and written into the
// new entity's extenders afterwards.
void Sewers::GotoNextLevel()
{
    xEntity::eEntity* owner = Owner();
    if (!owner)
        return;
    // Levels count from 0: with three levels, 0 and 1 can step up, while 2 fails because 2 + 1 is
    // not below 3. An empty list also ends here.
    if (size_t(currentlevel) + 1 >= levels.size()) {
        xDebug::Warning(0, kWhere, kAtMaximum);
        return;
    }
    // The next level's state, taken before the old entity goes.
    std::vector<Level> nextLevels = levels;
    const int32_t nextLevel = currentlevel + 1;
    const bool planed = terrainplaned;
    const std::vector<xEntity::eEntity*> kept = members.entities;
    const EntityNationality* nationality = Extender<EntityNationality>(owner);
    // A sewer without a nationality carries a default descriptor across.
    const KingdomDescriptor kingdom = nationality ? nationality->FatherLand() : KingdomDescriptor();
    const auto manager = xScene::eManagerType(owner->Manager());
    const Vec3 position = owner->Position();
    const Vec3 direction = owner->Orientation().AxisX();
    // A copy, because the levels vector belongs to the extender that goes with the old entity.
    const xEntity::xRaw::eId raw = levels[size_t(nextLevel)].raw;
    xEntity::Delete(owner, xEntity::DM_PLAIN);
    // This extender may be gone from here on.
    xEntity::eEntity* made = xEntity::eSpawn(raw).Position(position).Direction(direction).Manager(manager).DoSpawn();
    if (!made) {
        xDebug::Warning(0, kWhere, (format(kNoModel) % raw.c_str()).str());
        return;
    }
    // From here on only the locals and the new entity are used. The copied levels replace those
    // the new model brought, so the sewer goes on along the same list of levels.
    if (Sewers* sewer = Extender<Sewers>(made)) {
        sewer->levels = std::move(nextLevels);
        sewer->currentlevel = nextLevel;
        sewer->terrainplaned = planed;
        sewer->members.entities = kept;
    }
    EntityNationality* own = Extender<EntityNationality>(made);
    // The new model may come without a nationality; one is created so that the kingdom is not
    // lost.
    if (!own)
        own = dynamic_cast<EntityNationality*>(made->ExtenderCreate("entitynationality"));
    if (own)
        own->SetKingdom(kingdom);
}

int Sewers::CountSewers(const xEntity::xRaw::eId& raw)
{
    return int(std::count_if(All().begin(), All().end(), [&raw](const xEntity::eEntity* sewer) {
        return sewer && sewer->RawId() == raw;
    }));
}

// A kingdom matches by its tag alone. A sewer with a missing nationality or fatherland is reported
// on every call, and the count goes on with the next one.
int Sewers::CountSewersOfKingdom(const xEntity::xRaw::eId& raw, const KingdomDescriptor& kingdom)
{
    int count = 0;
    for (const xEntity::eEntity* sewer : All()) {
        if (!sewer || !(sewer->RawId() == raw))
            continue;
        const EntityNationality* nationality = Extender<EntityNationality>(sewer);
        if (!nationality)
            ReportError(EntityNationality::kMissingWhere, EntityNationality::kMissing);
        else if (!nationality->IsHaveFatherLand())
            ReportError(EntityNationality::kMissingWhere, EntityNationality::kNoFatherLand);
        else if (nationality->FatherLand().tag == kingdom.tag)
            ++count;
    }
    return count;
}

// The distance is taken in three dimensions, so height counts: a sewer at (3, 4, 12) is 13 away
// from the centre (0, 0). A radius of 13 leaves it out, since the comparison is strict.
int Sewers::CountSewersNear(const Vec2& centre, float radius)
{
    const Vec3 from(centre.x, centre.y, 0.0f);
    return int(std::count_if(All().begin(), All().end(), [&](const xEntity::eEntity* sewer) {
        return sewer && (sewer->Position() - from).Norm() < radius;
    }));
}

void Sewers::RIX_Handle()
{
    eExtender::RIX_Handle();
    if (Utility::FunctionsRequested())
        Utility::ServeFunction("GotoNextUpgrade", &typeid(bool), [] {}, [this] {
            // This object may be deleted by the call, so the answer after it touches no member.
            GotoNextLevel();
            Utility::AnswerCall(true);
        });
}

// Levels, current level and the flattened flag come from the prototype. Members are not copied, so
// an instance starts with those it already has.
void Sewers::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const Sewers*>(prototype);
    if (!source || source == this)
        return;
    levels = source->levels;
    currentlevel = source->currentlevel;
    terrainplaned = source->terrainplaned;
}

void Sewers::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    writer["currentlevel"] << currentlevel;
    for (const Level& level : levels) {
        // The block object has to live until the level is written, so that its keys land inside
        // this "level" block.
        const auto block = writer["level"];
        level.Store(writer);
    }
    // A key without a value: its presence alone means true, and LoadIt reads it that way.
    if (terrainplaned)
        writer["terrainplaned"];
    for (const xEntity::eEntity* member : members.entities)
        Utility::StoreEntity(writer, "guildentity", member);
}

// Called for the opening of the block, for each item in it and for its closing. The level is
// checked only at the closing, because "currentlevel" is stored ahead of the levels it must fit.
void Sewers::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        eExtender::LoadIt(item);
        // A new block replaces the levels it inherited with its own.
        if (item.Flags() & xIo::xSdl::eReaderIterator::opening)
            replaceLevels = true;
        // Once the block is read: a stored level outside the levels would
        // index past them.
        if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
            // With no levels the top is 0, which keeps the range valid for clamp. With three
            // levels, a stored 5 becomes 2 and a stored -1 becomes 0.
            const int32_t top = std::max(int32_t(levels.size()) - 1, 0);
            const int32_t clamped = std::clamp(currentlevel, 0, top);
            if (clamped != currentlevel) {
                xDebug::Warning(0, kWhere, (format(kLevelClamped) % currentlevel % top % clamped).str());
                currentlevel = clamped;
            }
        }
        return;
    }
    if (item.IsKey("currentlevel")) {
        item >> currentlevel;
    } else if (item.IsKey("level")) {
        // Only the first "level" of a block clears the inherited ones; those after it append. A
        // block without this key keeps what it inherited.
        if (replaceLevels) {
            levels.clear();
            replaceLevels = false;
        }
        Level level;
        level.Load(item.Reader());
        levels.push_back(level);
    } else if (item.IsKey("terrainplaned")) {
        terrainplaned = true;
    } else if (item.IsKey("guildentity")) {
        // An id of no entity leaves an empty entry, gone at the next quant; a
        // member stored after the sewers joins once the whole load is read.
        int id = 0xFFFF;
        item >> id;
        // The lambda captures nothing and gets the extender as an argument, so it can run after
        // this function has returned.
        Utility::TakeStoredId(*this, id, [](xEntity::eExtender& extender, xEntity::eEntity* member, int) {
            static_cast<Sewers&>(extender).members.entities.push_back(member);
        });
    } else if (item.IsKey("dummytoselect")) {
        // The key is accepted, but its block is passed over unread.
        item.Reader().SkipBlock(true);
    } else {
        eExtender::LoadIt(item);
        SkipItem(item);
    }
}

}  // namespace Game

/*
 * Collects entities into the output of the current run, each one once and only if the filter lets
 * it through. An engine opens a scope, sets the filter and calls Select on its gatherers, which
 * propose entities through Add or the shared AddEach helper. The context is static, so scopes must
 * close in the reverse order of their opening. Duplicates are found through a stamp table that
 * nested runs share, which is why a closing scope stamps the outer output again.
 */
#include "scene/helper/helper_selection_gatherer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/intrusive_registrator_head.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_search.h"
#include "scene/helper/helper_search_ids.h"
#include "scene/helper/helper_selection_filter.h"
#include "scene/helper/internal/helper_selection_filtering.h"
#include "scene/helper/internal/helper_selection_support.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_players.h"

INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xHelper::xSelection::eGatherer, const char*>,
                   xHelper::xSelection::eGatherer);

namespace xHelper::xSelection {
namespace {

// One slot for each value of a 16-bit id, so an id can index the table directly.
constexpr size_t kIdCount = 65536;

// Duplicates are told by a stamp per entity id: an entity whose id carries
// the stamp of the run in progress is in the output already. Each run takes
// a fresh stamp; an entity without an id is looked for in the output. The
// first `stamped` entries of the output carry it: a gatherer that filled an
// empty output with entities it names once each leaves its own unstamped
// until another gatherer of the run asks.
std::vector<uint32_t> stamps;
uint32_t stamp = 0;
uint32_t lastStamp = 0;
size_t stamped = 0;

uint32_t NewStamp()
{
    if (stamps.empty())
        stamps.assign(kIdCount, 0);
    // Zero marks an id that no run has stamped, so it is never handed out. After 4294967295 the
    // counter wraps to 0; the table is then cleared, or old marks could match reused values, and
    // counting restarts at 1.
    if (++lastStamp == 0) {
        std::fill(stamps.begin(), stamps.end(), 0);
        lastStamp = 1;
    }
    return lastStamp;
}

void Stamp(const eEntities& list, size_t from, uint32_t value)
{
    for (size_t i = from; i < list.size(); ++i)
        if (const xEntity::eEntity* entity = list[i]; entity && entity->Id().IsValid())
            stamps[entity->Id().Get()] = value;
}

// Stamps the whole list with the run's stamp.
void StampAll(const eEntities* list)
{
    // Reset before the null test, so that without a list nothing counts as stamped.
    stamped = 0;
    if (!list)
        return;
    Stamp(*list, 0, stamp);
    stamped = list->size();
}

}  // namespace

// Plain statics shared by all gatherers: runs may nest, but must not overlap on two threads.
bool eGatherer::only_actors = false;
const eFilter* eGatherer::filter = nullptr;
eEntities* eGatherer::output = nullptr;

// The initializers save the outer context before the body overwrites it.
eGatherer::eScope::eScope(eEntities* out, bool onlyActors)
    : onlyActors_(only_actors), filter_(filter), output_(output), stamp_(stamp)
{
    only_actors = onlyActors;
    // An outer group's filter must not apply to a nested run; the caller sets its own filter after
    // this constructor.
    filter = nullptr;
    output = out;
    // The fresh stamp must be in force before the list is stamped, since StampAll writes the
    // current one.
    stamp = NewStamp();
    StampAll(out);
    // Only the outermost run moves the depth from 0 to 1. Players are forgotten there and again
    // when it ends, so the kept pointer never outlives that run.
    if (xInternal::run.depth++ == 0)
        xInternal::run.players = nullptr;
}

eGatherer::eScope::~eScope()
{
    only_actors = onlyActors_;
    filter = filter_;
    output = output_;
    stamp = stamp_;
    // A nested run may have stamped entities of the outer output anew.
    StampAll(output);
    if (--xInternal::run.depth == 0)
        xInternal::run.players = nullptr;
}

xInternal::eRun xInternal::run;

const xScene::ePlayers* xInternal::LookUpPlayers()
{
    const xScene::ePlayers* players = xScene::ePlayers::Get();
    // Kept only while a run is open, because the scopes are what clear it.
    if (run.depth > 0)
        run.players = players;
    return players;
}

eGatherer::~eGatherer() = default;

const char* eGatherer::RIX_Name() const { return IR_Id(); }

const eGatherer::eInfo* eGatherer::IR_Info() const { return &ir_info; }

// Goes through the virtual IR_Info, so a kind that overrides only that one still reports its own
// key.
const char* eGatherer::IR_Id() const { return IR_Info()->key; }

void eGatherer::Select() const
{
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene)
        return;
    xInternal::AddEach(*this, scene->Entities(), [](xEntity::eEntity* entity) {
        return entity && !(entity->Inactive() && xEntity::Linked(entity)) ? entity : nullptr;
    });
}

void eGatherer::Search(eSearch&) {}

string eGatherer::Dump() const { return "all"; }

void eGatherer::Add(xEntity::eEntity* entity) const
{
    if (!entity || !output)
        return;
    if (only_actors && !entity->IsActor())
        return;
    eEntities& out = *output;
    // Catches up with entries put in the output without a stamp, before the duplicate test reads
    // the table. With 5 of 8 entries stamped, those at 5 to 7 are stamped now.
    if (stamped < out.size()) {
        Stamp(out, stamped, stamp);
        stamped = out.size();
    }
    const bool identified = entity->Id().IsValid();
    if (identified ? stamps[entity->Id().Get()] == stamp : std::find(out.begin(), out.end(), entity) != out.end())
        return;
    // The filter comes last because it may have to ask many terms. A refused entity gets no stamp,
    // so it is tested again if another gatherer proposes it.
    if (filter && !xInternal::Passes(*filter, entity))
        return;
    out.push_back(entity);
    if (identified)
        stamps[entity->Id().Get()] = stamp;
    // The new entry is counted even without a valid id, as the catch-up has nothing to stamp for
    // it.
    stamped = out.size();
}

eGatherers::eGatherers() { xInternal::SetKindVectorInfo(*this); }

eGatherers::~eGatherers() = default;

void eGatherers::Item_GetName(string& name, const xRix::eServer* item) const
{
    const char* id = static_cast<const eGatherer*>(item)->IR_Id();
    name = id ? id : "";
}

xRix::eServer* eGatherers::Item_New(const string& name) { return eGatherer::IR_Create(name.c_str()); }

void eGatherers::Item_GetList(strings& names) const { xInternal::AppendKindNames<eGatherer>(names); }

void eSG_Tag::RIX_Handle()
{
    xInternal::ParamTag(tag);
}

void eSG_Tag::Select() const
{
    xInternal::AddEach(*this, xEntity::GetEntitiesByTag(tag), [](xEntity::eEntity* entity) { return entity; });
}

void eSG_Tag::Search(eSearch& search) { SearchTag(search, tag); }

string eSG_Tag::Dump() const { return "\"" + tag.str() + "\""; }

xEntity::eEntityId EntityIdFromText(const string& text)
{
    const char* begin = text.c_str();
    // The prefix is handled here so that other text is read strictly as decimal: 010 gives 10,
    // where base 0 would read it as octal 8.
    const bool hex = begin[0] == '0' && (begin[1] == 'x' || begin[1] == 'X');
    if (hex)
        begin += 2;
    char* end = nullptr;
    const unsigned long value = std::strtoul(begin, &end, hex ? 16 : 10);
    // No digit was read. Text after the digits is ignored, so 12ab gives 12.
    if (end == begin)
        return xEntity::eEntityId();
    // The cast keeps the low 16 bits: 0x12345 becomes 0x2345.
    return xEntity::eEntityId(static_cast<unsigned short>(value));
}

void eSG_Id::RIX_Handle()
{
    // The shown text and the stored string share Dump and the parser, so 42 is saved as 0x002a and
    // read back as 42.
    xInternal::ParamThroughText(
        "id", xRix::eValueInfo(xRix::eValueInfo::eStored, id.IsValid()), [this] { return Dump(); },
        [this](const string& text) { id = EntityIdFromText(text); },
        [this](xIo::xSdl::eWriter& writer) { writer << Dump(); },
        [this](xIo::xSdl::eReader& reader) { id = EntityIdFromText(reader.GetString()); });
}

void eSG_Id::Select() const { Add(xEntity::Find(id)); }

string eSG_Id::Dump() const
{
    if (id.IsNone())
        return {};
    // The longest text, 0xffff, takes 7 bytes with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "0x%04x", unsigned(id.Get()));
    return text;
}

void eSG_Mids::RIX_Handle() { ParamActorIds("aids", aids); }

void eSG_Mids::Select() const
{
    // An id listed twice proposes its entity twice; Add keeps the first.
    for (xEntity::eActorId id : aids)
        Add(xEntity::Find(id));
}

void eSG_Mids::Search(eSearch& search) { search.Test(SID_AIDS, &aids); }

string eSG_Mids::Dump() const { return ActorIdsText(aids); }

}  // namespace xHelper::xSelection

// The atom "entity.for_each" and its loop atom.
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_ids.h"
#include "scene/entity/entity_script_values.h"
#include "scene/helper/helper_registered_objects.h"
#include "scene/helper/helper_selector.h"
#include "scene/helper/internal/helper_command_atoms.h"
#include "scene/scene/scene_manager.h"
#include "script/error_marker.h"
#include "script/load.h"
#include "script/stack.h"

namespace xHelper {
namespace {

constexpr xDebug::eWhere kNoSelector{"helper_command_atom_for_each", __LINE__};
constexpr xDebug::eWhere kBadCount{"helper_command_atom_for_each", __LINE__};
// No selection holds more entities than there are entity ids.
constexpr int32_t kMaxEntities = 0x10000;

// A thread's pass over the entities: those not yet visited, visited from
// the back, and whether the first evaluation has been.
struct eLoopData {
    std::vector<eSoftLink<xEntity::eEntity>> entities;
    bool started = false;
};

// The code of one turn: it runs the code, then hands the loop data back to
// its keyword. Its data is the keyword's; its frame stands above the
// entity the keyword pushed for the turn.
class eForEachTurn : public xScript::eAtom, public xScript::eContextFrame {
public:
    explicit eForEachTurn(const eAtom* keyword) : keyword_(keyword) {}
    bool HoldsContext(const void*) const override { return true; }
    const eAtom* Eval(xRix::eValue*, const xRix::eValue*, const xRix::eValue*, void* data,
                      void** dataOut) const override
    {
        *dataOut = data;
        return keyword_;
    }
    void* DataCreate() const override { return keyword_->DataCreate(); }
    void DataDestroy(void* data) const override { keyword_->DataDestroy(data); }
    void DataLoad(void* data, xIo::xSdl::eReader& reader) const override { keyword_->DataLoad(data, reader); }
    void DataStore(const void* data, xIo::xSdl::eWriter& writer) const override
    {
        keyword_->DataStore(data, writer);
    }

private:
    const eAtom* keyword_;
};

}  // namespace

eEntityForEach::eEntityForEach() = default;

eEntityForEach::~eEntityForEach() = default;

void eEntityForEach::Load(xIo::xSdl::eReader& reader)
{
    Append(std::unique_ptr<eAtom>(xScript::LoadValue(reader)));
    loop_ = std::make_unique<eForEachTurn>(this);
    loop_->AtomsLoad(reader);
}

const xScript::eAtom* eEntityForEach::Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end,
                                           void* data, void** dataOut) const
{
    xScript::SetErr(result);
    xScript::eStack* running = xScript::stack;
    if (!data || !running || !loop_)
        return nullptr;
    eLoopData& loop = *static_cast<eLoopData*>(data);
    if (!loop.started) {
        loop.started = true;
        int number = -1;
        if (begin != end && !ConvertArg(&number, *begin, ""))
            return nullptr;
        const auto* selector = static_cast<const eSelector*>(RegisteredObject(number, &typeid(eSelector)));
        if (!selector) {
            xDebug::Warning(0, kNoSelector, format("%1%: entities extractor not found") % Name());
            return nullptr;
        }
        for (xEntity::eEntity* entity : selector->Entities())
            loop.entities.emplace_back(entity);
    } else {
        // The entity of the turn that has just run.
        running->ContextPop();
    }
    while (!loop.entities.empty()) {
        xEntity::eEntity* entity = loop.entities.back().Get();
        loop.entities.pop_back();
        if (!entity)
            continue;
        running->ContextPush(xEntity::ScriptManipulator(entity));
        *dataOut = data;
        return loop_.get();
    }
    return nullptr;
}

bool eEntityForEach::HoldsContext(const void* data) const
{
    // Once started, the keyword's frame reads its number again above the
    // entity of the turn before, which it removes next.
    return data && static_cast<const eLoopData*>(data)->started;
}

bool eEntityForEach::Compile(xScript::xInternal::eCompiler& compiler, uint16_t dst) const
{
    return loop_ && xScript::xInternal::CompileObjectLoop(compiler, *this, *loop_, dst);
}

void* eEntityForEach::DataCreate() const { return new eLoopData; }

void eEntityForEach::DataDestroy(void* data) const { delete static_cast<eLoopData*>(data); }

void eEntityForEach::DataLoad(void* data, xIo::xSdl::eReader& reader) const
{
    eLoopData& loop = *static_cast<eLoopData*>(data);
    loop.started = reader.GetInt() != 0;
    const int count = reader.GetInt();
    if (count < 0 || count > kMaxEntities)
        xDebug::Error(kBadCount, format("entity.for_each: entity count %1% is not within 0 to %2%") % count %
                                     kMaxEntities);
    loop.entities.clear();
    for (int i = 0; i < count; ++i) {
        const int number = reader.GetInt();
        if (number < 0 || number >= xEntity::eEntityId::None)
            continue;
        xEntity::eEntityId id(static_cast<uint16_t>(number));
        xScene::ObjectIdValidate(id);
        if (xEntity::eEntity* entity = xEntity::Find(id))
            loop.entities.emplace_back(entity);
    }
}

void eEntityForEach::DataStore(const void* data, xIo::xSdl::eWriter& writer) const
{
    const eLoopData& loop = *static_cast<const eLoopData*>(data);
    writer << int(loop.started) << int(loop.entities.size());
    for (const eSoftLink<xEntity::eEntity>& link : loop.entities)
        xEntity::Store(link.Get(), writer);
}

}  // namespace xHelper

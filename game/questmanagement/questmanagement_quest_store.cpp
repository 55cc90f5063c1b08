// A quest in the mission (through reflection) and in the saved state (its
// components' blocks and its launch time).
#include "game/questmanagement/questmanagement_quest.h"

#include "game/questmanagement/questmanagement_quest_components.h"
#include "game/triggerssystem/triggerssystem_name_tables.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/request.h"
#include "rix/serve_param.h"

namespace Game {
namespace {

// The state blocks of the components, in order.
constexpr const char* kLaunchBlock = "l_c";
constexpr const char* kVictoryBlock = "v_c";
constexpr const char* kDefeatBlock = "d_c";
constexpr const char* kVictoryReactionBlock = "v_r";
constexpr const char* kDefeatReactionBlock = "d_r";
constexpr const char* kLaunchTimeBlock = "launch_time";

// Whether the request being answered reads from or writes to a file.
bool FileRequest()
{
    // Outside a served request there is no context, or one without a request. The answer is then
    // false, and RIX_Handle serves no field.
    const xRix::eContext* context = xRix::eContext::current;
    if (!context || !context->request)
        return false;
    const uint32_t kind = context->request->Kind();
    // Loading one object, storing all and storing a part count as file work. For a request of
    // another kind the quest's fields stay unserved.
    return kind == xRix::xRequest::eKindLoadOne || kind == xRix::xRequest::eKindStoreAll ||
           kind == xRix::xRequest::eKindStorePart;
}

// The component's own Reflect runs inside a sublevel of the given name. The null test comes before
// SublevelBegin, so a missing part opens no level, and SublevelEnd is reached only after a begin
// that succeeded, which keeps the two paired.
template <class Component>
void Level(const char* name, Component* component)
{
    if (!component || !xRix::SublevelBegin(name))
        return;
    component->Reflect();
    xRix::SublevelEnd();
}

template <class Component>
void StoreBlock(xIo::xSdl::eWriter& writer, const char* name, const Component* component)
{
    if (!component)
        return;
    // The block object lives until the function returns, so all that the component stores is
    // written within its lifetime.
    xIo::xSdl::eWriter::eBlock block(writer, name);
    block << xIo::xSdl::endl;
    component->Store(writer);
}

}  // namespace

void SC_Quest::RIX_Handle()
{
    if (!FileRequest())
        return;
    xRix::Param("launched", launched);
    TriggerSystem::ServeNamedChoice("state", state, TriggerSystem::QuestStates(), "quest", -1,
                                    TriggerSystem::UnknownName::eNone);
    Level("launch_condition", launch_.get());
    Level("victory_condition", victory_.get());
    Level("defeat_condition", defeat_.get());
    Level("victory_reaction", victoryReaction_.get());
    Level("defeat_reaction", defeatReaction_.get());
    if (xRix::SublevelBegin("quest_data")) {
        data.RIX_Handle();
        xRix::SublevelEnd();
    }
    if (xRix::SublevelBegin("atoms_data"))
        xRix::SublevelEnd();
}

// Each part goes under its own key and a missing part writes none. Load finds the blocks by key
// and not by position, so the order here may change, but a renamed key makes Load pass over that
// block in existing saves.
void SC_Quest::Store(xIo::xSdl::eWriter& writer) const
{
    StoreBlock(writer, kLaunchBlock, launch_.get());
    StoreBlock(writer, kVictoryBlock, victory_.get());
    StoreBlock(writer, kDefeatBlock, defeat_.get());
    StoreBlock(writer, kVictoryReactionBlock, victoryReaction_.get());
    StoreBlock(writer, kDefeatReactionBlock, defeatReaction_.get());
    xIo::xSdl::eWriter::eBlock block(writer, kLaunchTimeBlock);
    block << launchTime;
}

// A known key only selects the component; the loading happens once, below the chain. A known key
// whose component is missing ends like an unknown one: "v_r" in a quest without a victory reaction
// leaves the pointer null, and the block is skipped.
void SC_Quest::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        Utility::ISDLSerialized* component = nullptr;
        if (item.IsKey(kLaunchBlock))
            component = launch_.get();
        else if (item.IsKey(kVictoryBlock))
            component = victory_.get();
        else if (item.IsKey(kDefeatBlock))
            component = defeat_.get();
        else if (item.IsKey(kVictoryReactionBlock))
            component = victoryReaction_.get();
        else if (item.IsKey(kDefeatReactionBlock))
            component = defeatReaction_.get();
        else if (item.IsKey(kLaunchTimeBlock)) {
            // The launch time is a plain value with no component. Without the continue, the null
            // pointer would lead to the skipping branch after the value had already been read.
            reader >> launchTime;
            continue;
        }
        if (component) {
            component->Load(reader);
        } else {
            // The item is marked and its whole block passed over, so the loop goes on with the
            // next key and not with the contents of this one.
            item.MarkHandled();
            reader.SkipBlock(true);
        }
    }
}

}  // namespace Game

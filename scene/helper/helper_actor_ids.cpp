/*
 * Converts actor id lists between the vector in memory, decimal text and a run of integers in an
 * sdl stream. ParamActorIds joins these forms: showing or setting the parameter goes through the
 * text, storing or loading goes through the integers. Both ways of filling the list replace its
 * old contents.
 */
#include "scene/helper/helper_actor_ids.h"

#include <cstdlib>

#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/entry.h"
#include "scene/helper/internal/helper_selection_support.h"
#include "scene/scene/scene_manager.h"

namespace xHelper {
namespace {

const xRix::eTypeNameEntry idsName("eActorIds", &typeid(eActorIds));
const xRix::eTypeNameEntry idName("eActorId", &typeid(xEntity::eActorId));

void StoreIds(xIo::xSdl::eWriter& writer, const eActorIds& ids)
{
    for (xEntity::eActorId id : ids)
        writer << int(id.Get());
}

void LoadIds(xIo::xSdl::eReader& reader, eActorIds& ids)
{
    ids.clear();
    // No count is stored, so the first token that is not an integer ends the list.
    while (reader.Test(xIo::xSdl::lexInt)) {
        xEntity::eActorId id(static_cast<unsigned short>(reader.GetInt()));
        xScene::ObjectIdValidate(id);
        ids.push_back(id);
    }
}

}  // namespace

string ActorIdsText(const eActorIds& ids)
{
    string text;
    for (xEntity::eActorId id : ids)
        text += (text.empty() ? "" : " ") + std::to_string(id.Get());
    return text;
}

eActorIds ActorIdsFromText(const char* text)
{
    eActorIds ids;
    const char* at = text ? text : "";
    while (*at) {
        char* end = nullptr;
        const unsigned long id = std::strtoul(at, &end, 10);
        // Where no number starts, one character must be skipped or the loop would never end.
        if (end == at) {
            ++at;
            continue;
        }
        // In "5 70000 7" the middle number is dropped whole, not cut to 16 bits, which leaves 5
        // and 7.
        if (id <= 0xFFFF)
            ids.push_back(xEntity::eActorId(static_cast<unsigned short>(id)));
        at = end;
    }
    return ids;
}

void ParamActorIds(const char* name, eActorIds& ids)
{
    xSelection::xInternal::ParamThroughText(
        name, xRix::eValueInfo(xRix::eValueInfo::eStored, !ids.empty()), [&] { return ActorIdsText(ids); },
        [&](const string& text) { ids = ActorIdsFromText(text.c_str()); },
        [&](xIo::xSdl::eWriter& writer) { StoreIds(writer, ids); },
        [&](xIo::xSdl::eReader& reader) { LoadIds(reader, ids); });
}

}  // namespace xHelper

// The levels of the entity's reflection walk: the actor's ids and players,
// the constrain mode, the flags and the entity's own functions.
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "base/named_enum.h"
#include "rix/call.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/server_ref.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/internal/entity_rix.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kActorIdUsed{"entity_rix", 44};
constexpr xDebug::eWhere kUnregisteredExtender{"entity_rix", 126};
// The attribute that marks the properties the editor offers for editing
// beside the plain ones.
constexpr int kEditedAttribute = 4;
constexpr int kLastPlayerShown = 255;

// Restores the flag "temporary_uid" however the re-registration ends.
class eTemporaryUid {
public:
    explicit eTemporaryUid(eEntity& entity) : entity_(entity), was_(entity.Flag(xFlags::temporary_uid))
    {
        entity_.Flag(xFlags::temporary_uid, true);
    }
    ~eTemporaryUid() { entity_.Flag(xFlags::temporary_uid, was_); }
    eTemporaryUid(const eTemporaryUid&) = delete;
    eTemporaryUid& operator=(const eTemporaryUid&) = delete;

private:
    eEntity& entity_;
    bool was_;
};

void SendActorRegistration(eEntity& entity, bool add)
{
    const xScene::eRegistration data(&entity, add);
    eEvent(xScene::EVENT_REGISTER_ACTOR, &data).Send();
}

// A player chosen among the scene's players, stored while there is one.
xRix::eValueInfo PlayerInfo(bool valid)
{
    xRix::eValueInfo info;
    info.editKind = xRix::eValueInfo::eEditCombo;
    info.itemsKind = xRix::eValueInfo::eItemsNamed;
    info.source = "gih_player";
    info.mask |= xRix::eValueInfo::eMaskEditor | xRix::eValueInfo::eMaskSource;
    info.SetFlag(xRix::eValueInfo::eStored, valid);
    return info;
}

// Serves a player as its number plus 1; true with the player a write gave.
// A number outside 0..255 names no player and is not taken.
bool ServePlayer(const char* name, ePlayerId current, xRix::eValueInfo info, ePlayerId* written)
{
    int shown = RixPlayer(current);
    if (!(xRix::Param(name, shown, &info) & xRix::eServeChanged) || shown < 0 || shown > kLastPlayerShown)
        return false;
    *written = RixPlayer(static_cast<uint8_t>(shown));
    return true;
}

void ConstrainNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    for (const xEnumWithNames::eItem* item = xEnumWithNames::eDef<eEntity::eConstrainMode>::Get(); item->name; ++item)
        items.items.push_back(item->name);
}

xRix::eServer* AsServer(eExtender* extender) { return extender; }

// Declares a function of one text argument "name" returning an extender;
// true with the argument when the request calls it now.
bool NamedFunction(const char* function, string* name)
{
    xRix::eContext call(nullptr, true);
    switch (xRix::FunctionEx(function, &typeid(xRix::eServer*), call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall:
        xRix::Param("name", *name);
        return call.PopForCall();
    default:
        return false;
    }
}

void Answer(eExtender* extender) { RixAnswer(AsServer(extender)); }

}  // namespace

void eEntityRix::Actor(eEntity& entity)
{
    const xRix::eValueInfo actorInfo = RixInfo({kEditedAttribute});
    int actor = entity.actorId_.Get();
    // A number outside the 16 bits of an actor id is not taken.
    if ((xRix::Param("actor_id", actor, &actorInfo) & xRix::eServeChanged) && actor >= 0 && actor <= 0xFFFF) {
        const eActorId wanted(static_cast<uint16_t>(actor));
        const eEntity* other = xScene::eScene::the ? xScene::eScene::the->FindActor(wanted) : nullptr;
        if (other && other != &entity) {
            xDebug::Warning(0, kActorIdUsed,
                            format("Changing actor id for %1% failed: already used by %2%") % Dump(&entity) %
                                Dump(other));
        } else if (wanted != entity.actorId_) {
            const eTemporaryUid temporary(entity);
            SendActorRegistration(entity, false);
            entity.actorId_ = wanted;
            SendActorRegistration(entity, true);
        }
    }

    if (!xRix::SublevelBegin("player"))
        return;
    xRix::eValueInfo own = PlayerInfo(entity.player_.IsValid());
    own.SetFlag(kEditedAttribute, true);
    own.SetFlag(xRix::eValueInfo::eObject, true);
    ePlayerId written;
    if (ServePlayer("", entity.player_, own, &written))
        entity.Player(written);
    if (ServePlayer("mask", entity.maskPlayer_, PlayerInfo(entity.maskPlayer_.IsValid()), &written))
        entity.maskPlayer_ = written;
    xRix::SublevelEnd();
}

void eEntityRix::Constrain(eEntity& entity)
{
    xRix::eValueInfo info = xRix::MakeSelectInfoEx(&ConstrainNames, nullptr);
    info.SetFlag(kEditedAttribute, true);
    int mode = entity.ConstrainMode();
    if (!(xRix::Param("constrain", mode, &info) & xRix::eServeChanged))
        return;
    // Only the named modes fit the state word's field.
    if (!xEnumWithNames::Find(xEnumWithNames::eDef<eEntity::eConstrainMode>::Get(), mode))
        return;
    entity.ConstrainMode(mode);
    entity.SetPlacement(nullptr, nullptr);
}

void eEntityRix::Flags(eEntity& entity)
{
    if (!xRix::SublevelBegin("flags"))
        return;
    const auto& definition = eEntityFlags::Definition();
    for (const int id : definition.Listed()) {
        bool value = entity.Flag(id);
        xRix::eValueInfo info = xRix::MakeFlagInfo(xRix::eValueInfo::eStored, value);
        info.editKind = xRix::eValueInfo::eEditCheck;
        info.mask |= xRix::eValueInfo::eMaskEditor;
        if (xRix::Param(definition.Infos()[id].name.c_str(), value, &info) & xRix::eServeChanged)
            definition.Set(&entity, entity.flags_, id, value);
    }
    xRix::SublevelEnd();
}

void eEntityRix::Functions(eEntity& entity)
{
    string name;
    if (NamedFunction("ExtenderCreate", &name)) {
        eExtender* extender = entity.ExtenderFind(name.c_str());
        if (!extender) {
            if (std::unique_ptr<eExtender> made(eExtender::Create(name.c_str())); made)
                extender = entity.Adopt(std::move(made));
            else
                xDebug::Warning(0, kUnregisteredExtender, format("%1%: unregistered extender") % name);
        }
        if (extender)
            Answer(extender);
    }
    name.clear();
    if (NamedFunction("Extender", &name))
        Answer(entity.ExtenderFind(name.c_str()));
    if (xRix::FunctionCalled("Delete"))
        Delete(&entity, DM_PLAIN);
}

}  // namespace xEntity

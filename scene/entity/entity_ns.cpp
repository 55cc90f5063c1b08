// The script notification's life: the alive list, arming and delivery,
// copies, validity, member access and the members of the classes that have
// them.
#include "scene/entity/entity_ns.h"

#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_ns_stack.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/entity/internal/entity_ns_null.h"
#include "scene/entity/internal/entity_script_handles.h"

namespace xEntity {
namespace {

// Constructors and the destructor keep the alive list that Current reads, while pending_ decides
// whether destruction still has a delivery to make. Sending goes through Deliver to the entity's
// extenders. Member access runs from SetMember through Access to the virtual Search, which the
// concrete classes answer with the NSM_ helpers over their own list of value pointers.
constexpr xDebug::eWhere kMemberNotFound{"entity_ns", 113};

}  // namespace

bool eNotifyScriptId::operator==(const eNotifyScriptId& other) const
{
    // A negative id never matches by number, so {"a", -1} and {"b", -1} differ and the names
    // decide.
    if (id >= 0 && id == other.id)
        return true;
    // Equal pointers also cover two null names; strcmp runs only when both are set.
    return name == other.name || (name && other.name && std::strcmp(name, other.name) == 0);
}

eNotifyScript::eNotifyScript()
{
    if (eNotifyScriptStack* stack = eNotifyScriptStack::Get())
        stack->Push(this);
}

eNotifyScript::eNotifyScript(eEntity* entity) : entity_(entity), pending_(entity != nullptr)
{
    if (eNotifyScriptStack* stack = eNotifyScriptStack::Get())
        stack->Push(this);
}

eNotifyScript::eNotifyScript(const eNotifyScript& other)
    : xRix::eServer(other), entity_(other.entity_), userData_(other.userData_), frozen_(other.frozen_)
{
}

eNotifyScript::~eNotifyScript()
{
    // Script values that named this notification name nothing from now on.
    xInternal::ScriptNotifyHandleDrop(this);
    // The list of the scene the object was made in may be gone with that
    // scene; only the current one can hold it.
    if (eNotifyScriptStack* stack = eNotifyScriptStack::SE_Find())
        stack->Remove(this);
}

const char* eNotifyScript::RIX_Name() const
{
    const char* name = IR_Id().name;
    return name ? name : "";
}

bool eNotifyScript::Search(eSearch&) { return false; }

void eNotifyScript::CopyTo(eNotifyScript& target) const
{
    target.entity_ = entity_;
    target.userData_ = userData_;
    // Through the setter, so a changed state calls the target's OnFrozen. eNotifyScriptOf copies
    // the members after this, so OnFrozen still sees the target's old ones.
    target.Frozen(frozen_);
}

void eNotifyScript::Frozen(bool frozen)
{
    if (frozen_ == frozen)
        return;
    // Set before the call because overrides such as NS_Contact's read Frozen().
    frozen_ = frozen;
    OnFrozen();
}

void eNotifyScript::Deliver()
{
    if (entity_ && entity_->Extenders())
        entity_->Extenders()->DeliverScript(*this);
}

void eNotifyScript::Send()
{
    // Disarmed first, so OnDestroy does not deliver it again. The flag is not tested here: an
    // object that was never armed is delivered too.
    pending_ = false;
    Deliver();
}

void eNotifyScript::NoSend() { pending_ = false; }

void eNotifyScript::OnDestroy()
{
    if (!pending_)
        return;
    pending_ = false;
    Deliver();
}

std::unique_ptr<eNotifyScript> eNotifyScript::GetCopy() const
{
    std::unique_ptr<eNotifyScript> copy(NewObject());
    CopyTo(*copy);
    return copy;
}

bool eNotifyScript::IsValidFor(const char*, int flags) const { return IsValidForRixCall(flags); }

bool eNotifyScript::IsValidForRixCall(int flags) const
{
    if (this == &Null())
        return false;
    // Flags 2 passes without an entity; flags 3 has bit 0 set and needs one.
    return !(flags & 1) || entity_ != nullptr;
}

eNotifyScript& eNotifyScript::Current()
{
    const eNotifyScriptStack* stack = eNotifyScriptStack::SE_Find();
    eNotifyScript* newest = stack ? stack->Newest() : nullptr;
    return newest ? *newest : Null();
}

eNotifyScript& eNotifyScript::Null() { return xInternal::nullNotifyScript; }

eNotifyScript* xInternal::eNullNotifyScript::NewObject() const { return new eNullNotifyScript; }

bool eNotifyScript::Access(eSearch& search)
{
    if (Search(search))
        return true;
    xDebug::Warning(0, kMemberNotFound,
                    format("%1%: NotifyScript member not found in %2%") % search.name % RIX_Name());
    return false;
}

bool eNotifyScript::SetMember(std::unique_ptr<eValue> box)
{
    if (!box)
        return false;
    eSearch search{box->name, &box->Type(), nullptr, nullptr};
    // Moving the pointer leaves the box where it is, so the name and type taken above stay valid.
    // They must be read first, since box is null afterwards.
    search.value = std::move(box);
    return Access(search);
}

bool eNotifyScript::NSM_Search(eMembers members, eSearch& search)
{
    for (eValue* member : members)
        if (member->Search(search))
            return true;
    return false;
}

void eNotifyScript::NSM_Store(eMembers members, xIo::xSdl::eWriter& writer) const
{
    // Written in list order; NSM_Load finds members by name, so reordering the list does not break
    // loading.
    for (const eValue* member : members)
        member->Store(writer, *this);
}

bool eNotifyScript::NSM_Load(eMembers members, xIo::xSdl::eReader& reader)
{
    const string& key = reader.Token().text;
    for (eValue* member : members)
        if (key == member->name) {
            // Load may move the reader past the key, so key is not used after it.
            member->Load(reader);
            return true;
        }
    // Nothing was consumed, so the caller can still skip the block.
    return false;
}

void eNotifyScript::NSM_Copy(eMembers members, eNotifyScript& target) const
{
    // Through the target's search: a member of the same name and type takes
    // the datum, a custom notification adopts the value.
    for (const eValue* member : members) {
        eSearch search{member->name, &member->Type(), nullptr, member->Clone()};
        // The result is ignored: a value the target has no place for is dropped without Access's
        // warning.
        target.Search(search);
    }
}

void eNotifyScript::NSM_Update(eMembers members)
{
    for (eValue* member : members)
        member->Update(*this);
}

void eNotifyScript::NSM_RIX_Handle(eMembers members)
{
    // The list passed in decides what is shown: NS_Contact passes four of its six values, leaving
    // out normal and direction.
    for (eValue* member : members)
        member->RIX_Handle();
}

}  // namespace xEntity

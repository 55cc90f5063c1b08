// The base order: ids, flags, the owner, the registry look-up, the base
// request and the dump.
#include "scene/entity/entity_order.h"

#include <cstring>

#include "base/text.h"

namespace xEntity::xOrder {

// The request keeps the pointer, not a copy of the text, so the name must outlive it. The
// const_cast only fits the datum's type: eOrder::Request just reads the name.
eRequest eRequest::OfName(const char* name) { return eRequest(eOrder::RequestType(), const_cast<char*>(name)); }

eOrder::~eOrder() = default;

eReport eOrder::Execute() { return eR_Done; }

void eOrder::Stop() {}

void eOrder::Sync(eSyncer&) {}

bool eOrder::CanStore() const
{
    const char* id = IR_Id();
    for (const eInfo& info : IR_Infos())
        if (xIntrusive::SameKey(info.key, id))
            return true;
    return false;
}

void eOrder::Load(xIo::xSdl::eReader&) {}

void eOrder::Store(xIo::xSdl::eWriter&) const {}

bool eOrder::Request(eRequest& request)
{
    // The type is checked before the cast below, because requests of other types carry a datum
    // that need not be text.
    if (request.type != RequestType() || !request.datum)
        return false;
    return EqualNoCase(static_cast<const char*>(request.datum), IR_Id());
}

void eOrder::OnOwner() {}

void eOrder::GetDump(string& out, int indent) const
{
    const string margin(size_t(indent > 0 ? indent : 0) * 2, ' ');
    out += margin;
    out += "[";
    out += std::to_string(id_);
    out += "] ";
    string local;
    GetLocalDump(local);
    for (const char c : local) {
        out += c;
        if (c == '\n')
            out += margin;
    }
}

void eOrder::GetLocalDump(string&) const {}

eOrder* eOrder::Tries(int n)
{
    // The mask keeps n out of the state bits above the low 16: Tries(-1) stores 65535,
    // Tries(65536) stores 0.
    flags_ = (flags_ & ~eF_Tries) | (uint32_t(n) & eF_Tries);
    return this;
}

void eOrder::Owner(eEntity* owner)
{
    // Stored before the hook runs, since overrides read Owner(): eComplex passes it on to its
    // queued orders.
    owner_ = owner;
    OnOwner();
}

string eOrder::Dump() const
{
    string out;
    GetDump(out, 0);
    return out;
}

int eOrder::RequestType()
{
    static const int type = eEnum<eRequest, 0>::eDef::Get()++;
    return type;
}

}  // namespace xEntity::xOrder

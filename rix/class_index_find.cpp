// The look-ups of a class index, and the gets and sets it serves.
#include "rix/check_type.h"
#include "rix/internal/class_index.h"
#include "rix/internal/class_index_key.h"
#include "rix/internal/type_failure.h"
#include "rix/server.h"

namespace xRix::xInternal {

using namespace xRequest;

namespace {

bool SameBytes(const char* a, const char* b, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

}  // namespace

// A key of one name is the name; of several, the names after their lengths.
bool eClassIndex::Matches(const eSlot& slot, const eName& target)
{
    if (slot.steps != target.Size())
        return false;
    if (slot.steps == 1) {
        const string& name = target[0].name;
        return slot.key.size() == name.size() && SameBytes(slot.key.data(), name.data(), name.size());
    }
    string key;
    for (const eName::eElement& element : target.elements)
        AppendStep(key, element.name.data(), element.name.size());
    return key == slot.key;
}

[[gnu::always_inline]] inline const eClassIndex::eSlot* eClassIndex::Slot(const eName& target,
                                                                          uint64_t hash) const
{
    if (slots_.empty())
        return nullptr;
    const size_t mask = mask_;
    for (size_t i = SlotOf(hash, shift_);; i = (i + 1) & mask) {
        const eSlot& slot = slots_[i];
        if (!slot.Used())
            return nullptr;
        if (slot.hash != hash)
            continue;
        // One name, the common case, compared here.
        if (slot.steps == 1 && target.Size() == 1) {
            const string& name = target[0].name;
            if (slot.key.size() == name.size() && SameBytes(slot.key.data(), name.data(), name.size()))
                return &slot;
        } else if (Matches(slot, target)) {
            return &slot;
        }
    }
}

[[gnu::always_inline]] inline eClassIndex::eFound eClassIndex::FindInline(const eName& target,
                                                                           const eIndexedProperty** property) const
{
    const eSlot* slot = Slot(target, Hash(target));
    if (!slot)
        return eNotFound;
    // A named declaration answers at its path; an empty-named one answers
    // the open path of its level (or the empty path at the top). The walk
    // meets the one declared first.
    int32_t first = slot->named;
    if ((target.IsOpen() || target.Empty()) && slot->empty >= 0 && (first < 0 || slot->empty < first))
        first = slot->empty;
    if (first < 0)
        return eNotFound;
    const eIndexedProperty& found = properties_[size_t(first)];
    if (!found.serve)
        return eWalk;
    *property = &found;
    return eFoundField;
}

namespace {

// The get or set of the property as its declaration's context would serve
// it in the walk.
[[gnu::always_inline]] inline void ServeIndexed(eServer* server, const eIndexedProperty& property, uint32_t kind,
                                                const eName& target, eValue* value, const std::type_info* type,
                                                string* text)
{
    // A mismatch is reported; the field is still served. A match clears the
    // failure flag as the check does.
    if (type) {
        if (*property.type == *type)
            xCheckType::xInternal::failed = false;
        else
            xCheckType::IsEqual((kind & eKindMask) == eKindGet ? "get property" : "set property", target,
                                property.type, type);
    }
    // What the declaration's context would do: the value takes the
    // description when it still has the default one.
    if (value->info.IsDefault())
        value->info = property.info;
    property.serve(reinterpret_cast<char*>(server) + property.offset, value, text, property.info, kind);
}

}  // namespace

void ServeFound(eServer* server, const eIndexedProperty& property, uint32_t kind, const eName& target, eValue* value,
                const std::type_info* type, string* text)
{
    ServeIndexed(server, property, kind, target, value, type, text);
}

eClassIndex::eFound eClassIndex::Find(const eName& target, const eIndexedProperty** property) const
{
    return FindInline(target, property);
}

eClassIndex::eFound ServeByIndex(eServer* server, const eName& target, uint32_t kind, eValue* value,
                                 const std::type_info* type, string* text)
{
    const eClassIndex* index = eClassIndex::Of(server, &typeid(*server));
    if (!index)
        return eClassIndex::eWalk;
    const eIndexedProperty* property = nullptr;
    const eClassIndex::eFound found = index->FindInline(target, &property);
    if (found == eClassIndex::eFoundField)
        ServeIndexed(server, *property, kind, target, value, type, text);
    return found;
}

}  // namespace xRix::xInternal

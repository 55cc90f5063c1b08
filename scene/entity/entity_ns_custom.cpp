// The custom script notification: its values, their adoption, store, load
// and copy.
#include "scene/entity/entity_ns_custom.h"

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace xEntity {
namespace {

// Carries an open set of values under one name: the hooks gather raw pointers with Members and
// hand them to the base class's NSM_ walks, while values_ keeps ownership. Values enter by
// adoption in Search, from text in LoadMember, or as clones. The stored text begins with a string
// where the base class writes an identifier, and by that difference eNotifyScript::Create picks
// this class.
constexpr xDebug::eWhere kUnknownValue{"entity_ns", 217};

}  // namespace

NS_Custom::NS_Custom(const NS_Custom& other) : eNotifyScript(other), name_(other.name_)
{
    for (const auto& value : other.values_)
        values_.push_back(value->Clone());
}

// Called here, while name_ and values_ still exist and virtual calls still reach this class's
// overrides.
NS_Custom::~NS_Custom() { OnDestroy(); }

std::vector<eNotifyScript::eValue*> NS_Custom::Members() const
{
    std::vector<eValue*> members;
    members.reserve(values_.size());
    for (const auto& value : values_)
        members.push_back(value.get());
    return members;
}

void NS_Custom::RIX_Handle() { NSM_RIX_Handle(Members()); }

void NS_Custom::Update() { NSM_Update(Members()); }

bool NS_Custom::Search(eSearch& search)
{
    if (NSM_Search(Members(), search))
        return true;
    if (!search.value)
        return false;
    // A held value matches on both name and type, so setting "speed" as a string beside a float
    // "speed" appends a second value.
    values_.push_back(std::move(search.value));
    return true;
}

void NS_Custom::Store(xIo::xSdl::eWriter& writer) const
{
    writer << name_;
    StoreEntity(writer);
    if (!values_.empty())
        writer << xIo::xSdl::endl;
    StoreMembers(writer);
}

void NS_Custom::StoreMembers(xIo::xSdl::eWriter& writer) const { NSM_Store(Members(), writer); }

void NS_Custom::CopyTo(eNotifyScript& target) const
{
    eNotifyScript::CopyTo(target);
    NSM_Copy(Members(), target);
}

bool NS_Custom::LoadMember(xIo::xSdl::eReader& reader)
{
    const string key = reader.Token().text;
    std::unique_ptr<eValue> value = eValue::Create(key.c_str());
    if (!value)
        xDebug::Error(kUnknownValue, format("%1%: Unknown NotifyScript value") % key);
    value->Load(reader);
    values_.push_back(std::move(value));
    return true;
}

}  // namespace xEntity

#pragma once
// The script notification of any name, not registered: it carries whatever
// values it is given. A search for a value it lacks, with a value box,
// makes it adopt the box, so scripts add values by setting them.
//
//     xEntity::NS_Custom alarm("alarm", entity);
//     alarm.SetMember("position", Vec3(1, 2, 0));   // adopted
//     alarm.Send();
#include <memory>
#include <vector>

#include "base/string.h"
#include "scene/entity/entity_ns.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/scene_api.h"

namespace xEntity {

class SCENE_API NS_Custom final : public eNotifyScript {
public:
    using eValues = std::vector<std::unique_ptr<eValue>>;

    explicit NS_Custom(const string& name) : name_(name) {}
    NS_Custom(const string& name, eEntity* entity) : eNotifyScript(entity), name_(name) {}
    // The name and copies of the values; see eNotifyScript's copy.
    NS_Custom(const NS_Custom& other);
    ~NS_Custom() override;

    const eInfo* IR_Info() const override { return nullptr; }
    // Its name, with no number.
    eNotifyScriptId IR_Id() const override { return {name_.c_str(), -1}; }
    // An empty one of the same name.
    eNotifyScript* NewObject() const override { return new NS_Custom(name_); }

    void RIX_Handle() override;
    void Update() override;
    // Every value in order; then, with a value box, the box is adopted.
    bool Search(eSearch& search) override;
    // The name as a string, the entity reference, a line end when there
    // are values, each value's block.
    void Store(xIo::xSdl::eWriter& writer) const override;
    void CopyTo(eNotifyScript& target) const override;
    void StoreMembers(xIo::xSdl::eWriter& writer) const override;
    // A value of the registered class the block names, appended.
    bool LoadMember(xIo::xSdl::eReader& reader) override;

    const string& Name() const { return name_; }
    const eValues& Values() const { return values_; }

private:
    // The values, for the member walks.
    std::vector<eValue*> Members() const;

    string name_;
    eValues values_;
};

}  // namespace xEntity

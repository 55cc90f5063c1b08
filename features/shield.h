#pragma once
// The shield extender: switches an entity's shield parts, every volume whose
// name begins with "shield" together with the bone of its name. A shield on
// is shown and takes contacts, bullets, blasts (unless "no_blast") and
// visibility tests; one off is hidden and takes none.
//
//     shield { {on} {no_blast} }
//     xRix::xService::Set(shield, xRix::eName("on"), value, &typeid(bool));   // re-applied
#include "features/features_api.h"
#include "scene/entity/entity_extender.h"

namespace xEntity {

class FEATURES_API eShieldExtender : public eExtender {
public:
    const char* Name() const override { return "shield"; }
    const char* FullName() const override { return "shield"; }
    // "on"; a write applies the shield.
    void RIX_Handle() override;
    // NC_Spawn: subscribes to "cut_parts" and applies the shield.
    void OnNotify(eNotify& notify) override;
    // "cut_parts" applies the shield to the parts that remain.
    void OnNotifyScript(eNotifyScript& notify, int parameter) override;
    // The words "on", "off" and "no_blast".
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // "on" or "off" when it differs from the prototype's.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new eShieldExtender; }

    // Sets the shield volumes' abilities and their bones to the state.
    void ApplyShield();

    bool on = false;
    bool no_blast = false;
};

}  // namespace xEntity

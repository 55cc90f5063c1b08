#pragma once
// The detail extender: shows a random half of an entity's detail bones (the
// bones whose names begin with "detail"), so that copies of one prototype
// look different; with "random" off each detail bone is a switch of its own.
//
//     detail { {random 0} {detail_antenna 1} {detail_box 0} }   // through reflection
#include "features/features_api.h"
#include "scene/entity/entity_extender.h"

namespace xEntity {

class FEATURES_API eDetailExtender : public eExtender {
public:
    // Fixed and stored through reflection.
    uint32_t Options() const override { return eO_Fixed | eO_StoreRix; }
    const char* Name() const override { return "detail"; }
    const char* FullName() const override { return "detail"; }
    // "random", then with it off one bool per detail bone; switching it on
    // rolls every detail bone anew.
    void RIX_Handle() override;
    // NC_Spawn rolls the details while "random" is on.
    void OnNotify(eNotify& notify) override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new eDetailExtender; }

    // One draw of the shared generator per detail bone: shown from one half up.
    void RollDetails();

    bool random = true;
};

}  // namespace xEntity

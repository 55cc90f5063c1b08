#pragma once
// The enumerator extender: shows a number from a named group on the digit
// bones of an entity's model (bones whose names begin with "enumerator"),
// the units on each mesh's first part, the tens on the second, and so on.
//
//     enumerator { {"" 1} {group "red"} {number 42} {digit_folder "red/"} }   // through reflection
#include <cstdint>

#include "features/enumerator_group.h"
#include "features/features_api.h"
#include "io/name.h"
#include "scene/entity/entity_extender.h"

namespace xEntity {

class FEATURES_API eEnumeratorExtender : public eExtender {
public:
    // Fixed and stored through reflection.
    uint32_t Options() const override { return eO_Fixed | eO_StoreRix; }
    const char* Name() const override { return "enumerator"; }
    const char* FullName() const override { return "enumerator"; }
    // "" (shown), "group" with the scene's groups offered, "number",
    // "digit_folder"; a write takes and shows the number anew.
    void RIX_Handle() override;
    // NC_Spawn resolves the group, takes the number and shows it; NC_Destroy
    // of a temporary entity returns the number.
    void OnNotify(eNotify& notify) override;
    // The shown flag, the group name and the digit folder; no number, no group.
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new eEnumeratorExtender; }

    // The group of the name in the scene's groups; the default one, the name
    // cleared and a warning, when no group has it.
    void ResolveGroup();
    // Keeps the number when the group reserves it, else draws one (with a
    // warning for a number that was set).
    void AcquireNumber();
    // The digit textures on the digit bones' meshes, the bones enabled while
    // a number is held and shown.
    void ShowNumber();

    bool shown = true;
    string groupName;
    int32_t number = -1;
    // Held by the scene's groups.
    eEnumeratorGroup* group = nullptr;
    xIo::eResourceName digitFolder;
};

// The texture name of a digit in a folder of the digit textures.
FEATURES_API xIo::eResourceName EnumeratorDigitTexture(const xIo::eResourceName& folder, char digit);

}  // namespace xEntity

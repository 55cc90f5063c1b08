#pragma once
// A user property bound to the bool setting of its own name: the editor's
// page shows the setting, and its command flips it.
//
//     static xSet::eSet<bool> path("v_path", false);
//     static xUserProperty::ePropertyBoolSet pathProperty(xUserProperty::UPT_SETTINGS(), "v_path", 7);
#include "app/user_property.h"
#include "base/set.h"
#include "features/features_api.h"

namespace xUserProperty {

class FEATURES_API ePropertyBoolSet : public eUserProperty {
public:
    using eUserProperty::eUserProperty;
    ~ePropertyBoolSet() override;

    // Finds the setting of the property's name and listens to its changes.
    void Create() override;
    // Stops listening and forgets the setting.
    void Destroy() override;
    // One bool parameter of the property's name: a different value written
    // by the request is stored and announced.
    void RIX_Handle() override;
    // Inverts the setting and announces it.
    void Process(int command) override;

    // The setting; null outside Create and Destroy.
    xSet::eSet<bool>* Setting() const { return setting_; }

private:
    // The last name of the path: the setting's name.
    string Key() const;

    xSet::eSet<bool>* setting_ = nullptr;
};

}  // namespace xUserProperty

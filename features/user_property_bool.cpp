// The bool-setting user property.
#include "features/user_property_bool.h"

#include <typeinfo>

#include "rix/serve_param.h"

namespace xUserProperty {

// Destroy returns early when no setting is held, so destruction is harmless before Create or after
// an explicit Destroy.
ePropertyBoolSet::~ePropertyBoolSet() { Destroy(); }

string ePropertyBoolSet::Key() const { return GetName(Name().Text().c_str()); }

void ePropertyBoolSet::Create()
{
    // A repeated Create must not add Changed twice, since Destroy removes it once.
    if (setting_)
        return;
    setting_ = static_cast<xSet::eSet<bool>*>(xSet::Search(Key().c_str(), &typeid(bool)));
    setting_->NotifyAdd(&Changed);
}

void ePropertyBoolSet::Destroy()
{
    if (!setting_)
        return;
    setting_->NotifyRemove(&Changed);
    setting_ = nullptr;
}

void ePropertyBoolSet::RIX_Handle()
{
    if (!setting_)
        return;
    // Param works on a local copy, so comparing it with the setting afterwards reveals whether the
    // request wrote a different value.
    bool value = setting_->Value();
    xRix::Param(Key().c_str(), value);
    if (value != setting_->Value()) {
        *setting_ = value;
        setting_->OnChanged();
    }
}

void ePropertyBoolSet::Process(int)
{
    if (!setting_)
        return;
    *setting_ = !setting_->Value();
    setting_->OnChanged();
}

}  // namespace xUserProperty

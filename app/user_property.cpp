// The user properties' registry, their page kinds and their module's id.
#include "app/user_property.h"

#include "base/intrusive_registrator_head.h"

INTRUSIVE_REGISTRY(APP_API, xUserProperty::eUserProperty, xUserProperty::eUserProperty);
EXTENSIBLE_ENUM(APP_API, xUserProperty::eUserProperty, 0);

namespace xUserProperty {

namespace {

int NextKind() { return eEnum<eUserProperty, 0>::eDef::Get()++; }

}  // namespace

int UPT_SCENE()
{
    static const int kind = NextKind();
    return kind;
}

int UPT_SELECTION()
{
    static const int kind = NextKind();
    return kind;
}

int UPT_SETTINGS()
{
    static const int kind = NextKind();
    return kind;
}

int eUserProperties::id = -1;

}  // namespace xUserProperty

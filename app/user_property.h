#pragma once
// User properties: settings and commands that editors show on pages of a
// kind, each stored with the scene files of its place. Properties register
// themselves in construction order; the module of the group "app.start"
// lives while the application runs.
//
//     static xUserProperty::eUserProperty shutter(xUserProperty::UPT_SETTINGS(), "shutter", 7);
//     shutter.Name();   // "shutter"
#include <cstdint>

#include "app/app_api.h"
#include "base/extensible_enum.h"
#include "base/global_module.h"
#include "base/intrusive_registrator.h"
#include "base/string.h"

namespace xUserProperty {

class APP_API eUserProperty : public eIntrusiveRegistrator<eUserProperty, eUserProperty> {
public:
    // place: the scene files it belongs to (1 map, 2 mission, 4 state).
    eUserProperty(int type, const char* path, uint32_t place) : type_(type), path_(path), place_(place) {}

    int Type() const { return type_; }
    const string& Name() const { return path_; }
    uint32_t Place() const { return place_; }

private:
    int type_;
    string path_;
    uint32_t place_;
};

// The page kinds: each takes the next number (from 0) at its first use.
APP_API int UPT_SCENE();
APP_API int UPT_SELECTION();
APP_API int UPT_SETTINGS();

// The module that lives while the application runs.
class APP_API eUserProperties : public eGlobalModule {
public:
    static eUserProperties* Find() { return static_cast<eUserProperties*>(GM_Find(id)); }
    int GM_Id() const override { return id; }

    static int id;
};

}  // namespace xUserProperty

INTRUSIVE_REGISTRY_DECLARE(APP_API, xUserProperty::eUserProperty, xUserProperty::eUserProperty);
EXTENSIBLE_ENUM_DECLARE(APP_API, xUserProperty::eUserProperty, 0);

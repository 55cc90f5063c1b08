#pragma once
// Environment parameters: one kind per aspect of the world's look (haze,
// light, sky, thunder, weather, wind), each registered by name with a
// factory that makes it with its defaults. A kind's keys are reflected and
// stored in preset files; Apply pushes its values where they take effect.
//
//     xScene::xEnvironment::eParameter* haze = xScene::xEnvironment::eParameter::IR_Create("haze");
//     haze->Apply();
//     delete haze;
#include "base/intrusive_registrator.h"
#include "rix/server.h"
#include "rix/value_info.h"
#include "scene/scene_api.h"

namespace xScene::xEnvironment {
class eParameter;
}  // namespace xScene::xEnvironment

// The registry of parameter kinds by name.
INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eIntrusiveRegInfo<xScene::xEnvironment::eParameter, const char*>,
                           xScene::xEnvironment::eParameter);

namespace xScene::xEnvironment {

class SCENE_API eParameter : public xRix::eServer, public eIR_Item<eParameter, const char*> {
public:
    using eRecord = eIntrusiveRegInfo<eParameter, const char*>;

    ~eParameter() override;

    // Pushes the values into the render library or the environment's
    // extenders; nothing in the base.
    virtual void Apply() const;

    // The kind's record and name.
    const eRecord* IR_Info() const override = 0;
    const char* IR_Id() const override { return IR_Info()->key; }
};

// How the editor shows a key: a picker named by its browse descriptor.
SCENE_API xRix::eValueInfo BrowserInfo(const char* descriptor);

}  // namespace xScene::xEnvironment

// What every kind declares: its record and IR_Info returning it.
#define ENV_PARAMETER_KIND()                                          \
public:                                                               \
    const eRecord* IR_Info() const override { return &static_info; } \
    static const eRecord static_info

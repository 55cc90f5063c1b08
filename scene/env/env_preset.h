#pragma once
// An environment preset: a named set holding one parameter of every
// registered kind, in ascending order of kind name (haze, light, sky,
// thunder, weather, wind). Applying it applies each parameter in turn.
//
//     xScene::xEnvironment::ePreset defaults;      // every kind at its defaults
//     defaults.Apply();
//     std::unique_ptr<ePreset> copy(preset->GetInstance());
#include <vector>

#include "base/string.h"
#include "rix/server.h"
#include "scene/scene_api.h"

namespace xScene::xEnvironment {

class eParameter;

class SCENE_API ePreset : public xRix::eServer {
public:
    using eParameters = std::vector<eParameter*>;

    // One parameter of every registered kind, made by the kinds' factories.
    ePreset();
    ~ePreset() override;
    ePreset(const ePreset&) = delete;
    ePreset& operator=(const ePreset&) = delete;

    const char* RIX_Name() const override { return "ePreset"; }
    // Every parameter as a level named after its kind.
    void RIX_Handle() override;
    // Applies the parameters in order.
    virtual void Apply() const;

    // A deep copy: the stored text read back into a new preset, which the
    // caller owns; the name goes with it.
    ePreset* GetInstance() const;

    const eParameters& Parameters() const { return parameters_; }
    // The parameter of that kind, or null.
    eParameter* Find(const char* kind) const;
    const string& Name() const { return name; }
    void Name(const string& text) { name = text; }
    bool Changed() const { return changed_; }
    void Changed(bool on) { changed_ = on; }

    // Read and written by the presets' named vector.
    string name;

private:
    eParameters parameters_;
    bool changed_ = true;
};

}  // namespace xScene::xEnvironment

// A preset: its parameters in kind order, its reflection and deep copy.
#include "scene/env/env_preset.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "io/buffer_stream.h"
#include "rix/param.h"
#include "rix/service.h"
#include "scene/env/env_parameter.h"

namespace xScene::xEnvironment {

// Builds and owns one parameter per registered kind that has a creator, sorted by IR_Id. That
// order serves both RIX_Handle and Apply. GetInstance copies by writing this preset through
// RIX_Handle and reading the text into a fresh one.
ePreset::ePreset()
{
    for (const eParameter::eRecord& record : eParameter::IR_Infos())
        if (record.creator)
            parameters_.push_back(record.creator());
    // The order is strcmp's, byte by byte, so it doesn't depend on the order of registration.
    std::stable_sort(parameters_.begin(), parameters_.end(), [](const eParameter* a, const eParameter* b) {
        return std::strcmp(a->IR_Id(), b->IR_Id()) < 0;
    });
}

ePreset::~ePreset()
{
    for (eParameter* parameter : parameters_)
        delete parameter;
}

void ePreset::RIX_Handle()
{
    // A parameter whose level doesn't open is skipped and keeps its values.
    for (eParameter* parameter : parameters_)
        if (xRix::SublevelBegin(parameter->IR_Id())) {
            parameter->RIX_Handle();
            xRix::SublevelEnd();
        }
}

void ePreset::Apply() const
{
    for (const eParameter* parameter : parameters_)
        parameter->Apply();
}

ePreset* ePreset::GetInstance() const
{
    auto copy = std::make_unique<ePreset>();
    // RIX_Handle covers only the parameters, so the name is copied by hand; changed_ isn't, and
    // starts true in the copy.
    copy->name = name;
    xIo::eMemoryStream stream(256);
    stream << static_cast<const xRix::eServer*>(this);
    stream.Reset();
    stream >> static_cast<xRix::eServer*>(copy.get());
    return copy.release();
}

eParameter* ePreset::Find(const char* kind) const
{
    for (eParameter* parameter : parameters_)
        if (std::strcmp(parameter->IR_Id(), kind) == 0)
            return parameter;
    return nullptr;
}

}  // namespace xScene::xEnvironment

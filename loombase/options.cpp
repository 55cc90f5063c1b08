/*
 * Connects option parameters to their groups through two registries, matching them by name at each
 * call instead of storing links. Changes run from eOptions through each group to its parameters,
 * while an update runs from a parameter to its group.
 */
#include "loombase/options.h"

#include <cstring>

#include "base/debug.h"
#include "base/format.h"
#include "base/intrusive_registrator_head.h"
#include "rix/param.h"

INTRUSIVE_REGISTRY(LOOMBASE_API, xOptions::eGroup, xOptions::eGroup);
INTRUSIVE_REGISTRY(LOOMBASE_API, xOptions::eParameter, xOptions::eParameter);

namespace {

constexpr const char* kSource = "options";
constexpr int kUnknownGroupLine = 46;

// A null name matches nothing, not even another null.
bool SameName(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

}  // namespace

xOptions::eGroup::~eGroup() = default;

void xOptions::eGroup::ApplyChanges(bool flag)
{
    for (eParameter& parameter : eParameter::Instances())
        if (SameName(parameter.Group(), Name()))
            parameter.ApplyChanges(flag);
}

xOptions::eParameter::~eParameter() = default;

void xOptions::eParameter::Update()
{
    for (eGroup& group : eGroup::Instances()) {
        // Only the first match is updated, whereas ApplyChanges reaches every group.
        if (SameName(group.Name(), group_)) {
            group.Update();
            return;
        }
    }
    xDebug::Warning(0, kSource, kUnknownGroupLine, format("%1%: Unknown options group") % group_);
}

void eOptions::RIX_Handle()
{
    for (eParameter& parameter : eParameter::Instances()) {
        // A sub-level that does not begin skips its parameter and must not be ended.
        if (xRix::SublevelBegin(parameter.Group())) {
            parameter.RIX_Handle();
            xRix::SublevelEnd();
        }
    }
}

void eOptions::ApplyChanges(bool flag)
{
    for (eGroup& group : eGroup::Instances())
        group.ApplyChanges(flag);
}

// The parameter base and the editor's pickers.
#include "scene/env/env_parameter.h"

namespace xScene::xEnvironment {

eParameter::~eParameter() = default;

void eParameter::Apply() const {}

xRix::eValueInfo BrowserInfo(const char* descriptor)
{
    xRix::eValueInfo info;
    info.itemsKind = xRix::eValueInfo::eItemsBrowser;
    info.source = descriptor;
    info.SetFlag(xRix::eValueInfo::eBrowse, true);
    info.mask |= xRix::eValueInfo::eMaskSource;
    return info;
}

}  // namespace xScene::xEnvironment

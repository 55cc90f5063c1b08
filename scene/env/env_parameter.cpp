// The parameter base and the editor's pickers.
#include "scene/env/env_parameter.h"

#include "rix/serve_copy.h"

namespace xScene::xEnvironment {

eParameter::~eParameter() = default;

void eParameter::Apply() const {}

xRix::eValueInfo BrowserInfo(const char* descriptor) { return xRix::BrowserInfo(descriptor); }

}  // namespace xScene::xEnvironment

#include "scene/helper/helper_selector.h"

namespace xHelper {

eSelector::~eSelector() = default;

const char* eSelector::RIX_Name() const { return "selector"; }

}  // namespace xHelper

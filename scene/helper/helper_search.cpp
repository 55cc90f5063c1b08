#include "scene/helper/helper_search.h"

namespace xHelper {

eSearch::~eSearch() = default;

}  // namespace xHelper

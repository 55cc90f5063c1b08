/*
 * Supplies the do-nothing base report, so a searchable that refers to nothing needs no override.
 */
#include "scene/helper/helper_searchable.h"

namespace xHelper {

eSearchable::~eSearchable() = default;

void eSearchable::Search(eSearch&) {}

}  // namespace xHelper

#pragma once
// Lists of actor ids that commands and filters name units by.
#include <vector>

#include "scene/entity/entity_ids.h"

namespace xHelper {

using eActorIds = std::vector<xEntity::eActorId>;

}  // namespace xHelper

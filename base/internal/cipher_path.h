#pragma once
// Internal: lets tests run the block cipher's table path on a processor that
// has the AES instructions, so that both paths meet the same blocks. The
// product never forces the tables.
#include "base/base_api.h"

namespace xCrypt::xRijndael::xInternal {

// With force set every block goes through the tables; without it, through
// the processor's instructions where it has them.
BASE_API void ForceTables(bool force);
// Whether blocks now go through the processor's instructions.
BASE_API bool UsesAesInstructions();

}  // namespace xCrypt::xRijndael::xInternal

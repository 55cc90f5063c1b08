#pragma once
// The process-wide cipher of the text cipher, keyed by its pass phrase.
#include "loombase/loombase_api.h"

namespace xCrypt {
class eCipher;
}

namespace xCipher::xInternal {

LOOMBASE_LOCAL xCrypt::eCipher& TheCipher();

}  // namespace xCipher::xInternal

#pragma once
// Whether a data block read from a packed file can be used: every count
// within its table, every offset inside the used characters, every string
// zero-terminated at its length, every reference and value index in range.
namespace Localization {
class LocalizationData;
}

namespace Localization::Internal {

bool IsSound(const LocalizationData& data);

}  // namespace Localization::Internal

#pragma once
// Internal to the archive cipher: its byte mixing and the AES rounds in one
// pass over whole groups of 32 blocks, on 512-bit vectors. Only where
// LanesAvailable() holds; the blocks done, a multiple of 32.
#include <cstddef>
#include <cstdint>

#include "base/cipher_rijndael.h"

namespace FileSystem::Crypt::xLanes {

// Asked once, when the library loads.
bool LanesAvailable();

size_t EncryptGroups(const xCrypt::xRijndael::eSchedule& schedule, unsigned char* out, const unsigned char* in,
                     size_t blocks);
size_t DecryptGroups(const xCrypt::xRijndael::eSchedule& schedule, unsigned char* out, const unsigned char* in,
                     size_t blocks);

} // namespace FileSystem::Crypt::xLanes

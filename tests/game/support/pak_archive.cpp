/*
 * Returns the bytes enciphered in place at unchanged length; the pak setter must first key the
 * cipher from the file name and byte count.
 */
#include "tests/game/support/pak_archive.h"

#include <gtest/gtest.h>

#include "game/filesystem/filesystem_crypt_keys.h"
#include "game/filesystem/filesystem_crypt_rijndael.h"

std::string EncipherAs(const std::string& fileName, std::string bytes)
{
    FileSystem::Crypt::Rijndael cipher;
    FileSystem::Crypt::PakSetKeyCrypters pak;
    EXPECT_NE(pak.SetKeys(fileName, uint32_t(bytes.size()), &cipher), 0);
    EXPECT_TRUE(cipher.HasKey());
    cipher.Encrypt(bytes.data(), bytes.data(), uint32_t(bytes.size()));
    return bytes;
}

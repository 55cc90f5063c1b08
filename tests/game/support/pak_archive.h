#pragma once
// Game packages for tests: zip bytes enciphered as the archive stream
// factory reads a ".pak" file of that name, under the tests' archive key.
//
//     xTest::eSetting<string> key("fs_archiveKey", kTestArchiveKey);
//     Write("res/data.pak", EncipherAs("data.pak", ReadFileBytes(zip)));
#include <string>

// A valid "fs_archiveKey" of the tests.
inline constexpr char kTestArchiveKey[] = "00112233445566778899aabbccddeeff";

// The bytes as an archive of that file name (lower-cased, without folder)
// stores them: whole blocks enciphered under the key the pak setter
// derives.
std::string EncipherAs(const std::string& fileName, std::string bytes);

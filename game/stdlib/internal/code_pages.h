#pragma once
// The conversions under every code-page function: bytes of a page to wide
// characters and back, appended to the output.
#include <cstddef>
#include <cstdint>
#include <string>

namespace StdLib::Internal {

// Whether the page converts at all.
bool KnownCodePage(uint32_t page);
void DecodeToWide(const char* bytes, size_t count, uint32_t page, std::wstring& out);
void EncodeFromWide(const wchar_t* text, size_t count, uint32_t page, std::string& out);

} // namespace StdLib::Internal

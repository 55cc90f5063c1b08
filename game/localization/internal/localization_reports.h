#pragma once
// The localizer's report texts, and the process-wide count of reports.
#include <cstdint>

#include "base/string.h"

namespace Localization::Internal {

inline constexpr const char* kCodePageThrown = "ERROR: CodePage number not set";
inline constexpr const char* kCodePageFatal = "CodePage number not set";
inline constexpr const char* kEmpty =
    " is empty totally or partially; it must contain at least one lette to be valid and look \"good\". Formatted "
    "keys must also contain only non-empty entries.";

string NotFoundMessage(const string& key);
string TextMessage(const string& error, const string& text);
string DuplicateKeyMessage(const string& key, const string& file);
string IllFormedKeyMessage(const string& key);
string EmptyValueMessage(const string& key, const string& file, const string& sheet);
string EmptyRowMessage(const string& key, int row);
string TooLongMessage(const string& key, const string& value, const string& comment);
string ComplexKeyMessage(const string& key);

// Adds one to the count of reports.
void CountError();
// Sets the count to 0 (a localizer's construction).
void ResetErrorCount();
int32_t ErrorCount();

}  // namespace Localization::Internal

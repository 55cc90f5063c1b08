// The localizer's report texts and their count.
#include "game/localization/internal/localization_reports.h"

#include "game/stdlib/stdlib_str_utils.h"

namespace Localization::Internal {
namespace {

// Every report of every localizer.
int32_t errorCount = 0;

}  // namespace

string NotFoundMessage(const string& key) { return "ERROR: Localization error: " + key + " is not found. It's bad."; }

// The error stands in the middle of the sentence, so it should be a phrase without a full stop.
string TextMessage(const string& error, const string& text)
{
    return "ERROR: Localization error: " + error + " while localizing text \"" + text + "\"";
}

// The file is the one in which the key was met again, not the one that had it first.
string DuplicateKeyMessage(const string& key, const string& file)
{
    return "ERROR: Localization key " + key + " is encountered more than once; it is no unique; file '" + file +
           "'; it is bad.";
}

string IllFormedKeyMessage(const string& key)
{
    return "ERROR: Localization key " + key +
           " is ill-formed; it must contain only latin letters, numbers and underscores.";
}

string EmptyValueMessage(const string& key, const string& file, const string& sheet)
{
    return "ERROR: Localization key " + key + " { file '" + file + "' sheet " + sheet + "}" + kEmpty;
}

// The row is the 1-based row within the key. A key reported as a whole passes -1, which is printed
// as it is.
string EmptyRowMessage(const string& key, int row)
{
    return StrUtils::Format("ERROR: Localization key %s (row: %i) %s", key.c_str(), row, kEmpty);
}

// Both texts go in whole, so a value of 70000 bytes makes a message longer than that.
string TooLongMessage(const string& key, const string& value, const string& comment)
{
    return "ERROR: Localization error: " + key + " contains too long value or/and comment." + " Value: " + value +
           " Comment: " + comment;
}

// This text has no "ERROR:" in front, unlike the others here, so a search for that word does not
// find it.
string ComplexKeyMessage(const string& key) { return "Complex key " + key + " is incomplete (look for missing cells)"; }

void CountError() { ++errorCount; }
// Clears the count for all localizers at once.
void ResetErrorCount() { errorCount = 0; }
int32_t ErrorCount() { return errorCount; }

}  // namespace Localization::Internal

#pragma once
// The table of failed check sites and the dialog that answers a failed check.
//
//     struct Choose : qx::AssertDialog { ... };  // tests answer for the user
//     Choose dialog;
//     qx::setAssertDialog(&dialog);
//     qx::assertStartup();
//     ...                                        // checks fail, dialog answers
//     qx::assertSummary();                       // "Assertion failed 4 time(s)"
//
// A site is the pair (line, file). The default dialog writes the report as a
// message box (which this build shows on standard error) and answers Ignore
// with the skip count 0.
#include <cstdint>

namespace qx {

struct AssertInfo {
    const char* file;
    int32_t line;
    const char* function;
    const char* expression;
    const char* message;
    int32_t skipCount;   // 0 ask, n > 0 skip the next n hits, -1 never ask again
    int32_t hits;
};

// The dialog's buttons; Failed stands for a dialog that could not be shown.
enum class AssertOutcome { Debug, Ignore, Quit, List, Failed };
// The radio choice that Ignore applies.
enum class AssertIgnore { SkipCount, Site, Session };

struct AssertAnswer {
    AssertOutcome outcome = AssertOutcome::Ignore;
    AssertIgnore ignore = AssertIgnore::SkipCount;
    int32_t skipCount = 0;
};

// The site table as the list dialog works on it, in table order.
class AssertTable {
public:
    int32_t size() const;
    const AssertInfo& row(int32_t index) const;
    // Deletes the site at index.
    void erase(int32_t index);
};

class AssertDialog {
public:
    virtual ~AssertDialog() = default;
    // The user's answer to one failed check.
    virtual AssertAnswer show(const AssertInfo& site) = 0;
    // The list dialog: works on table, answers the ignore-all box's state.
    virtual bool showList(AssertTable& table, bool ignoreAll) = 0;
};

// Puts dialog in place of the default one; null restores the default.
void setAssertDialog(AssertDialog* dialog);
// Enables reporting and clears the ignore-all flag (start-up).
void assertStartup();
// Writes "Assertion failed <hits> time(s)" per site, then disables reporting.
void assertSummary();
// Whether reporting is enabled.
bool assertionsEnabled();
// Empties the site table and clears the ignore-all flag.
void clearAssertSites();

} // namespace qx

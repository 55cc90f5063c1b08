#pragma once
// The key-use check of the localization: one record per key met while the
// tables compile, and three reports written when the localizer goes (keys
// used, keys not used, keys sharing a text). Off unless switched on;
// nothing in the game switches it on.
//
//     Localization::LocChecker& checker = localizer.Checker();
//     checker.SetEnabled(true);
//     int index = checker.AddKey("#title", "Units", "Units.xml", "Title");   // -1 while off
//     checker.KeyUsed(index, "#title");
//     checker.Finish();   // the used keys read back, then the three reports
//
// Broken report lines, a mismatched key index and a report that cannot be
// written are thrown as std::runtime_error.
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace Localization {

struct GAME_API KeyInfo {
    KeyInfo();
    // The value with line feeds, returns and ';' turned into blanks.
    KeyInfo(const string& key, const string& sheet, const string& file, const string& value, bool used);

    string key;
    string sheet;
    string file;
    string value;
    bool used = false;
};

// Where the reports go; the excluded keys are only read.
struct CheckerFiles {
    string usedKeys = "localization_used_keys.csv";
    string unusedKeys = "localization_unused_keys.csv";
    string duplicatedKeys = "localization_duplicated_keys.csv";
    string excludedKeys = "LocData/localization_excluded_keys.txt";
};

class GAME_API LocChecker {
public:
    static constexpr int kLineMax = 32767;

    // Empty and off, room for 4096 records.
    LocChecker();

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }
    CheckerFiles& Files() { return files_; }

    // The index of the key's record (case-blind), added when new; a key met
    // again from another sheet gets an error-log line. -1 while off.
    int AddKey(const string& key, const string& sheet, const string& file, const string& value);
    // Marks the record used; its key must be the given one.
    void KeyUsed(int keyIndex, const string& key);
    // Reads a report's lines: known keys take the flag too, others are added.
    void LoadReport(const string& fileName, bool used);
    // Marks the keys the excluded-keys file lists as used.
    void LoadExcludedKeys();
    // One line "key;sheet;file;value" per record of that flag, in order.
    void WriteReport(const string& fileName, bool used) const;
    // The groups of two or more records sharing a trimmed text.
    void WriteDuplicatedValues() const;
    // Reads the used keys back, marks the excluded ones, writes the three reports.
    void Finish();

    const std::vector<KeyInfo>& Keys() const { return keys_; }

private:
    int Find(const string& key) const;

    std::vector<KeyInfo> keys_;
    bool enabled_ = false;
    CheckerFiles files_;
};

}  // namespace Localization

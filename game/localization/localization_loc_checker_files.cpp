// The checker's report files: read back, excluded keys, written.
#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "base/text.h"
#include "game/localization/localization_loc_checker.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace Localization {
namespace {

// Reads key lists back into the checker's records and writes reports from those records.
// LoadReport and LoadExcludedKeys take their lines from ForEachLine and change keys_, while
// WriteReport and WriteDuplicatedValues leave keys_ alone and go through Created and Written. All
// four return at once while enabled_ is false. Excluded keys are matched against the records
// already held, so they have to be loaded after those records and before a report that depends on
// the used flag.
constexpr const char* kTrimmed = " \t\r\n";

bool Blank(char c)
{
    return c == ' ' || c == '\t';
}

bool LineEnd(const string& line, size_t at)
{
    return at >= line.size() || line[at] == '\r' || line[at] == '\n';
}

// Each line of the file, until one is longer than the reader's buffer.
template <typename Visit>
void ForEachLine(const string& fileName, Visit visit)
{
    // Binary mode keeps the '\r' of a CRLF line, which is why LineEnd tests for it. A file that
    // cannot be opened gives no lines and no error.
    std::ifstream in(fileName, std::ios::binary);
    string line;
    for (int number = 0; std::getline(in, line) && line.size() < size_t(LocChecker::kLineMax); ++number)
        visit(number, line);
}

std::ofstream Created(const string& fileName)
{
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error(StrUtils::Format("Cannot open file '%s' for writing", fileName.c_str()));
    return out;
}

// Closing flushes the buffer, and a failed write leaves the stream in its failed state, so this
// one test covers every write since Created. Left to the destructor, a failure would go unnoticed.
void Written(std::ofstream& out, const string& fileName)
{
    out.close();
    if (!out)
        throw std::runtime_error(StrUtils::Format("Cannot open file '%s' for writing", fileName.c_str()));
}

}  // namespace

// Reads the layout WriteReport writes: key;sheet;file;value. A throw for a malformed line ends the
// load but keeps the records taken from earlier lines.
void LocChecker::LoadReport(const string& fileName, bool used)
{
    if (!enabled_)
        return;
    ForEachLine(fileName, [&](int number, const string& line) {
        size_t at = 0;
        while (at < line.size() && Blank(line[at]))
            ++at;
        // A line without a key is only logged: the return leaves the lambda, and reading goes on.
        // Line numbers start at 0.
        if (LineEnd(line, at)) {
            // The line without its end: the log ends it.
            string shown = line;
            StrUtils::TrimRight(shown, "\r\n");
            StdLib::LogManager::StdErr() << "Wrong line " << number << " at pos " << at << ": " << shown << std::endl;
            return;
        }
        // Without a delimiter keyEnd is npos, and substr then takes the rest of the line.
        const size_t keyEnd = line.find_first_of(" \t;\r\n", at);
        KeyInfo record(line.substr(at, keyEnd - at), "", "", "", used);
        at = keyEnd == string::npos ? line.size() : keyEnd;
        while (at < line.size() && Blank(line[at]))
            ++at;
        // Fields missing at the end of a line stay empty: "#GOLD;Items" sets the sheet alone. A
        // blank also ends the key, so "#A b" throws at 'b'.
        for (string* field : {&record.sheet, &record.file, &record.value}) {
            if (LineEnd(line, at))
                break;
            if (line[at] != ';')
                throw std::runtime_error(StrUtils::Format(
                    "Something strange's happening. Expected symbol ';' at pos [%i,%i] but that is '%c'", number,
                    int(at), line[at]));
            ++at;
            while (at < line.size() && Blank(line[at]))
                ++at;
            const size_t end = std::min(line.find_first_of(";\r\n", at), line.size());
            *field = line.substr(at, end - at);
            at = end;
        }
        // For a known key just the flag is merged, and it can turn true but not back to false. The
        // line's sheet, file and value are dropped.
        const int found = Find(record.key);
        if (found >= 0)
            keys_[size_t(found)].used = keys_[size_t(found)].used || used;
        else
            keys_.push_back(std::move(record));
    });
}

void LocChecker::LoadExcludedKeys()
{
    if (!enabled_)
        return;
    ForEachLine(files_.excludedKeys, [&](int, string line) {
        if (line.empty() || line[0] != '#')
            return;
        StrUtils::TrimRight(line, kTrimmed);
        // The first record that matches without regard to case is marked; a key with no record
        // changes nothing.
        for (KeyInfo& record : keys_)
            if (record.key.size() == line.size() && EqualNoCase(record.key, line)) {
                record.used = true;
                return;
            }
    });
}

void LocChecker::WriteReport(const string& fileName, bool used) const
{
    if (!enabled_)
        return;
    std::ofstream out = Created(fileName);
    for (const KeyInfo& record : keys_)
        if (record.used == used)
            out << record.key << ';' << record.sheet << ';' << record.file << ';' << record.value << '\n';
    Written(out, fileName);
}

void LocChecker::WriteDuplicatedValues() const
{
    if (!enabled_)
        return;
    std::ofstream out = Created(files_.duplicatedKeys);
    // Marks records already placed in an earlier group, so that a group is written once. With the
    // values "Yes", "No" and "Yes ", record 0 takes record 2 into its group and the outer loop
    // later skips 2.
    std::vector<bool> grouped(keys_.size(), false);
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (grouped[i])
            continue;
        // Trimming works on copies, so the stored values keep their blanks.
        string value = keys_[i].value;
        StrUtils::Trim(value, kTrimmed);
        std::vector<size_t> group{i};
        for (size_t j = i + 1; j < keys_.size(); ++j) {
            if (grouped[j])
                continue;
            string other = keys_[j].value;
            StrUtils::Trim(other, kTrimmed);
            if (other == value) {
                grouped[j] = true;
                group.push_back(j);
            }
        }
        if (group.size() < 2)
            continue;
        out << value << '\n';
        for (size_t k : group) {
            const KeyInfo& record = keys_[k];
            // The leading ';' leaves the first column to the shared value, which stands on its own
            // line above the group.
            out << ';' << record.key << ';' << record.sheet << ';' << record.file << ';'
                << (record.used ? "" : "not used") << '\n';
        }
        out << ";;;;\n";
    }
    Written(out, files_.duplicatedKeys);
}

}  // namespace Localization

#pragma once
// The style replacement of the localization compile: marker words of the
// texts replaced by fixed strings, the pairs read from a spreadsheet.
//
//     Localization::TextReplace styles(&localizer, true);
//     styles.LoadFile("resource.src/localization/Styles/style.xml", 0, 1);   // throws when it does not open
//     styles.ReplaceAll(text);                                               // "#b#b" -> "[b][b]"
#include <utility>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace StdLib {
class IStreamIn;
}

namespace Localization {

class LocalizerText;

class GAME_API TextReplace {
public:
    static constexpr int kPairsMax = 150;

    // Refers to the localizer (not owned); no pair applies while disabled.
    TextReplace(LocalizerText* localizer, bool enabled) : localizer_(localizer), enabled_(enabled) {}

    // Opens the file and loads it; std::runtime_error "Cannot open stream
    // '<name>'" when it does not open.
    void LoadFile(const string& name, int keyColumn, int valueColumn);
    // A pair from every row of every sheet (sheets in name order) that has
    // data in both columns (0-based), the data nodes' own texts, in order; the 151st pair throws
    // std::runtime_error "StackArray<150>: overflow 151".
    void Load(StdLib::IStreamIn& in, int keyColumn, int valueColumn);
    // When enabled, each pair in order: every occurrence of the key from the
    // start, the search going on after the value put in its place. Then,
    // with a localizer, the check: a '#' left is asserted and the text
    // localized in place; else a text its localization would change is
    // asserted and kept.
    void ReplaceAll(string& text) const;
    // One std-log line "key=<key> val=<value>" per pair.
    void Dump() const;

    const std::vector<std::pair<string, string>>& Pairs() const { return pairs_; }
    LocalizerText* Localizer() const { return localizer_; }

private:
    LocalizerText* localizer_;
    bool enabled_;
    std::vector<std::pair<string, string>> pairs_;
};

}  // namespace Localization

#pragma once
// The names of a data document's entries: each child of the root names one
// entry by its "name" value, kept once, in file order, up to the list's
// capacity. The data bases that know no more of their entries yet keep
// this list.
//
//     DXML::NameList spells(50);
//     spells.Load("/gameData/magic/spells.xml", kWhere);    // a missing file is reported
//     if (spells.Has("Fireball")) ...
#include <cstddef>
#include <vector>

#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"

namespace DXML {

class Node;

class GAME_API NameList {
public:
    explicit NameList(size_t capacity) : capacity_(capacity) {}

    // Replaces the names by the root's children's. A child without a
    // "name" and one past the capacity are reported at where and skipped;
    // a name met again is kept once.
    void Read(const Node& root, const xDebug::eWhere& where, const char* file);
    // Reads the resource's document; one that does not load is reported
    // (failure, or the common text when empty) and empties the list.
    // Whether it loaded.
    bool Load(const char* file, const xDebug::eWhere& where, const string& failure = string());

    // Whether the name is listed; names compare exactly.
    bool Has(const string& name) const;
    // The names in file order; how many it holds at most; empties it.
    const std::vector<string>& Names() const { return names_; }
    size_t Capacity() const { return capacity_; }
    void Clear() { names_.clear(); }

private:
    size_t capacity_;
    std::vector<string> names_;
};

}  // namespace DXML

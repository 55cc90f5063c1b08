#pragma once
// The place of the last record of each id among a list of records with an
// `id` text, as the graph's look-ups answer ("the last match"), found by a
// binary search over one sorted array built once.
//
//     const XMLUtils::IdIndex nodes(graph.nodes);
//     const long place = nodes.Find("n7");   // -1 when no node has that id
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace XMLUtils {

class IdIndex {
public:
    template <typename Records>
    explicit IdIndex(const Records& records)
    {
        places_.reserve(records.size());
        for (size_t i = 0; i < records.size(); ++i)
            places_.emplace_back(std::string_view(records[i].id), i);
        // Stable: of equal ids the last record stays last, and is kept.
        std::stable_sort(places_.begin(), places_.end(),
                         [](const Place& a, const Place& b) { return a.first < b.first; });
        size_t kept = 0;
        for (size_t i = 0; i < places_.size(); ++i) {
            if (kept > 0 && places_[kept - 1].first == places_[i].first)
                places_[kept - 1] = places_[i];
            else
                places_[kept++] = places_[i];
        }
        places_.resize(kept);
    }

    // The place of the last record of the id, or -1. The records must stay
    // as they were while the index is used.
    long Find(std::string_view id) const
    {
        const auto found = std::lower_bound(places_.begin(), places_.end(), id,
                                            [](const Place& place, std::string_view key) { return place.first < key; });
        return found != places_.end() && found->first == id ? long(found->second) : -1;
    }

private:
    using Place = std::pair<std::string_view, size_t>;
    std::vector<Place> places_;
};

}  // namespace XMLUtils

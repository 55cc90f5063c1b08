// The state machine's block: the start state, the split count, and the
// state, request, switch and subset items with their own items.
#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/tag_list.h"
#include "scene/entity/entity_fsm.h"
#include "scene/entity/internal/entity_fsm_state.h"

namespace xEntity::xFsm {
namespace {

using xInternal::kFsmFile;
constexpr xDebug::eWhere kSplitUndefined{kFsmFile, __LINE__};
constexpr xDebug::eWhere kSplitCount{kFsmFile, __LINE__};
// A split machine has a few parts (upper and lower body ...); a count read
// from a file never sizes more than this.
constexpr int kMaxSplitCount = 64;
constexpr xDebug::eWhere kWrongPart{kFsmFile, __LINE__};
constexpr xDebug::eWhere kFromExpected{kFsmFile, __LINE__};
constexpr xDebug::eWhere kSubsetUndefined{kFsmFile, __LINE__};

eTag ReadTag(xIo::xSdl::eReader& reader)
{
    string text;
    reader >> text;
    return eTag(text);
}

const eTag& PartName(const eState& state, size_t part) { return xInternal::PartName(state.split, part); }

}  // namespace

// Validate waits for the closing call, because items may name states ahead of their own blocks and
// AddState makes such states as the names come up. Until then the graph may hold states that no
// state item has declared.
void eFsm::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    ownQuant_ = true;
    if (item.Flags() & xIo::xSdl::eReaderIterator::closing)
        Validate();
    else
        LoadLocal(item);
}

bool eFsm::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("start")) {
        start_ = AddState(ReadTag(reader));
    } else if (item.IsKey("split")) {
        int count = 0;
        reader >> count;
        if (count < 0 || count > kMaxSplitCount)
            xDebug::Error(kSplitCount, format("Wrong split count %1%") % count);
        split_count_ = count;
        // A count of 2 gives two "linked" parts. AddState copies this list into each new state, so
        // the split item has to come before the states: one made earlier keeps the list as it was
        // then.
        for (int i = 0; i < count; ++i)
            default_split_.push_back(eTag("linked"));
        current_split_ = default_split_;
    } else if (item.IsKey("state")) {
        LoadState(reader);
    } else if (item.IsKey("request")) {
        LoadRequest(reader);
    } else if (item.IsKey("switch")) {
        LoadSwitch(reader);
    } else if (item.IsKey("subset")) {
        LoadSubset(reader);
    } else {
        return false;
    }
    return true;
}

// Finds the state by name or appends a new one, so a name used twice leads to one index. The index
// equals the position in graph_.states and is kept in links, paths and switch pairs, so states
// must not be reordered or removed. References to states may dangle after the call.
int eFsm::AddState(const eTag& name)
{
    const int found = GetState(name);
    if (found >= 0)
        return found;
    eState state;
    state.index = int(graph_.states.size());
    state.name = name;
    state.split = default_split_;
    graph_.states.push_back(std::move(state));
    return graph_.states.back().index;
}

int eFsm::AddSwitch(const eTag& name)
{
    for (const eSwitch& sw : graph_.switches)
        if (sw.name == name)
            return sw.index;
    eSwitch sw;
    sw.name = name;
    sw.index = int(graph_.switches.size());
    graph_.switches.push_back(std::move(sw));
    return graph_.switches.back().index;
}

// A second item for the same state adds to its conditions, tags and transitions, while next and
// split are replaced.
void eFsm::LoadState(xIo::xSdl::eReader& reader)
{
    const int index = AddState(ReadTag(reader));
    graph_.states[size_t(index)].declared = true;
    // Adding states moves them: the state is reached by its index.
    auto self = [&]() -> eState& { return graph_.states[size_t(index)]; };
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("condition")) {
            self().conditions.push_back(ReadTag(reader));
        } else if (it.IsKey("tag")) {
            self().tags.push_back(ReadTag(reader));
        } else if (it.IsKey("transit")) {
            // The target is added before self() is called, since AddState may reallocate the list
            // and a reference taken earlier would dangle.
            const int next = AddState(ReadTag(reader));
            // The walk goes to next when no path is planned, and the last transit item wins. The
            // same link also goes into transitions, where Search finds it.
            self().next = next;
            self().transitions.push_back(next);
        } else if (it.IsKey("to")) {
            const int to = AddState(ReadTag(reader));
            self().transitions.push_back(to);
        } else if (it.IsKey("from")) {
            const int from = AddState(ReadTag(reader));
            graph_.states[size_t(from)].transitions.push_back(index);
        } else if (it.IsKey("fromtagged")) {
            std::vector<eTag> tags;
            do
                tags.push_back(ReadTag(reader));
            while (reader.Test(xIo::xSdl::lexString));
            // Looks at the states and tags loaded so far; a state that gets its tags further down
            // receives no link from this item.
            for (eState& state : graph_.states)
                if (xTags::Has(state.tags, tags))
                    state.transitions.push_back(index);
        } else if (it.IsKey("split")) {
            if (split_count_ < 1)
                xDebug::Error(kSplitUndefined, "SplitCount value is undefined");
            std::vector<eTag> names;
            for (int part = 0; part < split_count_; ++part)
                names.push_back(ReadTag(reader));
            self().split = std::move(names);
        }
    }
}

// The request is built aside and appended when its block ends. List order matters: Activate keeps
// it among equal priorities, and FindRequest returns the first of two requests with the same tag.
void eFsm::LoadRequest(xIo::xSdl::eReader& reader)
{
    eRequest request;
    request.tag = ReadTag(reader);
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("duration")) {
            it >> request.duration;
        } else if (it.IsKey("exit")) {
            request.exit = ReadTag(reader);
        } else if (it.IsKey("priority")) {
            it >> request.priority;
        } else if (it.IsKey("interrupt")) {
            request.interrupt = true;
        } else if (it.IsKey("switch")) {
            request.switch_index = AddSwitch(ReadTag(reader));
            int forward = 0;
            reader >> forward;
            // Zero reads the switch's pairs from second to first, other numbers from first to
            // second.
            request.switch_backward = forward == 0;
        }
    }
    graph_.requests.push_back(std::move(request));
}

void eFsm::LoadSwitch(xIo::xSdl::eReader& reader)
{
    const int index = AddSwitch(ReadTag(reader));
    auto pairs = [&]() -> std::vector<std::pair<int, int>>& { return graph_.switches[size_t(index)].pairs; };
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("link")) {
            // Two statements fix the reading order; as arguments of one call they could be
            // evaluated either way round and swap the pair.
            const int first = AddState(ReadTag(reader));
            const int second = AddState(ReadTag(reader));
            pairs().emplace_back(first, second);
        } else if (it.IsKey("split")) {
            int part = 0;
            reader >> part;
            // Parts count from 0, so a split count of 2 allows 0 and 1, and a count of 0 refuses
            // every number.
            if (part < 0 || part >= split_count_) {
                reader.SkipBlock(true);
                xDebug::Error(kWrongPart, "Wrong part number");
            }
            const eTag x = ReadTag(reader);
            const eTag y = ReadTag(reader);
            const size_t p = size_t(part);
            // Pairs a state having x in this part with the first state having y there and equal
            // names in the other parts. For part 0 with x walk and y run, (walk, aim) goes with
            // (run, aim) but not with (run, linked). States loaded later are not paired.
            for (const eState& a : graph_.states) {
                if (PartName(a, p) != x)
                    continue;
                for (const eState& b : graph_.states) {
                    bool same = PartName(b, p) == y;
                    for (size_t other = 0; same && other < size_t(split_count_); ++other)
                        same = other == p || PartName(b, other) == PartName(a, other);
                    if (same) {
                        pairs().emplace_back(a.index, b.index);
                        break;
                    }
                }
            }
        }
    }
}

void eFsm::LoadSubset(xIo::xSdl::eReader& reader)
{
    eSubset subset;
    subset.name = ReadTag(reader);
    if (reader.Test(xIo::xSdl::lexIdent)) {
        if (reader.GetIdent(true) != "from")
            xDebug::Error(kFromExpected, "from keyword expected");
        const eTag base = ReadTag(reader);
        const eSubset* found = nullptr;
        for (const eSubset& s : graph_.subsets)
            if (s.name == base) {
                found = &s;
                break;
            }
        if (!found)
            xDebug::Error(kSubsetUndefined, format("subset `%1%` is undefined") % base.str());
        // The base's entries are copied ahead of this subset's own, so later changes to the base
        // do not reach it. The base must already be loaded, as the search covers subsets finished
        // before this one.
        subset.entries = found->entries;
    }
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("enable")) {
            eSubset::eEntry entry;
            do
                entry.tags.push_back(ReadTag(reader));
            while (reader.Test(xIo::xSdl::lexString));
            subset.entries.push_back(std::move(entry));
        } else if (it.IsKey("disable")) {
            eSubset::eEntry entry;
            entry.enabled = false;
            ::Load(reader, entry.tags, nullptr);
            subset.entries.push_back(std::move(entry));
        }
    }
    graph_.subsets.push_back(std::move(subset));
}

}  // namespace xEntity::xFsm

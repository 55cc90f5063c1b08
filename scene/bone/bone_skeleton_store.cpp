// The skeleton stored as the difference of its parameters from a base
// skeleton's: one flat item for a value that all bones, views and materials
// of a name share, structured items where they differ among themselves.
#include <unordered_map>
#include <vector>

#include "io/sdl_writer.h"
#include "rix/request.h"
#include "rix/value_info.h"
#include "scene/bone/bone_skeleton.h"

namespace {

using xRix::eProperties;

// The records of one list by path text, each path's indices in list order.
using ePathIndex = std::unordered_map<string, std::vector<size_t>>;

// Every parameter the skeleton shows in that mode, in traversal order.
eProperties Listed(const eSkeleton& skeleton, eSkeleton::eRixExMode mode)
{
    eProperties list;
    xRix::xRequest::eValueList request(list);
    const_cast<eSkeleton&>(skeleton).RIX_HandleEx(mode);
    return list;
}

ePathIndex IndexByPath(const eProperties& list)
{
    ePathIndex index;
    for (size_t i = 0; i < list.size(); ++i)
        index[list[i].name.Text()].push_back(i);
    return index;
}

// The distinct values among the records, each by its first record.
std::vector<size_t> Distinct(const eProperties& list, const std::vector<size_t>& records)
{
    std::vector<size_t> distinct;
    for (size_t i : records) {
        bool seen = false;
        for (size_t d : distinct)
            if (list[d].value == list[i].value) {
                seen = true;
                break;
            }
        if (!seen)
            distinct.push_back(i);
    }
    return distinct;
}

}  // namespace

void eSkeleton::StoreLocal(xIo::xSdl::eWriter& writer, const eSkeleton* base) const
{
    // The lists belong to this call alone: a handler that stores another
    // skeleton on the way leaves them as they are.
    const eProperties flat = Listed(*this, eRM_Flat);
    const eProperties structured = Listed(*this, eRM_Structured);
    const eProperties baseFlat = Listed(*base, eRM_Flat);
    const eProperties baseStructured = Listed(*base, eRM_Structured);
    const ePathIndex byPath = IndexByPath(flat);
    const ePathIndex baseByPath = IndexByPath(baseFlat);
    std::unordered_map<string, size_t> baseByStructuredPath;
    for (size_t i = 0; i < baseStructured.size(); ++i)
        baseByStructuredPath.emplace(baseStructured[i].name.Text(), i);

    // Both walks meet the same parameters in the same order; a tree whose
    // walks disagree writes nothing rather than the wrong paths.
    if (flat.size() != structured.size())
        return;
    for (size_t i = 0; i < flat.size(); ++i) {
        if (flat[i].name.Empty())
            continue;
        const std::vector<size_t>& records = byPath.at(flat[i].name.Text());
        if (records.front() != i)
            continue;
        const std::vector<size_t> values = Distinct(flat, records);
        if (values.size() == 1) {
            const auto theirs = baseByPath.find(flat[i].name.Text());
            if (theirs == baseByPath.end())
                continue;
            const std::vector<size_t> baseValues = Distinct(baseFlat, theirs->second);
            if (baseValues.size() == 1 && baseFlat[baseValues.front()].value == flat[i].value)
                continue;
            StoreParam(writer, flat[i], eRM_Flat);
            continue;
        }
        // Each record whose value the base's record of the same structured
        // path lacks goes on its own, so that every bone sharing a changed
        // value keeps it.
        for (size_t j : records) {
            const auto theirs = baseByStructuredPath.find(structured[j].name.Text());
            if (theirs == baseByStructuredPath.end() || !(baseStructured[theirs->second].value == flat[j].value))
                StoreParam(writer, structured[j], eRM_Structured);
        }
    }
}

void eSkeleton::StoreParam(xIo::xSdl::eWriter& writer, const xRix::eProperty& record, eRixExMode mode) const
{
    if (!record.value.info.Flag(xRix::eValueInfo::eStored))
        return;
    const string path = (mode == eRM_Structured ? "/" : "") + record.name.Text();
    writer << xIo::xSdl::begb << path;
    {
        xRix::xRequest::eStorePart request(record.name, writer, false);
        const_cast<eSkeleton*>(this)->RIX_HandleEx(mode);
    }
    writer << xIo::xSdl::endb << xIo::xSdl::endl;
}

// The bound on what a reader's sources produce: defines that invoke each
// other twice over double the text at every level, and a parameter may
// hold the placeholders of the next, so the text a reader reads is held to
// a multiple of the text it was given.
#include <algorithm>
#include <limits>

#include "base/set.h"
#include "io/internal/sdl_reader_source.h"
#include "io/sdl_reader.h"

namespace xIo::xSdl {

namespace {

// Well above what real files repeat: a file made of nothing but invocations
// (some ten characters each) of a define of a hundred characters reads ten
// times its text.
xSet::eSet<int> maxExpansion("g_sdlMaxExpansion", 64);

}  // namespace

int32_t xReader::ExpansionFactor() { return std::max(maxExpansion.Value(), 1); }

int64_t eReader::Given(const string& include, int64_t size)
{
    if (size <= 0 || (!include.empty() && !givenFiles_.insert(include).second))
        return 0;
    return size;
}

size_t eReader::Room(int64_t given) const
{
    const int64_t text = given_ + given;
    const int64_t factor = xReader::ExpansionFactor();
    const int64_t budget = text > (std::numeric_limits<int64_t>::max() / factor)
                               ? std::numeric_limits<int64_t>::max()
                               : std::max(text * factor, xReader::leastExpansion);
    return produced_ >= budget ? 0 : size_t(budget - produced_);
}

}  // namespace xIo::xSdl

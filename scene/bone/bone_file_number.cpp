// The checks of what bone and skeleton blocks read.
#include "scene/bone/internal/bone_file_number.h"

#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_iterator.h"
#include "io/sdl_parser.h"
#include "io/sdl_reader.h"

namespace xBone::xInternal {
namespace {

constexpr xDebug::eWhere kNotFinite{"bone", 420};
constexpr xDebug::eWhere kNoParameter{"skeleton", 173};

}  // namespace

// Reports the first NaN or infinity among the values and returns false, so that a caller such as
// eIkBone::LoadIt can leave before storing anything. An empty range passes.
bool Finite(xIo::xSdl::eReaderIterator& item, const char* key, const float* values, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) {
            xIo::xSdl::eParser& parser = item.Reader().Parser();
            xDebug::Error(kNotFinite, format("%1% (%2%): \"%3%\" holds a number out of range") % parser.DbgName() %
                                          parser.Line() % key);
            return false;
        }
    }
    return true;
}

// Warns before skipping, because the line number comes from the parser's current position and
// skipping the block moves it on. The unknown parameter costs only a warning, and reading can
// continue after its block.
void NoParameter(xIo::xSdl::eReader& reader, const string& path)
{
    xIo::xSdl::eParser& parser = reader.Parser();
    xDebug::Warning(0, kNoParameter,
                    format("%1% (%2%): no parameter \"%3%\"") % parser.DbgName() % parser.Line() % path);
    reader.SkipBlock(true);
}

}  // namespace xBone::xInternal

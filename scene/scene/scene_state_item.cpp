// The saved state's items of fixed values, checked as they are read.
#include "scene/scene/internal/scene_state_item.h"

#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"

namespace xScene::xInternal {
namespace {

// Reads one item's values in turn, testing the next token's kind before taking it; whatever does
// not fit goes to Bad, which reports the parser's name, its line and the item's name.
constexpr xDebug::eWhere kBadItem{"scene_state_item", 33};

}  // namespace

uint32_t eStateItem::Integer()
{
    if (!reader_.Test(xIo::xSdl::lexInt))
        Bad();
    // A negative integer wraps: -1 comes back as 4294967295.
    return static_cast<uint32_t>(reader_.GetInt());
}

float eStateItem::Number()
{
    if (!reader_.Test(xIo::xSdl::lexFloat))
        Bad();
    const float value = reader_.GetFloat();
    // Refuses NaN and the infinities, which pass the token test.
    if (!std::isfinite(value))
        Bad();
    return value;
}

void eStateItem::End()
{
    if (!reader_.End())
        Bad();
}

void eStateItem::Bad()
{
    xDebug::Error(kBadItem, format("%1% (%2%): bad \"%3%\" item") % reader_.Parser().DbgName() %
                                reader_.Parser().Line() % name_);
}

}  // namespace xScene::xInternal

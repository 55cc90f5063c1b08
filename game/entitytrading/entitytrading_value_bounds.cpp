// The stored form of a bounded value.
#include "game/entitytrading/entitytrading_value_bounds.h"

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"

namespace Utility {

// Reads and writes a bounded value as named items. Load offers each item to LoadItem and skips
// what it refuses; an item that is absent leaves its field as it was. Nothing is clamped while
// reading, so the items may come in any order.
template <class T>
bool ValueBounds<T>::LoadItem(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("value") || item.IsKey("Value"))
        item >> current;
    else if (item.IsKey("usemin") || item.IsKey("UseMin"))
        item >> useMin;
    else if (item.IsKey("min") || item.IsKey("Min"))
        item >> min;
    else if (item.IsKey("usemax") || item.IsKey("UseMax"))
        item >> useMax;
    else if (item.IsKey("max") || item.IsKey("Max"))
        item >> max;
    else
        return false;
    return true;
}

template <class T>
void ValueBounds<T>::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item)
        if (!LoadItem(item))
            Game::SkipItem(item);
}

template <class T>
void ValueBounds<T>::Store(xIo::xSdl::eWriter& writer) const
{
    writer["Value"] << current;
    writer["UseMin"] << useMin;
    writer["Min"] << min;
    writer["UseMax"] << useMax;
    writer["Max"] << max;
}

// The member bodies above live in this source file, so the header's extern declaration for float
// relies on this instantiation.
template struct ValueBounds<float>;

}  // namespace Utility

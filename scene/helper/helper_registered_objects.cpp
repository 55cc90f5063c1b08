/*
 * Hands out ascending numbers for raw pointers and finds the pointers again by number. The free
 * functions work on the current scene's collector: registering goes through Get, while lookup and
 * removal go through SE_Find and do nothing when it finds none. The collector does not own the
 * objects, so an entry must be cleared before its object dies.
 */
#include "scene/helper/helper_registered_objects.h"

namespace xHelper {
namespace {

constexpr size_t kGrowth = 256;

}  // namespace

eRegisteredObjectCollector::~eRegisteredObjectCollector() = default;

int eRegisteredObjectCollector::Register(void* object, const std::type_info* type)
{
    const int32_t number = next_++;
    // Numbers rise by one, so a single step is enough: number 256 on a table of 256 makes it 512.
    if (size_t(number) >= objects_.size())
        objects_.resize(objects_.size() + kGrowth);
    objects_[size_t(number)] = {object, type};
    return number;
}

void* eRegisteredObjectCollector::Object(int number, const std::type_info* type) const
{
    if (number < 0 || size_t(number) >= objects_.size())
        return nullptr;
    const eEntry& entry = objects_[size_t(number)];
    // An entry registered without a type fails every typed request.
    if (type && (!entry.type || *entry.type != *type))
        return nullptr;
    return entry.object;
}

void eRegisteredObjectCollector::Forget(int number, const void* object)
{
    if (object && Object(number) == object)
        objects_[size_t(number)] = eEntry();
}

int RegisterObject(void* object, const std::type_info* type)
{
    eRegisteredObjectCollector* collector = eRegisteredObjectCollector::Get();
    return collector ? collector->Register(object, type) : -1;
}

void* RegisteredObject(int number, const std::type_info* type)
{
    const eRegisteredObjectCollector* collector = eRegisteredObjectCollector::SE_Find();
    return collector ? collector->Object(number, type) : nullptr;
}

void UnregisterObject(int number, const void* object)
{
    if (eRegisteredObjectCollector* collector = eRegisteredObjectCollector::SE_Find())
        collector->Forget(number, object);
}

}  // namespace xHelper

#pragma once
// The scene's objects by number: compiled script code cannot hold a pointer,
// so an object that code must find again (a selector, a camera trajectory)
// registers itself and the code carries its number. The collector is the
// scene extender "helper.registered_objects_collector", made on first use
// and never stored; numbers are never reused within a scene.
//
//     xHelper::eRegisteredNumber number(&selector);   // registered for its life
//     compiler << " " << ToString(number.Get());       // -1 outside a scene
//     void* again = xHelper::RegisteredObject(n, &typeid(xHelper::eSelector));
//                                                      // null once it is gone
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "scene/scene/scene_extender.h"
#include "scene/scene_api.h"

namespace xHelper {

class SCENE_API eRegisteredObjectCollector : public xScene::eExtender {
public:
    ~eRegisteredObjectCollector() override;

    // The next number, with the object (and its type, when given) stored
    // there; the table grows by 256 entries when it is full.
    int Register(void* object, const std::type_info* type = nullptr);
    // The object of the number; null for a number without one, and when a
    // type is asked for that the object was not registered with.
    void* Object(int number, const std::type_info* type = nullptr) const;
    // Clears the number's entry when it still holds the object.
    void Forget(int number, const void* object);
    // The entries, set or not.
    size_t Capacity() const { return objects_.size(); }

    SCENE_EXTENDER_KIND(eRegisteredObjectCollector);

private:
    struct eEntry {
        void* object = nullptr;
        const std::type_info* type = nullptr;
    };
    std::vector<eEntry> objects_;
    int32_t next_ = 0;
};

// The object's number in the current scene; -1 outside a scene.
SCENE_API int RegisterObject(void* object, const std::type_info* type = nullptr);
// The object of the number in the current scene, or null (also for an
// object not registered with the type asked for: numbers come with script
// texts, which may name any of them).
SCENE_API void* RegisteredObject(int number, const std::type_info* type = nullptr);
// The object goes: its entry answers null from now on (the number is not
// given again). Nothing outside a scene, or when the entry holds another.
SCENE_API void UnregisterObject(int number, const void* object);

// A number held for the life of its object, registered with the object's
// type at construction and cleared at destruction.
class SCENE_API eRegisteredNumber {
public:
    template <class T>
    explicit eRegisteredNumber(T* object) : object_(object), number_(RegisterObject(object, &typeid(T)))
    {
    }
    eRegisteredNumber(const eRegisteredNumber&) = delete;
    eRegisteredNumber& operator=(const eRegisteredNumber&) = delete;
    ~eRegisteredNumber() { UnregisterObject(number_, object_); }

    int Get() const { return number_; }

private:
    void* object_;
    int number_;
};

}  // namespace xHelper

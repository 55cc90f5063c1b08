#pragma once
// One item of a saved game's state whose values are a fixed list: each
// value is taken with its kind checked, and an item with a value of the
// wrong kind, or with fewer or more values, is an error naming the file and
// the line.
//
//     xScene::xInternal::eStateItem item(reader, "random");
//     const uint32_t state = item.Integer();
//     const uint32_t draws = item.Integer();
//     item.End();
#include <cstdint>

#include "io/sdl_fwd.h"
#include "scene/scene_api.h"

namespace xScene::xInternal {

class SCENE_LOCAL eStateItem {
public:
    eStateItem(xIo::xSdl::eReader& reader, const char* name) : reader_(reader), name_(name) {}

    // The next value, an integer (its 32 bits).
    uint32_t Integer();
    // The next value, a finite number (an integer counts).
    float Number();
    // Nothing may follow.
    void End();

private:
    [[noreturn]] void Bad();

    xIo::xSdl::eReader& reader_;
    const char* name_;
};

}  // namespace xScene::xInternal

#pragma once
// Makes a reader deliver blocks whose tag would skip them (turned-off items,
// marked "#"), for the lifetime of the object.
#include <cstdint>
#include <vector>

#include "io/sdl_reader.h"

namespace xRix::xInternal {

class eDeliverTagged {
public:
    explicit eDeliverTagged(xIo::xSdl::eReader& reader) : flags_(reader.Grate().flags) { flags_.push_back(1); }
    ~eDeliverTagged() { flags_.pop_back(); }
    eDeliverTagged(const eDeliverTagged&) = delete;
    eDeliverTagged& operator=(const eDeliverTagged&) = delete;

private:
    std::vector<int32_t>& flags_;
};

}  // namespace xRix::xInternal

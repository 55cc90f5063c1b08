#pragma once
// The collider profiles a collision test stands on: "/set/colliders.set"
// written with the profile blocks given, for the life of the guard; the
// profile module reads it when first asked (the test's end destroys the
// "scene" modules).
//
//     xTest::eCollidersFile colliders("{units {colliderid \"t_units\"} {collidewith \"t_units\"}}");
#include <string>

#include "base/global_module.h"
#include "io/repository.h"
#include "support/temp_folder.h"

namespace xTest {

class eCollidersFile {
public:
    explicit eCollidersFile(const std::string& text)
    {
        WriteFileBytes(folder_ / "Colliders.set", text);
        xIo::xRepository::Mount(xIo::eFileName(folder_ / "Colliders.set"), xIo::eResourceName("/set/colliders.set"), 0);
    }
    ~eCollidersFile()
    {
        GlobalDestroy("scene");
        xIo::xRepository::Unmount("/set/");
    }
    eCollidersFile(const eCollidersFile&) = delete;
    eCollidersFile& operator=(const eCollidersFile&) = delete;

    // Every entity of this profile collides with every other, moving or
    // not.
    static constexpr const char* kAll =
        "{all {colliderid \"t_all\"} {collidewith \"t_all\"} {rejectcolliderbyvolume}}";

private:
    TempFolder folder_;
};

}  // namespace xTest

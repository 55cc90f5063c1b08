#pragma once
// The repository's current path for as long as the guard lives: pushed
// when it is made, popped when it goes, so that pushes and pops stay
// paired whatever is thrown in between.
//
//     const xScene::xInternal::ePathGuard path(scene->Location().Path());
#include "io/name.h"
#include "io/repository.h"

namespace xScene::xInternal {

class ePathGuard {
public:
    explicit ePathGuard(const xIo::eResourceName& path) { xIo::xRepository::PushPath(path); }
    ~ePathGuard() { xIo::xRepository::PopPath(); }
    ePathGuard(const ePathGuard&) = delete;
    ePathGuard& operator=(const ePathGuard&) = delete;
};

}  // namespace xScene::xInternal

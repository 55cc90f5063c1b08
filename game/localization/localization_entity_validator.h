#pragma once
// What checks that an entity's texts exist before they are looked up.
//
//     validator.ValidateEntity("warrior", true);   // "#warrior_name" and "#warrior_desc" must exist
#include "base/string.h"
#include "game/game_api.h"

namespace Localization {

class GAME_API IEntityValidator {
public:
    // Reports an entity whose name key (and, withDescription, description
    // key) is missing.
    virtual void ValidateEntity(const string& entityName, bool withDescription) = 0;

protected:
    // Never deleted through this interface.
    ~IEntityValidator() = default;
};

}  // namespace Localization

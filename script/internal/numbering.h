#pragma once
// Atoms the interpreter makes for itself while running (the error atom that
// stands for a missing child) are not entered in the atom table: the table
// is the map of the loaded code, which stored scripts refer to.
#include "script/script_api.h"

namespace xScript {

class eCollection;

// No collection is current while it lives; the base stays.
class SCRIPT_LOCAL eNoNumbering {
public:
    eNoNumbering();
    ~eNoNumbering();
    eNoNumbering(const eNoNumbering&) = delete;
    eNoNumbering& operator=(const eNoNumbering&) = delete;

private:
    eCollection* saved_;
};

}  // namespace xScript

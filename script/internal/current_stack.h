#pragma once
// Makes a stack the current one (xScript::stack) for a scope, restoring the
// previous one after: around every run and every load of a stack.
#include "script/script_api.h"
#include "script/stack.h"

namespace xScript {

class SCRIPT_LOCAL eCurrentStack {
public:
    explicit eCurrentStack(eStack* s) : saved_(stack) { stack = s; }
    ~eCurrentStack() { stack = saved_; }
    eCurrentStack(const eCurrentStack&) = delete;
    eCurrentStack& operator=(const eCurrentStack&) = delete;

private:
    eStack* saved_;
};

}  // namespace xScript

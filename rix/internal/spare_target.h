#pragma once
// The target of a walk, in a spare path kept between requests: copying into
// it reuses its storage, so that a request by path allocates nothing once
// the spare has grown. A request made while the spare is out (a handler
// that gets a property itself) copies as before.
//
//     eTarget target(name);
//     eGet request(target.Take(), &value, nullptr);
//     server->RIX_Handle();
//     target.Back(request.target);
#include "rix/name.h"
#include "rix/rix_api.h"

namespace xRix::xInternal {

class RIX_LOCAL eTarget {
public:
    explicit eTarget(const eName& name);
    ~eTarget();
    eTarget(const eTarget&) = delete;
    eTarget& operator=(const eTarget&) = delete;

    // The path for the request to take over.
    eName&& Take();
    // Takes the request's path back.
    void Back(eName& taken);

private:
    bool lent_;
    eName own_;
};

}  // namespace xRix::xInternal

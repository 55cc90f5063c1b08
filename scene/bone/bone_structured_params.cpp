// The structured walk of a bone tree for one reflection request.
#include "scene/bone/internal/bone_structured_params.h"

#include "base/format.h"
#include "render/material/material.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "scene/bone/bone.h"
#include "scene/view/view.h"

namespace xBone::xInternal {
namespace {

// Shows only the group named filter for the time it lives: when the set
// shows it already, or with force; the set's bits come back afterwards.
template <class Flags>
class eExposed {
public:
    // A null filter leaves the bits as they are. A name the set does not know hides every group,
    // even with force, since there is no bit to show.
    eExposed(Flags& flags, const char* filter, bool force) : flags_(flags), saved_(flags.Bits())
    {
        if (!filter)
            return;
        const auto id = Flags::eDef::Get().Find(filter);
        // Has to be read before the bits are cleared, or a group already shown would look hidden.
        const bool shown = id != Flags::None && (force || flags.Flag(id));
        flags.Bits(0);
        if (shown)
            flags.Flag(id, true);
    }
    // Puts back the whole saved word, so a change to the bits made in between is lost.
    ~eExposed() { flags_.Bits(saved_); }
    eExposed(const eExposed&) = delete;
    eExposed& operator=(const eExposed&) = delete;

private:
    Flags& flags_;
    typename Flags::eWord saved_;
};

}  // namespace

// Without a current context the request stays null, and the walk then passes over each bone
// untouched.
eStructuredParamsProcessor::eStructuredParamsProcessor(const char* filter, bool force)
    : request_(xRix::eContext::current ? xRix::eContext::current->request : nullptr), filter_(filter),
      force_(force ? 1 : 0)
{
}

// Handling noted at any one object marks the request done once the whole walk is over.
eStructuredParamsProcessor::~eStructuredParamsProcessor()
{
    if (handled_ && request_)
        request_->SetDone();
}

// Needs a non-null request, which operator() checks before it gets here.
void eStructuredParamsProcessor::Note()
{
    if (request_->Done())
        handled_ = 1;
}

// The result is true on every path, even for a bone whose level does not open. Each SublevelBegin
// that succeeds is matched by one SublevelEnd; a failed one has none.
bool eStructuredParamsProcessor::operator()(eBone* bone)
{
    if (!request_ || !xRix::SublevelBegin(bone->Name().c_str()))
        return true;
    {
        // The inner scope restores the bone's bits before its views are walked.
        const eExposed<eBone::eExternalParams> exposed(bone->ExternalParams(), filter_, force_ != 0);
        changes_ |= bone->RIX_Handle();
        Note();
    }
    for (eView* view : bone->Views()) {
        if (!xRix::SublevelBegin(view->Name().c_str()))
            continue;
        {
            const eExposed<eViewExternalParams> exposed(view->ExternalParams(), filter_, force_ != 0);
            changes_ |= view->RIX_Handle();
            Note();
        }
        const int count = view->MaterialCount();
        for (int i = 0; i < count; ++i) {
            xRender::xMaterial::eMaterial* material = view->Material(i);
            // The index counts empty slots too: with slot 1 null, the third material is still
            // "mtl2".
            const string level = format("mtl%1%") % i;
            if (!material || !xRix::SublevelBegin(level.c_str()))
                continue;
            {
                const eExposed<xRender::xMaterial::eExternalParams> exposed(material->ExternalParams(), filter_,
                                                                            force_ != 0);
                changes_ |= material->RIX_Handle();
                Note();
            }
            xRix::SublevelEnd();
        }
        xRix::SublevelEnd();
    }
    xRix::SublevelEnd();
    return true;
}

}  // namespace xBone::xInternal

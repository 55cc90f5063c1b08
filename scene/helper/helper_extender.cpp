/*
 * Gives extenders empty hooks and zero flags, so that a kind overrides only what it needs, and
 * finds kinds by name.
 */
#include "scene/helper/helper_extender.h"

namespace xHelper {

// A null class becomes an empty text. Only the pointer is kept, so the text must outlive the
// record.
eExtender::eStaticInfo::eStaticInfo(const char* name, eCreator create, const char* helperClass, bool hidden)
    : eIR_Info(name, create), helperClass(helperClass ? helperClass : ""), hidden(hidden ? 1 : 0)
{
}

eExtender::~eExtender() = default;

void eExtender::Search(eSearch&) {}

int eExtender::RixFlags() const { return 0; }

void eExtender::OnAdd(eHelper*) {}

void eExtender::OnDelete(eHelper*) {}

void eExtender::OnPaint(eHelper*) {}

const eExtender::eStaticInfo* eExtender::FindKind(const char* name)
{
    return static_cast<const eStaticInfo*>(E_FindInfo(name));
}

}  // namespace xHelper

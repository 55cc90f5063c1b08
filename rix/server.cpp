/*
 * Defaults for a server that overrides nothing: no members declared, every request walked, and a
 * text that follows an overridden RIX_Name.
 */
#include "rix/server.h"

namespace xRix {

eServer::~eServer() = default;

const char* eServer::RIX_Name() const
{
    return "eServer";
}

void eServer::RIX_Handle() {}

void eServer::RIX_Export(string* text, const eValueInfo&)
{
    *text = RIX_Name();
}

eDeclares eServer::RIX_Declares() const
{
    return eDeclares::eByState;
}

}  // namespace xRix

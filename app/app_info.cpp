// The program's own description: token, executable, product, signature and
// version.
#include "app/app_info.h"

#include "base/format.h"
#include "loombase/text_local.h"
#include "platform/process_info.h"

namespace xApp {

namespace {

// Only its address is used: one per process.
const char processToken = 0;
int resourceVersion = 0;

}  // namespace

HINSTANCE HInstance() { return reinterpret_cast<HINSTANCE>(&processToken); }

const string& ExecutableName()
{
    static const string name(xPlatform::ExecutablePath());
    return name;
}

int& ResourceVersion() { return resourceVersion; }

string Product()
{
    const char* text = xText::LocalString("product_name");
    return text ? string(text) : string();
}

const char* Signature() { return "Loom"; }

string Version() { return format("%1%.%2%%3%") % "3.114s" % resourceVersion % ""; }

}  // namespace xApp

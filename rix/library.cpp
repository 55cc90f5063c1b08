// The library's registrations at load, in the order they must run: the type
// checks' first action, the value types with their names, then the library
// itself. Kept in one file because the order across files is unspecified.
#include "base/color.h"
#include "base/debug.h"
#include "base/point2.h"
#include "io/name.h"
#include "rix/check_type.h"
#include "rix/entry.h"
#include "rix/internal/converters.h"

namespace {

using namespace xRix;
using namespace xRix::xInternal;

struct eRegistrations {
    eRegistrations()
    {
        (void)xCheckType::ErrorAction();  // the action stack gets its entry
        Register(&typeid(bool), BoolConverters());
        Register(&typeid(int), IntConverters());
        Register(&typeid(float), FloatConverters());
    }
};

const eRegistrations plainTypes;

template <class T>
struct eNamedType {
    eNamedType(const char* name, const eConverters& converters) : entry(name, &typeid(T))
    {
        Register(&typeid(T), converters);
    }
    eTypeNameEntry entry;
};

const eNamedType<string> stringType("string", StringConverters());
const eNamedType<xIo::eResourceName> resourceNameType("eResourceName", ResourceNameConverters());
const eNamedType<xIo::eFileName> fileNameType("eFileName", FileNameConverters());
const eNamedType<ePoint2Generic<int>> point2Type("ePoint2", Point2Converters());
const eNamedType<eRGBAColor> colorType("eRGBAColor", ColorConverters());
const eNamedType<strings> stringsType("strings", StringsConverters());

const xDebug::eRegisterLib registration("zt", "rix");

}  // namespace

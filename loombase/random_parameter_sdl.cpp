// The structured-data form of random parameters.
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/internal/number_text.h"
#include "loombase/random_parameter.h"

using namespace xIo::xSdl;

void Store(eWriter& writer, const eRandomParameter& parameter)
{
    writer << parameter.centre;
    if (parameter.spread != 0)
        xLoom::xInternal::WriteReal(writer, parameter.spread);
}

void Load(eReader& reader, eRandomParameter* parameter)
{
    if (reader.Test(lexString)) {
        _FromString(parameter, reader.GetString().c_str());
        return;
    }
    const float centre = reader.GetFloat();
    // Files write the spread as any number, "5 1" as well as "5 1.0".
    const float spread = reader.Test(lexFloat) ? reader.GetFloat() : 0;
    parameter->Set(centre, spread);
}

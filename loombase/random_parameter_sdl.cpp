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
    float spread = 0;
    // Only a number with a fraction or an exponent is the spread: a
    // following integer is left to the caller.
    if (reader.GetToken(lexEos).kind == lexFloat)
        spread = reader.Token().number;
    else
        reader.Back();
    parameter->Set(centre, spread);
}

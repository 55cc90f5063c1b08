// How well a function's parameters fit the values or arguments of a call.
#include "script/function.h"

#include "script/internal/operands.h"

namespace xScript {

namespace {

using eSim = eFunction::eSimularity;

// The fit of one value to one parameter.
eSim Fits(const xRix::eValue& parameter, const xRix::eValue& value)
{
    const std::type_info* wanted = parameter.Type();
    const std::type_info* given = value.Type();
    // An untyped parameter fits whatever it is given, even an empty value. Equal pointers settle
    // the common case quickly; comparing the type_info objects themselves covers one type that has
    // two of them, as can happen across shared libraries.
    if (!wanted || (given && (given == wanted || *given == *wanted)))
        return eFunction::eExact;
    using xInternal::eRanking;
    // Reached only when the types differ. An int parameter given a float is similar, while one
    // given a string is different.
    if (xInternal::RankOf(wanted, eRanking::numeric) != xInternal::rankNone &&
        xInternal::RankOf(given, eRanking::numeric) != xInternal::rankNone)
        return eFunction::eSimilar;
    return eFunction::eDifferent;
}

// Relies on the order of the enum, where a larger number is a worse fit: eExact (0) with eSimilar
// (1) gives eSimilar.
eSim Worse(eSim a, eSim b)
{
    return a > b ? a : b;
}

}  // namespace

eFunction::eSimularity eFunction::Compare(const string& name, const std::vector<eArg>& parameters,
                                          const string& callName, const xRix::eValue* begin,
                                          const xRix::eValue* end)
{
    const size_t count = size_t(end - begin);
    if (name != callName || parameters.size() < count)
        return eDifferent;
    // The first test has ruled out more values than parameters, so count is a valid index here.
    // Only the first parameter left without a value is looked at: with one value for a, b and c,
    // that is b.
    if (parameters.size() > count && !parameters[count].hasDefault)
        return eDifferent;
    eSim fit = eExact;
    for (size_t i = 0; i < count && fit != eDifferent; ++i)
        fit = Worse(fit, Fits(parameters[i].value, begin[i]));
    return fit;
}

eFunction::eSimularity eFunction::Compare(const string& name, const std::vector<eArg>& parameters,
                                          const string& callName, const std::vector<xRix::eValue>& values)
{
    return Compare(name, parameters, callName, values.data(), values.data() + values.size());
}

eFunction::eSimularity eFunction::Compare(const string& name, const std::vector<eArg>& parameters,
                                          const string& callName, const std::vector<eArg>& arguments)
{
    if (name != callName)
        return eDifferent;
    // An argument that names no parameter rules the function out, however well the others fit.
    for (const eArg& argument : arguments) {
        bool named = false;
        for (const eArg& parameter : parameters)
            named = named || parameter.name == argument.name;
        if (!named)
            return eDifferent;
    }
    eSim fit = eExact;
    for (const eArg& parameter : parameters) {
        const eArg* given = nullptr;
        for (const eArg& argument : arguments)
            if (argument.name == parameter.name) {
                // The first argument of a name decides the fit; a later one with the same name is
                // not weighed.
                given = &argument;
                break;
            }
        if (!given && !parameter.hasDefault)
            return eDifferent;
        // A parameter left to its default does not worsen the fit.
        if (given)
            fit = Worse(fit, Fits(parameter.value, given->value));
        if (fit == eDifferent)
            return fit;
    }
    return fit;
}

}  // namespace xScript

#pragma once
// The comparison that the terms share: a parameter "Operation" chosen from
// "==", "!=", "<<", "<<=", ">", ">=" (empty at first, so that a new term
// never holds until one is chosen), and the comparison of a measured value
// with the designer's: the texts compare exactly, the first that matches in
// the order "==", "!=", ">", "<<", ">=", "<<=" decides, any other text
// (the empty one too) is false.
//
//     using Params = TriggerParamsList<CountTag, Operation, CountValue>;
//     Game::CompareValues(operation, count, value);           // ints
//     Game::CompareFloatValues(operation, gold, value);       // floats
#include "game/spawn/spawn_program_prerequisites.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/utility/utility_browse.h"

namespace Game::TriggerSystem {

using Operation = RIXTemplatedSelectParam<ParamNameGenerated_Operationname, &Utility::GetBoolOperations>;

}  // namespace Game::TriggerSystem

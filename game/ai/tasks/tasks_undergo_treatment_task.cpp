// The id texts of UndergoTreatmentTask.
#include "game/ai/tasks/tasks_undergo_treatment_task.h"

namespace Game::AI {

const char UndergoTreatmentTask::kId[] = "UndergoTreatmentTask";
const char UndergoTreatmentTask::kNameKey[] = "#ai_UndergoTreatmentTask";
const char UndergoTreatmentTask::kIcon[] = "IMG_UndergoTreatmentTask";

}  // namespace Game::AI

// The id texts of PayDutyTask.
#include "game/ai/tasks/tasks_pay_duty_task.h"

namespace Game::AI {

const char PayDutyTask::kId[] = "PayDutyTask";
const char PayDutyTask::kNameKey[] = "#ai_PayDutyTask";
const char PayDutyTask::kIcon[] = "IMG_PayDutyTask";

}  // namespace Game::AI

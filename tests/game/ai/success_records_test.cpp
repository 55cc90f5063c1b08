// Success records: the task name a record keeps, and records made and
// dropped in turn, of several sizes and beyond what is kept of their
// blocks, holding what they were made with.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ai/ai_success.h"
#include "game/ai/ai_task.h"

namespace {

using Game::AI::AttackEntitySuccess;
using Game::AI::PathInfo;
using Game::AI::ProtectEntitySuccess;
using Game::AI::Success;
using Game::AI::TaskName;

const char kId[] = "AttackEntityInZoneTask";

TEST(TaskNameTest, AClassIdIsKeptByAddressAndOtherNamesAreCopied)
{
    const TaskName id = TaskName::Id(kId);
    EXPECT_EQ(id.c_str(), kId);
    EXPECT_EQ(id, "AttackEntityInZoneTask");
    EXPECT_EQ(TaskName(id).c_str(), kId);

    string shown = "#ai_AttackEntityTask";
    const TaskName copied = shown;
    shown = "changed";
    EXPECT_EQ(copied, "#ai_AttackEntityTask");
    EXPECT_NE(copied.c_str(), shown.c_str());

    TaskName renamed = TaskName::Id(kId);
    renamed = string("AttackEntityTask");
    EXPECT_EQ(renamed, "AttackEntityTask");
    EXPECT_EQ(renamed.Str(), "AttackEntityTask");
    EXPECT_TRUE(TaskName().empty());
    EXPECT_EQ(TaskName(), "");
}

TEST(SuccessRecordsTest, RecordsMadeWhereOthersWereDroppedHoldWhatTheyWereMadeWith)
{
    Game::AI::CreateCandidateList();
    // Three sizes of record, more of each than a shelf keeps, dropped in
    // an order other than the one they were made in, three times over.
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<Success>> made;
        for (int i = 0; i < 200; ++i) {
            const float score = float(round * 1000 + i);
            if (i % 3 == 0)
                made.emplace_back(new Success(score, TaskName::Id(kId)));
            else if (i % 3 == 1)
                made.emplace_back(new AttackEntitySuccess(score, string("AttackEntityTask"),
                                                          PathInfo(Vec3(score, 2.0f, 3.0f), i, 1.5f), nullptr));
            else
                made.emplace_back(std::make_unique<ProtectEntitySuccess>(score, "ProtectEntityTask", nullptr));
        }
        for (int i = 0; i < 200; ++i) {
            const Success& record = *made[size_t(i)];
            EXPECT_EQ(record.score, float(round * 1000 + i));
            if (i % 3 == 0) {
                EXPECT_EQ(record.taskName.c_str(), kId);
            } else if (i % 3 == 1) {
                const auto& attack = dynamic_cast<const AttackEntitySuccess&>(record);
                EXPECT_EQ(attack.taskName, "AttackEntityTask");
                EXPECT_EQ(attack.path.index, i);
                EXPECT_EQ(attack.path.point.x, record.score);
                EXPECT_EQ(attack.target.Get(), nullptr);
            } else {
                EXPECT_EQ(record.taskName, "ProtectEntityTask");
            }
        }
        for (size_t i = 0; i < made.size(); i += 2)
            made[i].reset();
        for (size_t i = made.size(); i-- > 0;)
            made[i].reset();
    }
}

}  // namespace

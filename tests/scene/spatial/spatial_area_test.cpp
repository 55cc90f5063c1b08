/*
 * Checks an area's own state without a scene: its fields, flags and contact list, and the test
 * that decides whether two areas interact. Construct gives the area its storage, shape, kind and
 * mask, Setup adds owner and reports, and ReportCollision feeds the contact list once AF_Contacts
 * is set. Construct clears that bit, so it has to be set afterwards.
 */
#include "scene/spatial/spatial_area.h"

#include <gtest/gtest.h>

#include "scene/entity/entity.h"
#include "scene/spatial/spatial_storage.h"

namespace {

using xSpatial::eArea;

TEST(SpatialAreaTest, NewAreaIsActiveUnfiledAndWithoutObstacle)
{
    const eArea area;
    EXPECT_EQ(area.Storage(), nullptr);
    EXPECT_EQ(area.Bound(), nullptr);
    EXPECT_EQ(area.Owner(), nullptr);
    EXPECT_EQ(area.Kind(), 0u);
    EXPECT_EQ(area.Mask(), 0u);
    EXPECT_EQ(area.Flags(), eArea::AF_Active);
    EXPECT_EQ(area.ObstacleId(), -1);
    EXPECT_EQ(area.Id(), -1);
    EXPECT_FALSE(area.Linked());
    EXPECT_TRUE(area.Changed());
    EXPECT_TRUE(area.Contacts().empty());
}

TEST(SpatialAreaTest, ConstructAndSetupSetTheirFieldsOnly)
{
    xSpatial::eStorage storage;
    xEntity::eEntity owner;
    eArea area;
    area.Flags(0x40 | eArea::AF_Contacts | eArea::AF_End);
    area.ObstacleId(12);
    area.Construct(&storage, nullptr, 3, 5);
    EXPECT_EQ(area.Storage(), &storage);
    EXPECT_EQ(area.Kind(), 3u);
    EXPECT_EQ(area.Mask(), 5u);
    // Reports and the contact list off, active on, other bits kept.
    EXPECT_EQ(area.Flags(), 0x40u | eArea::AF_Active);
    EXPECT_EQ(area.ObstacleId(), 12);
    // 0xFF carries other bits too, such as 0x80, yet only those of AF_Reports arrive.
    area.Setup(&owner, 0xFF);
    EXPECT_EQ(area.Owner(), &owner);
    EXPECT_EQ(area.Flags(), 0x40u | eArea::AF_Active | eArea::AF_Reports);
}

TEST(SpatialAreaTest, CopyFromTakesWhatTheAreaIsAndKeepsWhereItIs)
{
    xSpatial::eStorage main, path(xSpatial::eStorage::SC_Path);
    xEntity::eEntity mine, theirs;
    eArea source(path, nullptr, 8, 9);
    source.Setup(&theirs, eArea::AF_Begin);
    source.Flags(source.Flags() | eArea::AF_Contacts | 0x80);
    source.ObstacleId(200);
    // The copy is still active, so the missing AF_Active below shows that the bit is overwritten,
    // not merged.
    source.Activate(false);
    eArea copy(main, nullptr, 1, 1);
    copy.Setup(&mine, eArea::AF_End);
    copy.Flags(copy.Flags() | eArea::AF_Contacts);
    copy.ReportCollision({0, 0, &copy, &source});
    copy.CopyFrom(source);
    EXPECT_EQ(copy.Storage(), &path);
    EXPECT_EQ(copy.Kind(), 8u);
    EXPECT_EQ(copy.Mask(), 9u);
    EXPECT_EQ(copy.Flags(), eArea::AF_Begin | eArea::AF_Contacts);  // bits 0 to 5 only
    EXPECT_EQ(copy.ObstacleId(), 200);
    EXPECT_EQ(copy.Owner(), &mine);
    EXPECT_EQ(copy.Id(), -1);
    EXPECT_EQ(copy.Contacts().size(), 1u);
}

TEST(SpatialAreaTest, ContactListFollowsBeginAndEnd)
{
    eArea self, a, b;
    // Without the contact-list bit nothing is kept.
    self.ReportCollision({0, 0, &self, &a});
    EXPECT_TRUE(self.Contacts().empty());
    self.Flags(self.Flags() | eArea::AF_Contacts);
    // Each report gives the side, then the kind: 0 begins, 1 continues, 2 ends. The end for b
    // names side 0 though its entry says side 1, so the other area alone picks the entry; the
    // second end finds none and changes nothing.
    const struct {
        xSpatial::eCollisionReport report;
        std::vector<std::pair<int, const eArea*>> contacts;
    } steps[] = {
        {{0, 0, &self, &a}, {{0, &a}}},
        {{1, 0, &self, &b}, {{0, &a}, {1, &b}}},
        {{1, 0, &self, &a}, {{1, &b}, {1, &a}}},  // a again: one entry, the new side
        {{0, 1, &self, &b}, {{1, &b}, {1, &a}}},  // continue changes nothing
        {{0, 2, &self, &b}, {{1, &a}}},
        {{0, 2, &self, &b}, {{1, &a}}},
    };
    for (const auto& step : steps) {
        self.ReportCollision(step.report);
        std::vector<std::pair<int, const eArea*>> contacts;
        for (const auto& point : self.Contacts())
            contacts.emplace_back(point.side, point.other);
        EXPECT_EQ(contacts, step.contacts) << step.report.kind << " " << step.report.side;
    }
}

TEST(SpatialAreaTest, InteractionNeedsBothActiveAndAMatchingMask)
{
    eArea a, b;
    a.Construct(nullptr, nullptr, 1, 0);
    b.Construct(nullptr, nullptr, 2, 1);
    // One matching direction is enough: b's mask 1 meets a's kind 1, while a's mask 0 meets
    // nothing.
    EXPECT_TRUE(a.InteractWith(b));
    EXPECT_TRUE(b.InteractWith(a));
    EXPECT_EQ(b.InteractionType(a), 1u);
    EXPECT_EQ(a.InteractionType(b), 0u);
    b.Activate(false);
    EXPECT_FALSE(a.InteractWith(b));
    // Construct makes b active again, so only the masks can refuse here: 4 & 1 is 0, and a's mask
    // is 0.
    b.Construct(nullptr, nullptr, 2, 4);
    EXPECT_FALSE(a.InteractWith(b));
}

}  // namespace

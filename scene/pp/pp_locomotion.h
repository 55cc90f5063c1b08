#pragma once
// Locomotion paths: how a mover drives along a route, as a chain of
// trajectory segments with the places where it must stop or may turn on
// the spot, and the controller that moves a position along the chain by
// distances.
//
//     xPather::xLocomotion::ePath drive;
//     drive.InsertLine(0, Vec2(0, 0), Vec2(10, 0));
//     drive.InsertLine(1, Vec2(10, 0), Vec2(10, 10));
//     drive.Build();                                   // piece 0 stops, piece 1 starts at a corner
//     xPather::xLocomotion::eController at(&drive);
//     float left = 100;
//     at.MoveToCorner(left);                           // at the end of piece 0, 90 left
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/vec2.h"
#include "scene/pp/pp_cost.h"
#include "scene/scene_api.h"

namespace xPather {

class eHandle;

namespace xTrajectory {
class eBasic;
class eCurveBuilder;
}  // namespace xTrajectory

namespace xLocomotion {

// One piece of the chain.
class SCENE_API eTask {
public:
    eTask() = default;
    // Each copy holds its own duplicate of the segment.
    eTask(const eTask& other);
    eTask& operator=(const eTask& other);
    eTask(eTask&&) noexcept = default;
    eTask& operator=(eTask&&) noexcept = default;
    virtual ~eTask();

    std::unique_ptr<xTrajectory::eBasic> trajectory;
    // From the start of the path to the end of the first piece from this one
    // on that ends in a stop (set by Build).
    float stopDistance = 0;
    // The source waypoint the piece belongs to.
    uint8_t waypoint = 0;
    // The mover stops at the end of this piece.
    bool stopAtEnd : 1 = false;
    // The direction changes where this piece starts.
    bool cornerAtStart : 1 = false;
};

class SCENE_API ePath {
public:
    // An empty path holds no heap block: a handle made by a load and not
    // yet walked costs only its members. Pieces are only ever appended.
    using eTasks = std::vector<eTask>;

    // Appends a line; false, and nothing added, when the ends are within
    // 0.00001 of each other in both coordinates.
    bool InsertLine(int32_t waypoint, const Vec2& from, const Vec2& to);
    // Appends the line whatever its length.
    void EnforceLine(int32_t waypoint, const Vec2& from, const Vec2& to);
    // Appends the arc from from to to around centre in the direction given;
    // false for coincident ends, as for lines.
    bool InsertArc(int32_t waypoint, const Vec2& from, const Vec2& to, const Vec2& centre, float radius,
                   bool counterClockwise);
    // Appends a piece with the segment given.
    void Insert(int32_t waypoint, std::unique_ptr<xTrajectory::eBasic> segment);
    // Appends the pieces of the curve builder's rotors and their tangents.
    void Create(const xTrajectory::eCurveBuilder& builder);
    // Marks the stops and corners and the stop distances, once the pieces
    // are in place.
    void Build();
    // Every piece switches between driven forward and backward; the order
    // stays.
    void Reverse();
    // The length of a piece's segment.
    float Length(size_t index) const;

    eTasks& Tasks() { return tasks_; }
    const eTasks& Tasks() const { return tasks_; }
    size_t Size() const { return tasks_.size(); }
    bool Empty() const { return tasks_.empty(); }

private:
    // The pieces the first one makes room for.
    static constexpr size_t kRoom = 8;

    eTasks tasks_;
};

// Candidates, in the order they were made.
using ePaths = std::vector<ePath>;

class SCENE_API eController {
public:
    eController() = default;
    explicit eController(ePath* path) { Init(path); }

    // At the start of the path; total is the sum of its pieces' lengths.
    void Init(ePath* path);

    // A path is set and the current piece is one of it.
    bool IsValid() const;
    bool IsBegin() const { return index == 0 && t == 0; }
    // On the last piece (or beyond) at its end.
    bool IsEnd() const;
    bool IsEdge() const { return t == 0 || t == 1; }
    bool IsCorner() const;
    // At the end of a piece that stops, or at the start of the piece after one.
    bool IsStop() const;

    // Moves by at most distance (backwards when negative) and stops at the
    // current piece's end or start; distance keeps what is left.
    void MoveToEdge(float& distance);
    // Moves forward until the next stop or until distance has run out;
    // distance keeps what is left.
    void MoveToCorner(float& distance);
    // Moves the whole distance, edge by edge.
    void MoveToEnd(float distance);

    float ToEnd() const { return total - travelled; }
    float ToStop() const;

    void GetPosition(Vec2& out) const;
    void GetTangent(Vec2& out) const;
    eTask* GetTask() const;
    xTrajectory::eBasic* GetTrajectory() const;

    int32_t index = 0;
    float t = 0;
    float travelled = 0;
    float total = 0;
    ePath* path = nullptr;
};

// The lengths driven each way, the reversals and the turning of a path.
class SCENE_API eEvaluator {
public:
    eEvaluator(const ePath* path, const Vec2& startDirection);

    const ePath* path;
    float forwardLength = 0;
    float backwardLength = 0;
    int32_t reversals = 0;
    // Radians.
    float turning = 0;
};

// Appends the ten candidates that drive from start (heading along
// direction) to end: the line both ways, then arcs on the right and the left
// turning circle each way, each followed by the line.
SCENE_API void BuildTwoPointPaths(const Vec2& start, const Vec2& end, const Vec2& direction, float radius,
                                  ePaths& paths);

}  // namespace xLocomotion

// The cost of the next distance along a locomotion path from the
// controller's position, in random steps of 0.25 to 0.75 units
// (xRnd::randomizer); travelled (may be null) gets the distance sampled.
SCENE_API float PassageCost(const eHandle& handle, const xLocomotion::eController& controller, float distance,
                            float* travelled, eBlockage* blockage);
// The same answers as the walk above, and the same draws, for a mover that
// looks ahead every quant: the walk takes the land's cost alone and the
// areas are looked for once around all the points it reached; only when one
// of those can cost anything is the generator put back and the walk made
// step by step.
SCENE_API float LookAheadCost(const eHandle& handle, const xLocomotion::eController& controller, float distance,
                              float* travelled, eBlockage* blockage);
// The cost of a whole locomotion path, piece by piece; blockedPiece (may be
// null) gets the first blocked piece, or the number of pieces.
SCENE_API float PassageCost(const eHandle& handle, const xLocomotion::ePath& path, int* blockedPiece);

}  // namespace xPather

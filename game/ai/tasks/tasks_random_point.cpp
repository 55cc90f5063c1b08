// The strolls' random destinations.
#include <cmath>

#include "game/ai/tasks/internal/tasks_random_point.h"
#include "loombase/randomizer.h"

namespace Game::AI {

// Turns draws from the game's shared generator into points around a centre. PointInRandomDirection
// uses a disc point for its direction alone, then sets the distance itself.
float RandomShare() { return float(xRnd::randomizer->Next()) * (1.0f / 16777216.0f); }

Vec2 RandomPointInDisc(const Vec2& centre, float radius)
{
    const float u = RandomShare();
    // Squaring favours the rim: a share of 0 gives the full radius, 0.5 gives 0.75 of it.
    const float k = (1.0f - u * u) * radius;
    // 2 pi / 2^24 per step of the 24 bits.
    const float angle = float(xRnd::randomizer->Next()) * 3.7450703e-07f;
    return Vec2(centre.x + k * std::cos(angle), centre.y + k * std::sin(angle));
}

Vec2 PointInRandomDirection(const Vec2& centre, float distance)
{
    return PointInRandomDirection(centre, distance, distance);
}

Vec2 PointInRandomDirection(const Vec2& centre, float least, float greatest)
{
    const Vec2 d = RandomPointInDisc(centre, greatest) - centre;
    const float n2 = d.Norm2();
    const float n = std::sqrt(n2);
    // A point within about 0.003 of the centre has no usable direction; the x axis stands in,
    // which also avoids dividing by zero.
    const Vec2 dir = n2 > 1e-5f ? Vec2(d.x / n, d.y / n) : Vec2(1.0f, 0.0f);
    const float rest = greatest - least;
    return Vec2(centre.x + dir.x * least + dir.x * rest, centre.y + dir.y * least + dir.y * rest);
}

}  // namespace Game::AI

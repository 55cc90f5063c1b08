#pragma once
// The war benchmark's floor (game_war.cpp): the war quant's steps, distance
// tests and ratings over plain arrays, with a grid of the positions built
// every quant.
//
//     WarFloor floor(side, view, zone, step, places, headings, kingdoms, ratings);
//     floor.Quant();
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/vec2.h"

// The same steps and tests over plain arrays: the positions in a grid of
// cells as wide as the view, rebuilt every quant, each unit's enemies and
// fellows within the view and the best-rated enemy within the zone.
class WarFloor {
public:
    // Over a square map of side side around the origin, each unit with its
    // place, heading, kingdom and rating; view and zone as the world's.
    WarFloor(float side, float view, float zone, float step, std::vector<Vec2> at, std::vector<Vec2> heading,
             std::vector<int> kingdom, std::vector<float> rating)
        : count_(at.size()), side_(side), view_(view), zone_(zone), step_(step),
          cells_(std::max(1, int(side / view))), at_(std::move(at)), heading_(std::move(heading)),
          kingdom_(std::move(kingdom)), rating_(std::move(rating))
    {
        start_.assign(size_t(cells_ * cells_) + 1, 0);
        sorted_.resize(count_);
        enemies_.reserve(count_);
        fellows_.reserve(count_);
    }
    void Quant()
    {
        for (size_t i = 0; i < count_; ++i)
            Step(i);
        File();
        for (size_t i = 0; i < count_; ++i)
            benchmark::DoNotOptimize(Look(i));
    }

private:
    int CellOf(float v) const { return std::clamp(int((v + side_ / 2) / side_ * float(cells_)), 0, cells_ - 1); }
    void Step(size_t i)
    {
        Vec2 next(at_[i].x + heading_[i].x * step_, at_[i].y + heading_[i].y * step_);
        if (std::fabs(next.x) > side_ / 2) {
            heading_[i].x = -heading_[i].x;
            next.x = at_[i].x;
        }
        if (std::fabs(next.y) > side_ / 2) {
            heading_[i].y = -heading_[i].y;
            next.y = at_[i].y;
        }
        at_[i] = next;
    }
    void File()
    {
        std::fill(start_.begin(), start_.end(), 0);
        for (const Vec2& p : at_)
            ++start_[size_t(CellOf(p.y) * cells_ + CellOf(p.x)) + 1];
        for (size_t c = 1; c < start_.size(); ++c)
            start_[c] += start_[c - 1];
        std::vector<int>& next = fill_;
        next.assign(start_.begin(), start_.end() - 1);
        for (size_t i = 0; i < count_; ++i)
            sorted_[size_t(next[size_t(CellOf(at_[i].y) * cells_ + CellOf(at_[i].x))]++)] = uint32_t(i);
    }
    size_t Look(size_t i)
    {
        enemies_.clear();
        fellows_.clear();
        const Vec2 p = at_[i];
        const int cx = CellOf(p.x), cy = CellOf(p.y);
        float best = 0.0f;
        uint32_t chosen = uint32_t(count_);
        for (int y = std::max(0, cy - 1); y <= std::min(cells_ - 1, cy + 1); ++y)
            for (int x = std::max(0, cx - 1); x <= std::min(cells_ - 1, cx + 1); ++x)
                for (int s = start_[size_t(y * cells_ + x)]; s < start_[size_t(y * cells_ + x) + 1]; ++s) {
                    const uint32_t o = sorted_[size_t(s)];
                    const float dx = at_[o].x - p.x, dy = at_[o].y - p.y;
                    const float d2 = dx * dx + dy * dy;
                    if (d2 >= view_ * view_)
                        continue;
                    const bool enemy = kingdom_[o] != kingdom_[i];
                    (enemy ? enemies_ : fellows_).push_back(o);
                    if (enemy && std::sqrt(d2) <= zone_ && rating_[o] > best) {
                        best = rating_[o];
                        chosen = o;
                    }
                }
        return enemies_.size() + fellows_.size() + chosen;
    }

    size_t count_;
    float side_, view_, zone_, step_;
    int cells_;
    std::vector<Vec2> at_, heading_;
    std::vector<int> kingdom_;
    std::vector<float> rating_;
    std::vector<int> start_, fill_;
    std::vector<uint32_t> sorted_, enemies_, fellows_;
};

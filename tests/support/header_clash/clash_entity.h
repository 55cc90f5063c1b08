#pragma once
// The header check's fixture: an entity of a lower library.
namespace xClash {
struct eEntity {};
} // namespace xClash

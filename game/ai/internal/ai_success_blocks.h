#pragma once
// Internal to the AI: the blocks of the success records. A target choice
// makes a record and its caller drops it, at every check of every fighting
// unit; their blocks are kept on shelves by size and handed out again, so
// that a steady war takes nothing from the heap for them.
#include <cstddef>

namespace Game::AI::xInternal {

// Makes the shelves (start-up); until then, and after DestroySuccessBlocks,
// records take their blocks from the heap.
void CreateSuccessBlocks();
// Gives every kept block back to the heap (shutdown).
void DestroySuccessBlocks();
// A block of size bytes, from its shelf where one is kept.
void* TakeSuccessBlock(std::size_t size);
// Keeps the block on its shelf, or gives it back to the heap.
void GiveSuccessBlock(void* block, std::size_t size) noexcept;

}  // namespace Game::AI::xInternal

#pragma once
// A square table of small function objects indexed by an ordered pair of
// type numbers: the cell (a, b) answers an operation between a shape of
// type a and one of type b. The table owns its cells.
//
//     eVirtualTable table(16);
//     table.Add(type_eCircle2.type, type_Vec2.type, new eCircleHasPoint);
//     if (const eVirtualTable::eFunctor* cell = table.Cell(a, b)) (*cell)(&circle, &point, &result);
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/format.h"

class eVirtualTable {
public:
    // One operation; what the three pointers mean is fixed per table.
    struct eFunctor {
        virtual ~eFunctor() = default;
        virtual void operator()(const void* first, const void* second, void* result) const = 0;
    };

    explicit eVirtualTable(int n) : entries(static_cast<size_t>(n) * static_cast<size_t>(n)), size(n) {}

    // Stores the cell, deleting the one it replaces; a pair outside the
    // table is a fatal error and nothing is stored.
    void Add(int a, int b, eFunctor* functor)
    {
        std::unique_ptr<eFunctor> owned(functor);
        if (a < 0 || b < 0 || a >= size || b >= size) {
            xDebug::Error("virtual_table", 43,
                          format("eVirtualTable: adding pair(%1%, %2%) is out of range (%3%, %3%)") % a % b % size);
            return;
        }
        entries[Index(a, b)] = std::move(owned);
    }

    // The cell, or null when the pair has none or lies outside.
    const eFunctor* Cell(int a, int b) const
    {
        return a >= 0 && b >= 0 && a < size && b < size ? entries[Index(a, b)].get() : nullptr;
    }

    std::vector<std::unique_ptr<eFunctor>> entries;
    int size;

private:
    size_t Index(int a, int b) const { return static_cast<size_t>(a) * static_cast<size_t>(size) + static_cast<size_t>(b); }
};

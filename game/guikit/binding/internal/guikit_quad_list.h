#pragma once
// A batch's quads as they came, and the engine vertices written from them
// (packed, by the words that vary): the vertices of the first Written()
// quads hold for the terms they were written with, until one of those quads
// is written over or the terms change. A frame that batches the same quads
// again finds them written.
#include <cstddef>
#include <cstring>
#include <vector>

#include "game/guikit/binding/internal/guikit_grow_list.h"
#include "game/guikit/binding/internal/guikit_packed_quad.h"
#include "game/guikit/guikit_gui_records.h"

namespace Game::Internal {

// Four vertices in ring order.
struct StoredQuad {
    GUI::Vertex v[4];
};

// What a batch's engine vertices depend on besides its quads: the texture's
// scales and texel steps, and the dimming.
struct VertexTerms {
    float uScale = 0.0f;
    float vScale = 0.0f;
    float du = 0.0f;
    float dv = 0.0f;
    bool dimmed = false;

    // Bit for bit, so that only the very same terms count as written.
    bool Same(const VertexTerms& o) const
    {
        return std::memcmp(&uScale, &o.uScale, 4 * sizeof(float)) == 0 && dimmed == o.dimmed;
    }
};

class QuadList {
public:
    StoredQuad& Append()
    {
        if (written_ > quads_.Size())
            written_ = quads_.Size();
        return quads_.Append();
    }
    void Reset() { quads_.Reset(); }
    // The first n quads used again as they stand.
    void Keep(size_t n) { quads_.Keep(n); }
    size_t Size() const { return quads_.Size(); }
    bool Empty() const { return quads_.Empty(); }
    const StoredQuad& operator[](size_t i) const { return quads_[i]; }

    // The four engine vertices a quad each, packed, written for the terms
    // where they are not yet (convert writes one quad's four).
    template <class Convert>
    const PackedQuad* Vertices(const VertexTerms& terms, Convert convert)
    {
        if (!terms_.Same(terms)) {
            terms_ = terms;
            written_ = 0;
        }
        const size_t size = quads_.Size();
        if (written_ > size)
            written_ = size;
        if (vertices_.size() < size)
            vertices_.resize(quads_.Capacity());
        for (; written_ < size; ++written_)
            convert(quads_[written_], terms_, vertices_[written_]);
        return vertices_.data();
    }

private:
    GrowList<StoredQuad> quads_;
    std::vector<PackedQuad> vertices_;
    size_t written_ = 0;
    VertexTerms terms_;
};

}  // namespace Game::Internal

#pragma once
// A unit sphere approximated by an icosahedron whose edges are split into n
// parts (a geodesic sphere): 10·n² + 2 vertices on the unit sphere and
// 20·n² triangles, three indices each.
//
//     xGeometry::eGeoSphere sphere(2);       // 42 vertices, 80 triangles
//     for (size_t i = 0; i < sphere.indices.size(); i += 3) ...
#include <vector>

#include "geometry/geometry_api.h"
#include "geometry/vec3.h"

namespace xGeometry {

class GEOMETRY_API eGeoSphere {
public:
    // A frequency below 1 counts as 1.
    explicit eGeoSphere(int frequency);

    std::vector<Vec3> vertices;
    std::vector<int> indices;

protected:
    eGeoSphere() = default;
    // Appends the vertices of frequency n: the icosahedron, the points of
    // its thirty edges, then the inner points of its twenty faces.
    void BuildVertices(int n);
    // Appends the triangles of frequency n, face by face, rows from the apex.
    void BuildIndices(int n);
    // Appends the n − 1 points between v[i0] and v[i1] along the great circle.
    static void SphericalInterpolate(std::vector<Vec3>& v, int i0, int i1, int n);
    // The vertex of the grid point (row, column) of a face, 0 ≤ column ≤
    // row ≤ n; row 0 is the face's apex, column 0 the side of its second
    // corner.
    static int IcosaFindVertIndex(int n, int face, int row, int column);
};

}  // namespace xGeometry

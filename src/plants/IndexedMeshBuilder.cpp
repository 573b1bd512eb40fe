/*
 * Collects points, texture coordinates and triangles; Build then turns them into a CIndexedMesh
 * with computed normals. Faces refer to points and texture coordinates by the indices AddPoint and
 * AddTexCoord return. FitBox can stretch the points into a box before Build. Each face carries a
 * shading value: kFlat gives it one face normal, kCrinkled blends face and smooth normals per
 * corner, and other values act as group keys, so faces with the same key share one smoothed normal
 * per point.
 */
#include "plants/IndexedMeshBuilder.h"

#include <cmath>
#include <map>
#include <utility>
#include "plants/Namespace.h"

namespace pelagora::plants {

namespace {
using Vec = std::array<double, 3>;

Vec Sub(const std::array<float, 3>& a, const std::array<float, 3>& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

Vec Cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vec Unit(const Vec& v)
{
    const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A zero-length vector, such as a degenerate face's normal, gets (0, 1, 0) instead of a
    // division by zero.
    if (len <= 0.0) return {0.0, 1.0, 0.0};
    return {v[0] / len, v[1] / len, v[2] / len};
}
}  // namespace

int CIndexedMeshBuilder::AddPoint(float x, float y, float z)
{
    m_points.push_back({x, y, z});
    // Indices count from 0 in the order points are added.
    return PointCount() - 1;
}

int CIndexedMeshBuilder::AddTexCoord(float s, float t)
{
    m_texCoords.push_back({s, t});
    return static_cast<int>(m_texCoords.size()) - 1;
}

void CIndexedMeshBuilder::AddFace(int v0, int v1, int v2, int t0, int t1, int t2, int shading)
{
    m_faces.push_back({{v0, v1, v2}, {t0, t1, t2}, shading});
}

void CIndexedMeshBuilder::AddQuad(int a, int b, int c, int d, int ta, int tb, int tc, int td, int shading)
{
    // The quad a, b, c, d splits along a-c into (a, b, c) and (a, c, d) with the same winding, so
    // for a flat quad both halves face the same way.
    AddFace(a, b, c, ta, tb, tc, shading);
    AddFace(a, c, d, ta, tc, td, shading);
}

// Maps each axis linearly from its own min..max onto lo..hi; for example, x values 2, 4, 6 fitted
// into [0, 1] become 0, 0.5 and 1. When all points share one value on an axis, they all equal mn
// and go to lo, so a zero span is never divided by. With no points, nothing changes.
void CIndexedMeshBuilder::FitBox(const float lo[3], const float hi[3])
{
    if (m_points.empty()) return;
    for (int axis = 0; axis < 3; ++axis) {
        float mn = m_points[0][axis], mx = mn;
        for (const auto& p : m_points) {
            mn = std::fmin(mn, p[axis]);
            mx = std::fmax(mx, p[axis]);
        }
        const double span = mx - mn;
        for (auto& p : m_points) {
            // The extreme points land on the box's faces exactly.
            if (p[axis] == mn) p[axis] = lo[axis];
            else if (p[axis] == mx) p[axis] = hi[axis];
            else p[axis] = static_cast<float>(lo[axis] + (p[axis] - mn) / span * (static_cast<double>(hi[axis]) - lo[axis]));
        }
    }
}

CIndexedMesh CIndexedMeshBuilder::Build() const
{
    CIndexedMesh mesh;
    for (const auto& p : m_points) mesh.vertices.insert(mesh.vertices.end(), p.begin(), p.end());
    for (const auto& t : m_texCoords) mesh.texCoords.insert(mesh.texCoords.end(), t.begin(), t.end());

    std::vector<Vec> faceNormal(m_faces.size());
    for (std::size_t f = 0; f < m_faces.size(); ++f) {
        const Face& face = m_faces[f];
        // An unnormalised cross product of the two edges from v0. Its length is twice the
        // triangle's area, and its direction follows the corners' winding by the right-hand rule.
        faceNormal[f] = Cross(Sub(m_points[face.v[1]], m_points[face.v[0]]), Sub(m_points[face.v[2]], m_points[face.v[0]]));
    }
    // A point's smooth normal weighs each face by its angle at the point, so
    // that how a quad is split into triangles does not lean it.
    std::map<std::pair<int, int>, Vec> grouped;  // (point, group) -> summed normal
    std::vector<Vec> pointNormal(m_points.size(), Vec{0, 0, 0});
    for (std::size_t f = 0; f < m_faces.size(); ++f) {
        const Vec unit = Unit(faceNormal[f]);
        for (int c = 0; c < 3; ++c) {
            const int v = m_faces[f].v[c];
            const Vec e1 = Unit(Sub(m_points[m_faces[f].v[(c + 1) % 3]], m_points[v]));
            const Vec e2 = Unit(Sub(m_points[m_faces[f].v[(c + 2) % 3]], m_points[v]));
            const double cosA = e1[0] * e2[0] + e1[1] * e2[1] + e1[2] * e2[2];
            // Rounding can push the dot product just past ±1, where acos would return NaN, hence
            // the clamp. Example: a square split along a diagonal gives each diagonal end 45
            // degrees from each triangle, 90 in all, the same as its other two corners get from
            // one triangle.
            const double angle = std::acos(std::fmax(-1.0, std::fmin(1.0, cosA)));
            // Every face adds to pointNormal whatever its shading; only faces with a shading of 0
            // or more also add to their (point, group) sum.
            for (int k = 0; k < 3; ++k) pointNormal[v][k] += unit[k] * angle;
            if (m_faces[f].shading >= 0) {
                Vec& sum = grouped[{v, m_faces[f].shading}];
                for (int k = 0; k < 3; ++k) sum[k] += unit[k] * angle;
            }
        }
    }

    std::map<std::pair<int, int>, int> groupedIndex;
    auto addNormal = [&mesh](const Vec& n) {
        const Vec u = Unit(n);
        for (double x : u) mesh.normals.push_back(static_cast<float>(x));
        // Each call appends a new normal. Only grouped normals are reused, through groupedIndex.
        return static_cast<int16_t>(mesh.NormalCount() - 1);
    };
    for (std::size_t f = 0; f < m_faces.size(); ++f) {
        const Face& face = m_faces[f];
        int16_t n[3];
        if (face.shading == kFlat) {
            // A flat face adds one normal that its three corners share.
            n[0] = n[1] = n[2] = addNormal(faceNormal[f]);
        } else if (face.shading == kCrinkled) {
            const Vec flat = Unit(faceNormal[f]);
            for (int c = 0; c < 3; ++c) {
                const Vec smooth = Unit(pointNormal[face.v[c]]);
                // Adding two unit vectors and normalising gives the direction halfway between the
                // smooth and face normals.
                n[c] = addNormal({smooth[0] + flat[0], smooth[1] + flat[1], smooth[2] + flat[2]});
            }
        } else {
            for (int c = 0; c < 3; ++c) {
                const std::pair<int, int> key{face.v[c], face.shading};
                auto it = groupedIndex.find(key);
                // The first face to reach a (point, group) pair adds its normal; later faces of
                // that group at the same point reuse its index.
                if (it == groupedIndex.end()) it = groupedIndex.emplace(key, addNormal(grouped[key])).first;
                n[c] = static_cast<int16_t>(it->second);
            }
        }
        // Written in CIndexedMesh's order: three vertex, three normal, then three
        // texture-coordinate indices.
        for (int c = 0; c < 3; ++c) mesh.faces.push_back(static_cast<int16_t>(face.v[c]));
        for (int c = 0; c < 3; ++c) mesh.faces.push_back(n[c]);
        for (int c = 0; c < 3; ++c) mesh.faces.push_back(static_cast<int16_t>(face.t[c]));
    }
    return mesh;
}

}  // namespace pelagora::plants

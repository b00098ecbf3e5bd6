/*
 * Turns shapes into one triangle list and bakes it with Recast into a Detour navmesh data block.
 * AppendPrimitive and AppendCapsule build a shape in local space, and Append transforms it and
 * turns its triangles outward, which matters because Recast judges walkable slopes by the triangle
 * normal. BakeNavMeshData then voxelises everything gathered in the BakeInput, cuts out the
 * obstacles and builds polygons from what is left, so all geometry must be appended before it
 * runs.
 */
#include "engine/nav/NavBake.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace engine::nav {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Soup {
  std::vector<Vec3> points;
  std::vector<int> tris;
  int Add(Vec3 p) {
    points.push_back(p);
    return static_cast<int>(points.size()) - 1;
  }
  void Tri(int a, int b, int c) { tris.insert(tris.end(), {a, b, c}); }
};

// A closed shape of revolution about Y: rings of (y, r) from top to bottom, a pole at each end.
Soup Lathe(const std::vector<Vec2>& rings, float top, float bottom, int segments) {
  Soup s;
  // Points are laid out pole, rings, pole: two rings of 12 segments give north 0, rings 1 to 12
  // and 13 to 24, and south 25.
  int north = s.Add({0, top, 0});
  std::vector<int> first;
  for (const Vec2& ring : rings) {
    first.push_back(static_cast<int>(s.points.size()));
    for (int k = 0; k < segments; ++k) {
      float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(segments);
      // A ring's x is its height and its y its radius.
      s.Add({ring.y * std::sin(a), ring.x, ring.y * std::cos(a)});
    }
  }
  int south = s.Add({0, bottom, 0});
  // The modulo closes the seam: at k + 1 == segments it returns to the ring's first point.
  auto at = [&](std::size_t ring, int k) { return first[ring] + (k % segments); };
  for (int k = 0; k < segments; ++k) {
    s.Tri(north, at(0, k), at(0, k + 1));
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
      s.Tri(at(r, k), at(r + 1, k), at(r + 1, k + 1));
      s.Tri(at(r, k), at(r + 1, k + 1), at(r, k + 1));
    }
    s.Tri(south, at(rings.size() - 1, k + 1), at(rings.size() - 1, k));
  }
  return s;
}

// Rings of two hemispheres of radius r whose centres are at +-half on Y (a sphere at 0).
std::vector<Vec2> CapsuleRings(float r, float half) {
  std::vector<Vec2> rings;
  constexpr int kSteps = 3;  // per quarter circle
  // Starts at 1 because the pole itself is added by Lathe. With r and half both 0.5 the rings lie
  // at heights 0.933, 0.75 and 0.5 with radii 0.25, 0.433 and 0.5, and the second loop mirrors
  // them downward. With half 0 the two widest rings coincide and the band between them has no
  // area.
  for (int i = 1; i <= kSteps; ++i) {
    float a = kPi * 0.5f * static_cast<float>(i) / kSteps;
    rings.push_back({half + r * std::cos(a), r * std::sin(a)});
  }
  for (int i = 0; i < kSteps; ++i) {
    float a = kPi * 0.5f * static_cast<float>(i) / kSteps;
    rings.push_back({-half - r * std::sin(a), r * std::cos(a)});
  }
  return rings;
}

Soup Box() {
  Soup s;
  // Bits 0, 1 and 2 of i pick the sign of x, y and z, so corner 5 is (0.5, -0.5, 0.5).
  for (int i = 0; i < 8; ++i) s.Add({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
  // Corners go round each face's edge so the two triangles fill it; the winding is mixed, since
  // Append corrects it.
  const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& f : faces) {
    s.Tri(f[0], f[1], f[2]);
    s.Tri(f[0], f[2], f[3]);
  }
  return s;
}

Soup Cylinder() {
  return Lathe({{1, 0.5f}, {-1, 0.5f}}, 1, -1, 12);
}

// Adds the soup transformed, each triangle turned to face away from the shape's centre
// (convex shapes) or along the given local normal (flat ones).
void Append(BakeInput& in, const Soup& s, const Mat4& m, const Vec3* flatNormal) {
  // Shapes share one vertex array, so this shape's indices are shifted past those already there.
  int base = static_cast<int>(in.vertices.size() / 3);
  for (const Vec3& p : s.points) {
    Vec3 w = Vec3(m * glm::vec4(p, 1));
    in.vertices.insert(in.vertices.end(), {w.x, w.y, w.z});
  }
  Vec3 centre = Vec3(m * glm::vec4(0, 0, 0, 1));
  Vec3 wantNormal{0};
  // The inverse transpose keeps the normal perpendicular to the surface under non-uniform scale.
  if (flatNormal) wantNormal = glm::transpose(glm::inverse(glm::mat3(m))) * *flatNormal;
  auto vertex = [&](int i) {
    const float* v = &in.vertices[static_cast<std::size_t>(base + i) * 3];
    return Vec3(v[0], v[1], v[2]);
  };
  for (std::size_t t = 0; t + 2 < s.tris.size(); t += 3) {
    int a = s.tris[t], b = s.tris[t + 1], c = s.tris[t + 2];
    Vec3 pa = vertex(a), pb = vertex(b), pc = vertex(c);
    Vec3 n = glm::cross(pb - pa, pc - pa);
    Vec3 out = flatNormal ? wantNormal : (pa + pb + pc) / 3.0f - centre;
    // Swapping two corners reverses the normal. Testing after the transform also covers a
    // mirroring matrix, which flips the winding.
    if (glm::dot(n, out) < 0) std::swap(b, c);
    in.triangles.insert(in.triangles.end(), {base + a, base + b, base + c});
  }
}

template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

}  // namespace

void AppendPrimitive(BakeInput& in, PrimitiveType shape, const Mat4& m) {
  switch (shape) {
    case PrimitiveType::Box:
      Append(in, Box(), m, nullptr);
      return;
    case PrimitiveType::Sphere:
      Append(in, Lathe(CapsuleRings(0.5f, 0), 0.5f, -0.5f, 10), m, nullptr);
      return;
    case PrimitiveType::Cylinder:
      Append(in, Cylinder(), m, nullptr);
      return;
    case PrimitiveType::Capsule:
      Append(in, Lathe(CapsuleRings(0.5f, 0.5f), 1, -1, 10), m, nullptr);
      return;
    case PrimitiveType::Plane: {
      Soup s;
      s.Add({-5, 0, -5}), s.Add({5, 0, -5}), s.Add({5, 0, 5}), s.Add({-5, 0, 5});
      s.Tri(0, 1, 2), s.Tri(0, 2, 3);
      // A flat shape needs an explicit normal: its triangles lie in the same plane as its centre,
      // so the outward test would give zero.
      Vec3 up{0, 1, 0};
      Append(in, s, m, &up);
      return;
    }
    case PrimitiveType::Quad: {
      Soup s;
      s.Add({-0.5f, -0.5f, 0}), s.Add({0.5f, -0.5f, 0}), s.Add({0.5f, 0.5f, 0}), s.Add({-0.5f, 0.5f, 0});
      s.Tri(0, 1, 2), s.Tri(0, 2, 3);
      Vec3 face{0, 0, -1};
      Append(in, s, m, &face);
      return;
    }
  }
}

void AppendCapsule(BakeInput& in, const Mat4& m, Vec3 centre, float radius, float height, int axis) {
  // The height includes both caps: height 2 and radius 0.5 leave half at 0.5. A height below twice
  // the radius is clamped to 0 and gives a sphere.
  float half = std::max(0.0f, height * 0.5f - radius);
  Mat4 local = glm::translate(Mat4(1), centre);
  // The capsule is built along Y; these turns lay it along X or Z about its own centre, and any
  // other axis value leaves it upright.
  if (axis == 0) local = glm::rotate(local, -kPi / 2, Vec3(0, 0, 1));
  if (axis == 2) local = glm::rotate(local, kPi / 2, Vec3(1, 0, 0));
  Append(in, Lathe(CapsuleRings(radius, half), half + radius, -half - radius, 10), m * local, nullptr);
}

// Returns null with size 0 when there are no triangles, and null when a build step fails or yields
// no polygons. On success the caller owns the block, which Detour allocated, so it is released
// with dtFree or by a navmesh that was given ownership.
unsigned char* BakeNavMeshData(const BakeInput& in, const BakeSettings& s, int* size) {
  *size = 0;
  const int nverts = static_cast<int>(in.vertices.size() / 3);
  const int ntris = static_cast<int>(in.triangles.size() / 3);
  if (ntris == 0) return nullptr;

  rcContext ctx(false);
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellSize * 0.5f;
  cfg.walkableSlopeAngle = s.agentSlope;
  // Recast wants these in cells. Height and radius round up and climb rounds down, so the grid
  // never grants more room or step than asked: with cellSize 0.25, ch is 0.125, a height of 2
  // becomes 16 cells, a radius of 0.6 becomes 3 (from 2.4) and a climb of 0.4 becomes 3 (from
  // 3.2).
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Areas are counted in cells: small isolated regions under 64 are dropped, and those under 400
  // are merged into a neighbour where possible.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(in.vertices.data(), nverts, cfg.bmin, cfg.bmax);
  // Floors rarely fall on a cell boundary after this, so every span top rounds the same
  // way: half a cell above the floor, taken off again below.
  cfg.bmin[1] -= cfg.ch * 0.5f;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return nullptr;
  // Must start at zero, the null area, because the marking call only writes triangles that are
  // walkable.
  std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, in.vertices.data(), nverts, in.triangles.data(), ntris,
                          areas.data());
  if (!rcRasterizeTriangles(&ctx, in.vertices.data(), nverts, in.triangles.data(), areas.data(), ntris, *solid,
                            cfg.walkableClimb))
    return nullptr;
  // This filter can make spans walkable again, so it has to run before the ledge filter.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return nullptr;
  solid.reset();
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;

  // The erosion above has already run and leaves no clearance around obstacles, so each is widened
  // by agentRadius here. Marking must precede the region build, which skips null areas.
  for (const BakeObstacle& o : in.obstacles) {
    if (o.cylinder) {
      float base[3] = {o.centre.x, o.minY, o.centre.z};
      rcMarkCylinderArea(&ctx, base, o.radius + s.agentRadius, o.maxY - o.minY, RC_NULL_AREA, *chf);
      continue;
    }
    int n = static_cast<int>(o.footprint.size() / 3);
    if (n < 3) continue;
    // Offsetting can add points at sharp corners, so there is room for eight per corner;
    // rcOffsetPoly returns 0 when the result does not fit.
    std::vector<float> wide(static_cast<std::size_t>(n) * 3 * 8);
    int m = rcOffsetPoly(o.footprint.data(), n, s.agentRadius, wide.data(), n * 8);
    if (m < 3) continue;
    rcMarkConvexPolyArea(&ctx, wide.data(), m, o.minY, o.maxY, RC_NULL_AREA, *chf);
  }

  if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;
  Owned<rcContourSet, rcFreeContourSet> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return nullptr;
  Owned<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return nullptr;
  Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return nullptr;
  // Detour indexes vertices with 16 bits and refuses a mesh of 0xffff or more.
  if (pmesh->npolys == 0 || pmesh->nverts >= 0xffff) return nullptr;
  // Detour's query filter passes a polygon only if its flags share a bit with the included ones,
  // so a polygon left at 0 is never used.
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

  dtNavMeshCreateParams p{};
  p.verts = pmesh->verts;
  p.vertCount = pmesh->nverts;
  p.polys = pmesh->polys;
  p.polyAreas = pmesh->areas;
  p.polyFlags = pmesh->flags;
  p.polyCount = pmesh->npolys;
  p.nvp = pmesh->nvp;
  p.detailMeshes = dmesh->meshes;
  p.detailVerts = dmesh->verts;
  p.detailVertsCount = dmesh->nverts;
  p.detailTris = dmesh->tris;
  p.detailTriCount = dmesh->ntris;
  // Detour takes the agent's sizes in world units, not in the cell counts held by cfg.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentClimb;
  rcVcopy(p.bmin, pmesh->bmin);
  rcVcopy(p.bmax, pmesh->bmax);
  // With ch 0.125 and the lowest floor at 0, the grid starts at -0.0625 and the floor's span top
  // rounds up to 0.0625, half a cell too high. Polygon vertices are stored relative to bmin, so
  // shifting the bounds moves them; detail vertices are absolute and are shifted one by one.
  const float lift = cfg.ch * 0.5f;
  p.bmin[1] -= lift;
  p.bmax[1] -= lift;
  for (int i = 0; i < dmesh->nverts; ++i) dmesh->verts[i * 3 + 1] -= lift;
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  if (!dtCreateNavMeshData(&p, &data, size)) return nullptr;
  return data;
}

}  // namespace engine::nav

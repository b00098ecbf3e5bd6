/*
 * Turns colliders into world-space shapes and answers overlap, ray and nearest-point questions
 * about them with closed-form geometry. FromCollider reads the object's pose and scale and hands
 * them to a Make function, which also fills the bounds; Overlap, Raycast and Closest then work
 * from the WorldShape alone and pick a helper by its kind. Boxes are handled in their own frame,
 * and a capsule is a segment with a radius, so its overlap tests come down to distances from that
 * segment. Nothing is kept between calls.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine::shapes {
namespace {

// Mostly compared with squared lengths, where it stands for a length of 0.001 units.
constexpr float kEps = 1e-6f;

// The largest signed component, so callers take glm::abs of a scale first; a mirrored axis of -3
// then counts as 3.
float MaxComponent(Vec3 v) { return std::max({v.x, v.y, v.z}); }

// Projects p on the line and clamps the fraction t to the segment. With a = (0,0,0), b = (4,0,0)
// and p = (6,3,0), t = 24 / 16 = 1.5 is cut to 1 and b comes back.
Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
  Vec3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  // A capsule shortened to a sphere has p0 equal to p1; without this the division below would be
  // by zero.
  if (len2 < kEps) return a;
  float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

float Length2(Vec3 v) { return glm::dot(v, v); }

// Squared distance between segments p1q1 and p2q2 (closest points of two segments).
float SegmentSegmentDist2(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  if (a <= kEps && e <= kEps) return Length2(p1 - p2);
  if (a <= kEps) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = glm::dot(d1, r);
    if (e <= kEps) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = glm::dot(d1, d2);
      float denom = a * e - b * b;
      // Parallel segments have denom near 0 and no single closest pair, so s starts at 0 and t is
      // solved from it.
      s = denom > kEps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Once t is clamped, the old s no longer belongs to it and is solved again for that end of
      // the second segment. For (0,0,0)-(2,0,0) and (3,1,0)-(3,5,0), t = -4 / 16 becomes 0, s = 6
      // / 4 becomes 1, and the squared distance is 2.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return Length2((p1 + d1 * s) - (p2 + d2 * t));
}

// The transpose serves as the inverse, which holds only while the axes are orthonormal.
Vec3 ToBoxLocal(const WorldShape& box, Vec3 p) { return glm::transpose(box.axes) * (p - box.center); }

Vec3 ClosestOnBox(const WorldShape& box, Vec3 p) {
  // An unturned box (most course pieces): the same values without the two matrix products.
  if (box.axes == glm::mat3(1.0f)) return box.center + glm::clamp(p - box.center, -box.halfExtents, box.halfExtents);
  Vec3 local = glm::clamp(ToBoxLocal(box, p), -box.halfExtents, box.halfExtents);
  return box.center + box.axes * local;
}

// Squared distance from the point o + d*t (box-local) to the box, at one t.
float BoxDist2At(Vec3 o, Vec3 d, Vec3 h, float t) {
  Vec3 q = o + d * t;
  Vec3 out = q - glm::clamp(q, -h, h);
  return glm::dot(out, out);
}

// Exact squared distance between a segment and an oriented box. Along the segment the
// squared distance is a piecewise quadratic whose pieces change where the point crosses a
// face plane; each piece is minimised in closed form.
float SegmentBoxDist2(Vec3 a, Vec3 b, const WorldShape& box) {
  Vec3 o = ToBoxLocal(box, a);
  Vec3 d = glm::transpose(box.axes) * (b - a);
  const Vec3 h = box.halfExtents;
  // Room for both ends and two face crossings on each of three axes: 2 + 6 = 8.
  float cuts[8];
  int n = 0;
  cuts[n++] = 0;
  for (int i = 0; i < 3; ++i) {
    // Running parallel to these two faces, the segment crosses neither, and the division below
    // would blow up.
    if (std::fabs(d[i]) < kEps) continue;
    for (float side : {-1.0f, 1.0f}) {
      float t = (side * h[i] - o[i]) / d[i];
      if (t > 0 && t < 1) cuts[n++] = t;
    }
  }
  cuts[n++] = 1;
  for (int i = 1; i < n; ++i)  // at most eight: insertion sort
    for (int k = i; k > 0 && cuts[k - 1] > cuts[k]; --k) std::swap(cuts[k - 1], cuts[k]);
  float best = std::min(BoxDist2At(o, d, h, 0), BoxDist2At(o, d, h, 1));
  for (int k = 0; k + 1 < n; ++k) {
    float t0 = cuts[k], t1 = cuts[k + 1];
    // No face is crossed inside a piece, so its midpoint tells for the whole piece which faces the
    // point lies beyond.
    Vec3 mid = o + d * ((t0 + t1) * 0.5f);
    float num = 0, den = 0;
    for (int i = 0; i < 3; ++i) {
      float side = mid[i] > h[i] ? 1.0f : (mid[i] < -h[i] ? -1.0f : 0.0f);
      if (side == 0) continue;
      num += (o[i] - side * h[i]) * d[i];
      den += d[i] * d[i];
    }
    // With half extents 1 and a segment from (3,0,0) to (0,3,0), the middle piece runs from 1/3 to
    // 2/3, num = -9 and den = 18, so t = 0.5 and the squared distance is 0.5. When den is near 0
    // the distance hardly changes along the piece (inside the box it is 0), so its start will do.
    float t = den > kEps ? std::clamp(-num / den, t0, t1) : t0;
    best = std::min(best, BoxDist2At(o, d, h, t));
  }
  return best;
}

// Separating-axis test of two oriented boxes: the three axes of each and their nine cross
// products. A small epsilon keeps near-parallel edges from inventing a separating axis.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
  float R[3][3], AbsR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // The axes of b seen from a. With these products the later tests need no world-space vectors
      // beyond the centre offset t.
      R[i][j] = glm::dot(a.axes[i], b.axes[j]);
      AbsR[i][j] = std::fabs(R[i][j]) + kEps;
    }
  Vec3 tw = b.center - a.center;
  float t[3] = {glm::dot(tw, a.axes[0]), glm::dot(tw, a.axes[1]), glm::dot(tw, a.axes[2])};
  const Vec3& ha = a.halfExtents;
  const Vec3& hb = b.halfExtents;
  for (int i = 0; i < 3; ++i) {
    float rb = hb[0] * AbsR[i][0] + hb[1] * AbsR[i][1] + hb[2] * AbsR[i][2];
    // Strictly greater, here and in the tests below, so boxes that just touch still overlap.
    if (std::fabs(t[i]) > ha[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ha[0] * AbsR[0][j] + ha[1] * AbsR[1][j] + ha[2] * AbsR[2][j];
    if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + hb[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = ha[i1] * AbsR[i2][j] + ha[i2] * AbsR[i1][j];
      float rb = hb[j1] * AbsR[i][j2] + hb[j2] * AbsR[i][j1];
      // The cross product of the two axes is not normalised: both sides carry the same length
      // factor, so the comparison holds without a square root.
      if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

bool RaySphere(Vec3 c, float r, Vec3 o, Vec3 d, float maxDistance, RayHit* hit) {
  Vec3 m = o - c;
  float b = glm::dot(m, d);
  float cc = glm::dot(m, m) - r * r;
  if (cc <= 0 || b > 0) return false;  // inside, or pointing away
  // The leading coefficient of the quadratic is taken as 1, which is why d must have unit length.
  // From (-3,0,0) along +x to a unit sphere at the origin, b = -3, cc = 8, disc = 1 and t = 3 - 1
  // = 2.
  float disc = b * b - cc;
  if (disc < 0) return false;
  float t = -b - std::sqrt(disc);
  if (t > maxDistance) return false;
  if (hit) {
    hit->distance = std::max(t, 0.0f);
    hit->point = o + d * hit->distance;
    hit->normal = Normalized(hit->point - c);
  }
  return true;
}

// Cuts the ray with the three pairs of parallel faces in the box's frame. The latest entry is the
// hit and must come no later than the earliest exit.
bool RayBox(const WorldShape& box, Vec3 o, Vec3 d, float maxDistance, RayHit* hit) {
  Vec3 lo = ToBoxLocal(box, o);
  Vec3 ld = glm::transpose(box.axes) * d;
  const Vec3& h = box.halfExtents;
  if (std::fabs(lo.x) <= h.x && std::fabs(lo.y) <= h.y && std::fabs(lo.z) <= h.z) return false;
  float tmin = -1e30f, tmax = 1e30f;
  int axis = -1;
  float sign = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to a pair of faces either misses the box outright or is not limited by them.
    if (std::fabs(ld[i]) < kEps) {
      if (std::fabs(lo[i]) > h[i]) return false;
      continue;
    }
    float t1 = (-h[i] - lo[i]) / ld[i], t2 = (h[i] - lo[i]) / ld[i];
    // The normal's sign: moving along +axis the ray enters by the low face (-1), and the swap
    // means it came from the high side (+1).
    float s = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
      sign = s;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  // The origin is known to be outside, so a negative tmin means the box lies behind it.
  if (axis < 0 || tmin < 0 || tmin > maxDistance) return false;
  if (hit) {
    hit->distance = tmin;
    hit->point = o + d * tmin;
    hit->normal = box.axes[axis] * sign;
  }
  return true;
}

bool RayCapsule(const WorldShape& cap, Vec3 o, Vec3 d, float maxDistance, RayHit* hit) {
  const float r = cap.radius;
  if (Length2(o - ClosestOnSegment(o, cap.p0, cap.p1)) <= r * r) return false;
  RayHit best;
  bool found = false;
  auto keep = [&](const RayHit& h) {
    if (!found || h.distance < best.distance) best = h;
    found = true;
  };
  // The side: a ray against the infinite cylinder, kept between the two cap centres.
  Vec3 ba = cap.p1 - cap.p0, oa = o - cap.p0;
  float baba = glm::dot(ba, ba);
  if (baba > kEps) {
    float bard = glm::dot(ba, d), baoa = glm::dot(ba, oa);
    // The quadratic is scaled by baba to avoid normalising the axis, and relies on d having unit
    // length. It nears 0 for a ray along the axis, which can then enter only through a cap.
    float a = baba - bard * bard;
    float b = baba * glm::dot(d, oa) - baoa * bard;
    float c = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
    float disc = b * b - a * c;
    if (a > kEps && disc >= 0) {
      float t = (-b - std::sqrt(disc)) / a;
      float y = baoa + t * bard;
      // y is the position along the axis times its length, so it runs from 0 to baba; outside that
      // range the caps decide.
      if (t >= 0 && t <= maxDistance && y > 0 && y < baba) {
        RayHit h;
        h.distance = t;
        h.point = o + d * t;
        h.normal = Normalized(h.point - (cap.p0 + ba * (y / baba)));
        keep(h);
      }
    }
  }
  RayHit h;
  // Whole spheres are tested, yet the half buried in the cylinder gives no false hit: a ray
  // reaching it from outside has met the surface earlier, and keep holds the nearest.
  if (RaySphere(cap.p0, r, o, d, maxDistance, &h)) keep(h);
  if (RaySphere(cap.p1, r, o, d, maxDistance, &h)) keep(h);
  if (found && hit) *hit = best;
  return found;
}

}  // namespace

WorldShape MakeBox(Vec3 center, const Quat& rotation, Vec3 halfExtents) {
  WorldShape s;
  s.kind = ColliderShape::Box;
  s.center = center;
  s.axes = glm::mat3_cast(rotation);
  s.halfExtents = glm::abs(halfExtents);
  // Each axis adds its reach along x, y and z. A cube of half extents 1 turned 45 degrees about z
  // gets e of about (1.41, 1.41, 1).
  Vec3 e{0, 0, 0};
  for (int j = 0; j < 3; ++j) e += glm::abs(s.axes[j]) * s.halfExtents[j];
  s.bounds = {center - e, center + e};
  return s;
}

WorldShape MakeSphere(Vec3 center, float radius) {
  WorldShape s;
  s.kind = ColliderShape::Sphere;
  s.center = center;
  s.radius = std::fabs(radius);
  s.bounds = {center - Vec3(s.radius), center + Vec3(s.radius)};
  return s;
}

WorldShape MakeCapsule(Vec3 p0, Vec3 p1, float radius) {
  WorldShape s;
  s.kind = ColliderShape::Capsule;
  s.p0 = p0;
  s.p1 = p1;
  s.center = (p0 + p1) * 0.5f;
  s.radius = std::fabs(radius);
  s.bounds = {glm::min(p0, p1) - Vec3(s.radius), glm::max(p0, p1) + Vec3(s.radius)};
  return s;
}

WorldShape FromCollider(const Collider& collider) {
  const Transform& t = collider.transform();
  // A sphere centred on a root object (a thrown or swinging blade, a pickup) needs neither
  // rotation nor matrix: its local values are its world ones.
  if (collider.shape() == ColliderShape::Sphere && collider.center() == Vec3(0) && !t.parent()) {
    const float radius = static_cast<const SphereCollider&>(collider).radius();
    return MakeSphere(t.localPosition(), radius * MaxComponent(glm::abs(t.localScale())));
  }
  Vec3 scale = glm::abs(t.lossyScale());
  Quat rotation = t.rotation();
  const Vec3 local = collider.center();
  Vec3 center = local == Vec3(0) ? t.position() : t.TransformPoint(local);
  switch (collider.shape()) {
    case ColliderShape::Box:
      return MakeBox(center, rotation, static_cast<const BoxCollider&>(collider).size() * scale * 0.5f);
    case ColliderShape::Sphere:
      return MakeSphere(center, static_cast<const SphereCollider&>(collider).radius() * MaxComponent(scale));
    case ColliderShape::Capsule: {
      auto& cap = static_cast<const CapsuleCollider&>(collider);
      int axis = std::clamp(cap.direction(), 0, 2);
      Vec3 dir{0, 0, 0};
      dir[axis] = 1;
      float radial = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      float radius = cap.radius() * radial;
      // The height includes both caps. Height 2, radius 0.5, direction 1 and scale (1,3,2) give
      // radius 0.5 * 2 = 1 and half = 3 - 1 = 2; a height below twice the radius leaves a sphere.
      float half = std::max(0.0f, cap.height() * scale[axis] * 0.5f - radius);
      Vec3 worldDir = rotation * dir;
      return MakeCapsule(center - worldDir * half, center + worldDir * half, radius);
    }
  }
  return MakeSphere(center, 0);
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
  if (!a.bounds.Intersects(b.bounds)) return false;
  // Ordering the kinds halves the cases: the switch expects Box before Sphere before Capsule, so a
  // new or moved kind needs a look here.
  if (a.kind > b.kind) return Overlap(b, a);
  float r = a.radius + b.radius;
  switch (a.kind) {
    case ColliderShape::Box:
      switch (b.kind) {
        case ColliderShape::Box: return BoxBox(a, b);
        case ColliderShape::Sphere: return Length2(ClosestOnBox(a, b.center) - b.center) <= b.radius * b.radius;
        case ColliderShape::Capsule: return SegmentBoxDist2(b.p0, b.p1, a) <= b.radius * b.radius;
      }
      break;
    case ColliderShape::Sphere:
      if (b.kind == ColliderShape::Sphere) return Length2(a.center - b.center) <= r * r;
      return Length2(a.center - ClosestOnSegment(a.center, b.p0, b.p1)) <= r * r;
    case ColliderShape::Capsule:
      return SegmentSegmentDist2(a.p0, a.p1, b.p0, b.p1) <= r * r;
  }
  return false;
}

bool Raycast(const WorldShape& s, Vec3 origin, Vec3 direction, float maxDistance, RayHit* hit) {
  switch (s.kind) {
    case ColliderShape::Box: return RayBox(s, origin, direction, maxDistance, hit);
    case ColliderShape::Sphere: return RaySphere(s.center, s.radius, origin, direction, maxDistance, hit);
    case ColliderShape::Capsule: return RayCapsule(s, origin, direction, maxDistance, hit);
  }
  return false;
}

Vec3 Closest(const WorldShape& s, Vec3 p) {
  if (s.kind == ColliderShape::Box) return ClosestOnBox(s, p);
  Vec3 core = s.kind == ColliderShape::Sphere ? s.center : ClosestOnSegment(p, s.p0, s.p1);
  Vec3 d = p - core;
  float len = glm::length(d);
  // A p at the core has len 0 and returns here as itself, before the division.
  return len <= s.radius ? p : core + d * (s.radius / len);
}

}  // namespace engine::shapes

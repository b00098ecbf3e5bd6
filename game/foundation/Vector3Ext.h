#pragma once
// 3-vector helpers; each returns a new vector. Normalising uses the engine's rule:
// a vector of length 0.00001 or less becomes zero, so nothing divides by ~0.
#include "engine/core/Math.h"

namespace TarnwickExtensionMethods::Vector3Ext {

inline engine::Vec3 SetX(engine::Vec3 v, float value) { return {value, v.y, v.z}; }
inline engine::Vec3 SetY(engine::Vec3 v, float value) { return {v.x, value, v.z}; }
inline engine::Vec3 SetZ(engine::Vec3 v, float value) { return {v.x, v.y, value}; }
inline engine::Vec3 AddXVal(engine::Vec3 v, float value) { return {v.x + value, v.y, v.z}; }
inline engine::Vec3 AddYVal(engine::Vec3 v, float value) { return {v.x, v.y + value, v.z}; }
inline engine::Vec3 AddZVal(engine::Vec3 v, float value) { return {v.x, v.y, v.z + value}; }
inline engine::Vec3 SetVector(engine::Vec3, float x, float y, float z) { return {x, y, z}; }
inline engine::Vec3 V2ToV3WithZ(engine::Vec2 v, float z) { return {v.x, v.y, z}; }

inline engine::Vec3 DirectionTo(engine::Vec3 source, engine::Vec3 target) {
  return engine::Normalized(target - source);
}

// Projection of `point` on the line through the origin along the axis.
inline engine::Vec3 NearestPointOnAxis(engine::Vec3 axisDirection, engine::Vec3 point,
                                       bool isNormalized = false) {
  if (!isNormalized) axisDirection = engine::Normalized(axisDirection);
  return axisDirection * glm::dot(point, axisDirection);
}

inline engine::Vec3 NearestPointOnLine(engine::Vec3 lineDirection, engine::Vec3 point,
                                       engine::Vec3 pointOnLine, bool isNormalized = false) {
  if (!isNormalized) lineDirection = engine::Normalized(lineDirection);
  return pointOnLine + lineDirection * glm::dot(point - pointOnLine, lineDirection);
}

}  // namespace TarnwickExtensionMethods::Vector3Ext

#pragma once
// A linked GL program from vertex and fragment source.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace engine::render {

class Shader {
 public:
  Shader() = default;
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // False with the compiler's log in error.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  void Set(const char* name, const Mat4& m) const;
  void Set(const char* name, const glm::mat3& m) const;
  void Set(const char* name, Vec4 v) const;
  void Set(const char* name, Vec3 v) const;
  void Set(const char* name, int v) const;

 private:
  GLuint program_ = 0;
};

}  // namespace engine::render

/*
 * Compiles a vertex and a fragment shader, links them into the program the object owns, and sets
 * its uniforms by name. Build must succeed before Use, and Use must come before Set, because
 * glUniform calls write to the program currently in use.
 */
#include "engine/render/Shader.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine::render {
namespace {

GLuint Compile(GLenum kind, const char* source, std::string& error) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  // GL never gives a valid shader the name 0, so Build can take 0 as failure.
  if (ok) return s;
  char log[2048] = {};
  glGetShaderInfoLog(s, sizeof log, nullptr, log);
  error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
  glDeleteShader(s);
  return 0;
}

}  // namespace

Shader::~Shader() {
  if (program_) glDeleteProgram(program_);
}

bool Shader::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // The attached shaders are only marked for deletion here; GL frees them when the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  char log[2048] = {};
  glGetProgramInfoLog(program_, sizeof log, nullptr, log);
  error = std::string("shader link: ") + log;
  // The unlinked program stays in program_ for the destructor to delete.
  return false;
}

// A name the linked program does not use has location -1, which GL silently ignores. glm stores
// matrices by column as GL expects, hence no transpose.
void Shader::Set(const char* name, const Mat4& m) const {
  glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void Shader::Set(const char* name, const glm::mat3& m) const {
  glUniformMatrix3fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void Shader::Set(const char* name, Vec4 v) const { glUniform4f(Uniform(name), v.x, v.y, v.z, v.w); }
void Shader::Set(const char* name, Vec3 v) const { glUniform3f(Uniform(name), v.x, v.y, v.z); }
void Shader::Set(const char* name, int v) const { glUniform1i(Uniform(name), v); }

}  // namespace engine::render

/*
 * Compiles a vertex and a fragment shader, links them and owns the resulting program object. Build
 * stops at the first stage that fails, releases what it had created and reports the driver's log
 * under the given label. Its calls, like the destructor's, need a current GL context.
 */
#include "platform/render/GlProgram.h"

#include <epoxy/gl.h>

#include <vector>

namespace platform {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length includes the terminator and is 0 when there is no log; the single zero
    // byte then reads as an empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

GLuint Compile(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader, so it is read before the delete.
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const std::string& label, const char* vertexSource, const char* fragmentSource, std::string& error) {
    std::string stageError;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, stageError);
    if (!vertex) {
        error = label + " vertex shader: " + stageError;
        return false;
    }
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, stageError);
    if (!fragment) {
        glDeleteShader(vertex);
        error = label + " fragment shader: " + stageError;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // An attached shader is just flagged here and lives on until the program is deleted, so both
    // outcomes of the link need no further shader cleanup.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = label + " link: " + InfoLog(program_, true);
        glDeleteProgram(program_);
        // Zero keeps the destructor from deleting the same name again.
        program_ = 0;
        return false;
    }
    return true;
}

void GlProgram::Use() const { glUseProgram(program_); }

// GL returns -1 for a name that is not an active uniform, including one the linker removed as
// unused; setting location -1 is silently ignored.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace platform

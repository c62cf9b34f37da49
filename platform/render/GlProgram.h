#pragma once

#include <string>

namespace platform {

/// A linked GLSL ES program. Needs a current GL context for its whole life.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// False, with the compiler's log in `error`, when a stage fails to compile or link.
    bool Build(const std::string& label, const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const;
    /// -1 for a uniform the compiler dropped (setting it is then harmless).
    int Uniform(const char* name) const;
    unsigned id() const { return program_; }

private:
    unsigned program_ = 0;
};

}  // namespace platform

// Owners of OpenGL object names.
#pragma once

#include <GLES2/gl2.h>

#include "core/Ref.h"

namespace engine {

// Asks Kind for a name on construction and returns it on destruction, so the GL context must be
// current at both moments.
template <typename Kind>
class GlObject : Pinned {
public:
    template <typename... Arguments>
    explicit GlObject(Arguments... arguments) : name(Kind::create(arguments...)) {}
    ~GlObject() { Kind::destroy(name); }

    GLuint get() const { return name; }

private:
    GLuint name;
};

namespace gl {

// For GL functions that work on arrays of names; the count of 1 lets a single variable stand for
// the array.
template <auto Generate, auto Delete>
struct Generated {
    static GLuint create() {
        GLuint name = 0;
        Generate(1, &name);
        return name;
    }
    static void destroy(GLuint name) { Delete(1, &name); }
};

// For GL functions that return one name and may take arguments, such as the kind of a shader.
template <auto Create, auto Delete>
struct Created {
    static GLuint create(auto... arguments) { return Create(arguments...); }
    static void destroy(GLuint name) { Delete(name); }
};

}  // namespace gl

using GlTexture = GlObject<gl::Generated<glGenTextures, glDeleteTextures>>;
using GlFramebuffer = GlObject<gl::Generated<glGenFramebuffers, glDeleteFramebuffers>>;
using GlShader = GlObject<gl::Created<glCreateShader, glDeleteShader>>;
using GlProgram = GlObject<gl::Created<glCreateProgram, glDeleteProgram>>;

}  // namespace engine

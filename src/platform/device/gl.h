#pragma once

// Owners for the few kinds of OpenGL ES 3 object the renderers use. All of them need the Device's context, so they
// must be made after it and destroyed before it.

#include <GLES3/gl3.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "platform/core/math.h"
#include "platform/device/bitmap.h"

namespace platform::device::gl {

/// The name of a GL object, which it deletes. It can be moved but not copied.
class Object {
public:
    using Deleter = void (*)(GLuint);

    Object() = default;
    Object(GLuint id, Deleter deleter) : id_(id), deleter_(deleter) {}
    Object(Object&& other) noexcept : id_(std::exchange(other.id_, 0)), deleter_(other.deleter_) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(id_, other.id_);
        std::swap(deleter_, other.deleter_);
        return *this;
    }
    ~Object() {
        if (id_ != 0) deleter_(id_);
    }

    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
    Deleter deleter_ = nullptr;
};

/// A linked pair of shaders. The version line and the default precision are put before both sources.
class Program {
public:
    /// Throws an Error with the compiler's words when a shader is wrong.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void use() const;

    /// Uniforms are set on the program in use.
    void set(const char* uniform, int value) const;
    void set(const char* uniform, float value) const;
    void set(const char* uniform, const Vec2& value) const;
    void set(const char* uniform, const Vec3& value) const;
    void set(const char* uniform, const Vec4& value) const;
    void set(const char* uniform, const Mat4& value) const;
    void set(const char* uniform, std::span<const Vec4> values) const;

private:
    GLint location(const char* uniform) const;

    Object program_;
};

/// A picture on the graphics card, filtered linearly and clamped at its edges. Its top row is at v = 0.
class Texture {
public:
    explicit Texture(const Bitmap& bitmap);
    /// Without pixels, what it holds is undefined until it is written.
    Texture(int width, int height, const void* pixels = nullptr);

    /// Replaces the pixels whose top left corner is (`left`, `top`), as a growing atlas does.
    void update(const Bitmap& part, int left, int top);
    void bind() const;

    GLuint id() const { return texture_.id(); }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    Object texture_;
    int width_;
    int height_;
};

/// One field of a vertex. Its place in the list given to a Buffer is its `layout(location = N)`.
struct Attribute {
    int components;
    GLenum type;
    std::size_t offset;
    bool normalised = false;
};

/// Triangles on the graphics card: interleaved vertices, with or without indices.
class Buffer {
public:
    Buffer(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    template <class Vertices>
    void setVertices(const Vertices& vertices, GLenum usage = GL_STREAM_DRAW) {
        setVertexBytes(std::as_bytes(std::span(vertices)), usage);
    }
    void setIndices(std::span<const std::uint32_t> indices, GLenum usage = GL_STREAM_DRAW);

    /// Draws `count` indices from `first` on, or that many vertices when no indices were given.
    void draw(std::size_t first, std::size_t count) const;

private:
    void setVertexBytes(std::span<const std::byte> bytes, GLenum usage);

    Object layout_;
    Object vertices_;
    Object indices_;
    bool indexed_ = false;
};

/// Colour and depth to draw into in place of the window. `samples` above 1 smooths the edges of triangles.
class RenderTarget {
public:
    RenderTarget(int width, int height, int samples = 1);

    /// Makes this the place that is drawn to, and all of it the viewport.
    void bind() const;
    /// Copies the colour to a place in a framebuffer (0 is the window's), and directs further drawing there.
    void copyTo(GLuint framebuffer, glm::ivec2 corner = {}) const;
    /// A target with several samples has to be copied to a plain one first.
    Bitmap read() const;
    /// What was drawn, with its bottom row at v = 0. Only a target of one sample has it.
    const Texture& picture() const { return picture_.value(); }

    GLuint framebuffer() const { return framebuffer_.id(); }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
    std::optional<Texture> picture_;
    Object colourSamples_;
    Object depth_;
    Object framebuffer_;
};

/// Makes a part of the window the place that is drawn to.
void bindWindow(glm::ivec2 corner, glm::ivec2 size);

/// Puts the bound framebuffer and the viewport back when it goes out of scope.
class TargetGuard {
public:
    TargetGuard();
    TargetGuard(const TargetGuard&) = delete;
    TargetGuard& operator=(const TargetGuard&) = delete;
    ~TargetGuard();

private:
    GLint framebuffer_ = 0;
    GLint viewport_[4] = {};
};

}  // namespace platform::device::gl

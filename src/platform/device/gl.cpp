/*
 * Makes, fills and draws with OpenGL ES objects, each held by an Object that deletes it, also when
 * a constructor throws midway. The calls act on the current context and on GL's global bindings.
 * Binding a texture, using a program or drawing a buffer leaves that binding in place for whatever
 * follows, whereas making or reading a RenderTarget puts the framebuffer and viewport back through
 * a TargetGuard.
 */
#include "platform/device/gl.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/error.h"

namespace platform::device::gl {
namespace {

// GLSL wants the version line before anything else, so the sources passed in must not bring their
// own.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr int kLogSize = 2048;

// GL makes and deletes names in arrays, while Object wants a function of one name. The lambda
// captures nothing, so it converts to that plain function pointer.
template <auto Generate, auto Delete>
Object generate() {
    GLuint id = 0;
    Generate(1, &id);
    return Object(id, [](GLuint name) { Delete(1, &name); });
}

Object compile(GLenum kind, std::string_view source) {
    Object shader(glCreateShader(kind), glDeleteShader);
    const char* texts[] = {kPreamble.data(), source.data()};
    // Explicit lengths are passed because a string_view need not end in a null character.
    const GLint lengths[] = {static_cast<GLint>(kPreamble.size()), static_cast<GLint>(source.size())};
    glShaderSource(shader.id(), 2, texts, lengths);
    glCompileShader(shader.id());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[kLogSize] = "";
        glGetShaderInfoLog(shader.id(), kLogSize, nullptr, log);
        throw Error("a shader does not compile: {}", log);
    }
    return shader;
}

// Attaches to the framebuffer bound at the time, so the caller binds its own first. The storage
// must be kept by the caller, since dropping the returned Object deletes it.
Object attachStorage(GLenum attachment, GLenum format, int width, int height, int samples) {
    Object storage = generate<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, storage.id());
    // GL's count of 0 means plain storage, which `samples` of 1 stands for here.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.id());
    return storage;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : program_(glCreateProgram(), glDeleteProgram) {
    // Both shaders are deleted when the constructor ends. GL keeps an attached shader alive until
    // its program goes, so the program still works.
    const Object vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const Object fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(program_.id(), vertex.id());
    glAttachShader(program_.id(), fragment.id());
    glLinkProgram(program_.id());
    GLint linked = GL_FALSE;
    glGetProgramiv(program_.id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[kLogSize] = "";
        glGetProgramInfoLog(program_.id(), kLogSize, nullptr, log);
        throw Error("shaders do not link: {}", log);
    }
}

void Program::use() const {
    glUseProgram(program_.id());
}

// Looked up by name on each call. A name the linked program does not use gives -1, which the
// glUniform calls silently ignore.
GLint Program::location(const char* uniform) const {
    return glGetUniformLocation(program_.id(), uniform);
}

void Program::set(const char* uniform, int value) const {
    glUniform1i(location(uniform), value);
}

void Program::set(const char* uniform, float value) const {
    glUniform1f(location(uniform), value);
}

void Program::set(const char* uniform, const Vec2& value) const {
    glUniform2fv(location(uniform), 1, glm::value_ptr(value));
}

void Program::set(const char* uniform, const Vec3& value) const {
    glUniform3fv(location(uniform), 1, glm::value_ptr(value));
}

void Program::set(const char* uniform, const Vec4& value) const {
    glUniform4fv(location(uniform), 1, glm::value_ptr(value));
}

void Program::set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::set(const char* uniform, std::span<const Vec4> values) const {
    // An empty span has no front() to take the address of.
    if (values.empty()) return;
    glUniform4fv(location(uniform), static_cast<GLsizei>(values.size()), glm::value_ptr(values.front()));
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height, bitmap.pixels.data()) {}

Texture::Texture(int width, int height, const void* pixels)
    : texture_(generate<glGenTextures, glDeleteTextures>()), width_(width), height_(height) {
    bind();
    // With null pixels this only allocates. Rows of four-byte pixels fit GL's default row
    // alignment of 4 at any width, so no pixel store setting is needed.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The part must lie wholly within the texture, or GL raises an error and changes nothing. The
// texture stays bound afterwards.
void Texture::update(const Bitmap& part, int left, int top) {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    part.pixels.data());
}

void Texture::bind() const {
    glBindTexture(GL_TEXTURE_2D, texture_.id());
}

Buffer::Buffer(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : layout_(generate<glGenVertexArrays, glDeleteVertexArrays>()),
      vertices_(generate<glGenBuffers, glDeleteBuffers>()),
      indices_(generate<glGenBuffers, glDeleteBuffers>()) {
    // The layout is bound first because it records what follows: the index buffer when that is
    // bound, and for each attribute the vertex buffer bound at the moment of
    // glVertexAttribPointer. That is why draw needs to bind only the layout.
    glBindVertexArray(layout_.id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // With a vertex buffer bound, GL reads this pointer as a byte offset into a vertex.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.normalised,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.offset));
    }
}

// Needs no layout, because the array buffer binding is not part of one.
void Buffer::setVertexBytes(std::span<const std::byte> bytes, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

void Buffer::setIndices(std::span<const std::uint32_t> indices, GLenum usage) {
    // The index buffer binding belongs to the bound layout. Without this line the data would go
    // into the indices of whichever Buffer was bound last.
    glBindVertexArray(layout_.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    // Never reset: from here on draw counts in indices, not vertices.
    indexed_ = true;
}

void Buffer::draw(std::size_t first, std::size_t count) const {
    if (count == 0) return;
    glBindVertexArray(layout_.id());
    if (indexed_) {
        // GL wants the start in bytes, so a `first` of 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    } else {
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    }
}

RenderTarget::RenderTarget(int width, int height, int samples)
    : width_(width), height_(height), framebuffer_(generate<glGenFramebuffers, glDeleteFramebuffers>()) {
    // Restores the previous target on leaving, also when the check below throws.
    const TargetGuard guard;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    // A multisampled target has only a renderbuffer for colour and leaves picture_ empty, so
    // picture() throws for it.
    if (samples > 1) {
        colourSamples_ = attachStorage(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    } else {
        picture_.emplace(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_->id(), 0);
    }
    // Takes the same sample count as the colour, since a framebuffer with mixed counts is
    // incomplete.
    depth_ = attachStorage(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the graphics driver cannot draw into a picture of {}x{}", width, height);
    }
}

void RenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glViewport(0, 0, width_, height_);
}

// From a multisampled target the blit also merges the samples. GL ES then demands the same
// rectangle on both sides, so `corner` must be zero, and the destination must have a single
// sample.
void RenderTarget::copyTo(GLuint framebuffer, glm::ivec2 corner) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width_, height_, corner.x, corner.y, corner.x + width_, corner.y + height_,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Sets the read and draw bindings together, so that this target does not remain the one read
    // from.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, width_, height_);
}

Bitmap RenderTarget::read() const {
    const TargetGuard guard;
    bind();
    Bitmap picture(width_, height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL counts rows from the bottom.
    const int rowBytes = width_ * Bitmap::kChannels;
    // Swaps rows from the outside in and stops at the middle: of 5 rows, 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        std::swap_ranges(picture.at(0, y), picture.at(0, y) + rowBytes, picture.at(0, height_ - 1 - y));
    }
    return picture;
}

// The corner is counted from the window's bottom left, as GL's viewport is.
void bindWindow(glm::ivec2 corner, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(corner.x, corner.y, size.x, size.y);
}

TargetGuard::TargetGuard() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
}

TargetGuard::~TargetGuard() {
    // Only the draw binding was saved, and this sets both the read and draw bindings to it.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
}

}  // namespace platform::device::gl

/*
 * Draws batches of textured, tinted quads with plain GL calls, as a bare measure to hold the
 * engine against. Quads gather in a vertex list through add, and a draw to the window or to the
 * canvas sends them all in one call and empties the list. The index list outlives the draws, since
 * its pattern is the same for every batch. GL calls run from the constructor to the destructor, so
 * a context has to be current for the object's whole life.
 */
#include "tools/bench/BareLoop.h"

#include <GLES2/gl2.h>

#include <stdexcept>

#include "engine/Services.h"
#include "engine/storage/ResourceFolder.h"

namespace bench {
namespace {

using namespace engine;

// Maps points to clip space with the origin at the bottom left: with a size of 768 x 1024, the
// corner (768, 256) becomes (1, -0.5).
constexpr const char* kVertexShader = R"(
    attribute vec2 corner; attribute vec2 uv; attribute vec4 rgba; uniform vec2 size;
    varying vec2 v_uv; varying vec4 v_rgba;
    void main() { v_uv = uv; v_rgba = rgba; gl_Position = vec4(corner / size * 2.0 - 1.0, 0.0, 1.0); })";

constexpr const char* kFragmentShader = R"(
    precision highp float; uniform highp sampler2D image; varying vec2 v_uv; varying vec4 v_rgba;
    void main() { gl_FragColor = texture2D(image, v_uv) * v_rgba; })";

// Leaves the new texture bound. Null pixels reserve storage without filling it, which is how the
// canvas is made.
GLuint makeTexture(int width, int height, const Color* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GLES2 samples a texture whose sides are not powers of two only if it is clamped and has no
    // mipmap filter; the default minifying filter would want mipmaps.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

}  // namespace

Image loadPicture(std::string_view file) {
    std::string error;
    // A missing resource reaches the decoder as empty bytes, so it ends in the same throw as a
    // broken picture.
    auto image = decodePng(resources().read(file).value_or(""), error);
    if (!image) throw std::runtime_error("cannot load " + std::string(file));
    return std::move(*image);
}

BareLoop::BareLoop(const Image& picture)
    : program_(glCreateProgram()),
      picture_(makeTexture(picture.width, picture.height, picture.pixels.data())) {
    for (const char* source : {kVertexShader, kFragmentShader}) {
        const GLuint shader = glCreateShader(source == kVertexShader ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
        // An attached shader is only marked here and goes when the program does.
        glDeleteShader(shader);
    }
    // Locations take effect at linking, so they are bound before it; draw relies on corner, uv and
    // rgba being 0, 1 and 2.
    GLuint location = 0;
    for (const char* name : {"corner", "uv", "rgba"}) glBindAttribLocation(program_, location++, name);
    glLinkProgram(program_);
}

// GL ignores the name 0, so a loop that had no canvas needs no special case.
BareLoop::~BareLoop() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &canvas_);
    glDeleteTextures(1, &picture_);
    glDeleteProgram(program_);
}

void BareLoop::add(Vec2 centre, Vec2 across, Vec2 up, Color tint) {
    // Indices are added only when a batch outgrows all earlier ones. The third quad finds 8
    // vertices and 12 indices, 2 == 2, and appends 8, 9, 10, 10, 9, 11. Being 16 bits wide, they
    // reach 65536 vertices, or 16384 quads a batch.
    if (indices_.size() / 6 == vertices_.size() / 4) {
        for (const std::size_t corner : {0U, 1U, 2U, 2U, 1U, 3U})
            indices_.push_back(static_cast<std::uint16_t>(vertices_.size() + corner));
    }
    // The picture's first row is its top, so the lower corners take v = 1.
    vertices_.push_back({centre - across - up, {0, 1}, tint});
    vertices_.push_back({centre + across - up, {1, 1}, tint});
    vertices_.push_back({centre - across + up, {0, 0}, tint});
    vertices_.push_back({centre + across + up, {1, 0}, tint});
}

void BareLoop::drawToWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 768, 1280);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    draw({768, 1024});
}

void BareLoop::drawToCanvas(int width, int height) {
    // The size of the first call fixes the texture; later calls use theirs only for the viewport
    // and the scale, so they should pass the same one.
    if (canvas_ == 0) {
        canvas_ = makeTexture(width, height, nullptr);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas_, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
    draw({static_cast<float>(width), static_cast<float>(height)});
}

void BareLoop::draw(Size points) {
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "size"), points.width, points.height);
    glBindTexture(GL_TEXTURE_2D, picture_);
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GLuint location = 0; location < 3; ++location) glEnableVertexAttribArray(location);
    // These pointers lead into the vectors themselves, so no array or index buffer may be bound,
    // and at least one quad must have been added. GL has read the data when glDrawElements
    // returns, which lets the list be cleared.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].position);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].texel);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].tint);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                   indices_.data());
    vertices_.clear();
}

}  // namespace bench

/*
 * Draws batches of textured, tinted quads through OpenGL ES 2 and reads the results back. One
 * shader program serves all drawing, and a pass chooses between the window and a texture's
 * framebuffer. Vertices go from the pass's own memory to GL, in portions that a fixed table of
 * 16-bit indices can reach. Targets are drawn upside down so their rows are ordered like those of
 * uploaded images, whereas the window is flipped after reading.
 */
#include "engine/render/GlDevice.h"

#include <GLES2/gl2.h>

#include <cassert>
#include <stdexcept>

namespace engine {
namespace {

// 16384 quads use vertices 0 to 65535.
constexpr int kQuadsPerDraw = 65536 / 4;  // as many as 16-bit indices reach

// These values are the attribute slots that linkProgram() ties to the shader's names.
enum Attribute : GLuint { Position, Texel, Tint };

// The projection packs a scale in xy and an offset in zw, which is all that a flat view needs.
constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 tint;
    uniform vec4 projection;
    varying highp vec2 at;
    varying vec4 color;
    void main() {
        at = texel;
        color = tint;
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    })";

// At medium precision a software renderer emulates half floats, which is slower and blurs large textures.
constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform highp sampler2D picture;
    varying vec2 at;
    varying vec4 color;
    void main() { gl_FragColor = texture2D(picture, at) * color; })";

class GlTexture final : public Texture {
public:
    using Texture::Texture;

    // The texture needs its storage before it can be attached. Storage made without pixels has
    // undefined contents, hence the clear to transparent.
    void becomeTarget() {
        store(nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // GL ignores the name 0, so a texture without a framebuffer or an upload needs no special
    // case.
    ~GlTexture() override {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &name);
    }

    // The cast is unchecked: the texture must be one that GlDevice made.
    static const GlTexture& of(const Texture& texture) { return static_cast<const GlTexture&>(texture); }

    // Mutable because upload() is const and yet has to set it.
    mutable GLuint name = 0;
    GLuint framebuffer = 0;

private:
    void upload(const Image& image) const override { store(image.pixels.data()); }

    void store(const Color* pixels) const {
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // The default minifying filter wants mipmaps, and without them the texture would count as
        // incomplete. ES 2 also demands clamping for sizes that are not powers of two.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
};

void attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    // The compile status is not asked for here; a shader that failed makes the link fail, which
    // linkProgram() reports.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while attached to the program.
    glDeleteShader(shader);
}

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(program, Position, "position");
    glBindAttribLocation(program, Texel, "texel");
    glBindAttribLocation(program, Tint, "tint");
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) throw std::runtime_error("the graphics driver refused the sprite shader");
    return program;
}

void useBlend(Blend blend) {
    switch (blend) {
        // Expects colours already multiplied by their alpha: (0.5, 0, 0, 0.5) over white gives (1,
        // 0.5, 0.5, 1). The two erasing modes add nothing and only scale down what is there.
        case Blend::Normal: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case Blend::EraseByColor: glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR); break;
        case Blend::EraseByAlpha: glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA); break;
        // Returns early, since the line after the switch would turn blending on again.
        case Blend::Replace: glDisable(GL_BLEND); return;
    }
    glEnable(GL_BLEND);
}

void clearTo(Color color) {
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

Image readPixels(GLuint framebuffer, Viewport area) {
    Image image = blankImage(area.width, area.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Four bytes a pixel keep rows on GL's default four-byte alignment, so they arrive without
    // padding.
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace

GlDevice::GlDevice(Viewport viewport)
    : viewport_(viewport),
      program_(linkProgram()),
      projection_(glGetUniformLocation(program_, "projection")) {
    for (int quad = 0; quad < kQuadsPerDraw; ++quad) {
        // Two triangles sharing the edge between corners 1 and 2. Quad 1 gets 4, 5, 6, 6, 5, 7.
        for (const int corner : {0, 1, 2, 2, 1, 3})
            indices_.push_back(static_cast<std::uint16_t>(4 * quad + corner));
    }
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    glDeleteProgram(program_);
}

Ref<Texture> GlDevice::createTexture(int width, int height) {
    return new GlTexture(width, height);
}

Ref<Texture> GlDevice::createTarget(int width, int height) {
    auto* target = new GlTexture(width, height);
    target->becomeTarget();
    return target;
}

void GlDevice::draw(const Pass& pass) {
    glUseProgram(program_);
    if (pass.target) {
        glBindFramebuffer(GL_FRAMEBUFFER, GlTexture::of(*pass.target).framebuffer);
        glViewport(0, 0, pass.target->width(), pass.target->height());
        // Upside down, so that a target holds its top row first like every other texture.
        glUniform4f(projection_, 2 / pass.size.width, -2 / pass.size.height, -1, 1);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
        glUniform4f(projection_, 2 / pass.size.width, 2 / pass.size.height, -1, -1);
    }
    // glClear is not confined to the viewport, so it also wipes the strips beside it. With such
    // margins the window is cleared even if the pass does not ask for it.
    const bool hasMargins = !pass.target && (viewport_.x > 0 || viewport_.y > 0);
    if (pass.clear || hasMargins) clearTo(pass.clear.value_or(kBlack));

    for (const GLuint attribute : {Position, Texel, Tint}) glEnableVertexAttribArray(attribute);
    // Runs on through all batches, so their quads must lie in the vertex array in batch order.
    const Vertex* next = pass.vertices.data();
    for (const Batch& batch : pass.batches) {
        glBindTexture(GL_TEXTURE_2D, GlTexture::of(*batch.texture).name);
        useBlend(batch.blend);
        // A batch of 20000 quads goes out as 16384 and then 3616.
        for (int left = batch.quads; left > 0; left -= kQuadsPerDraw) {
            const int quads = std::min(left, kQuadsPerDraw);
            // The pointers are set anew for each portion because the indices start from 0 again.
            // No buffer object is bound, so GL reads straight from the vertices, which must stay
            // in place until the draw call returns.
            glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &next->position);
            glVertexAttribPointer(Texel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &next->texel);
            // GL_TRUE scales the bytes so that 255 reaches the shader as 1.0.
            glVertexAttribPointer(Tint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &next->tint);
            glDrawElements(GL_TRIANGLES, 6 * quads, GL_UNSIGNED_SHORT, indices_.data());
            next += std::ptrdiff_t{4} * quads;
        }
    }
    assert(glGetError() == GL_NO_ERROR);
}

// Meant for textures from createTarget(); others have framebuffer 0, which is the window's. The
// rows already come top first because draw() turned them over.
Image GlDevice::read(const Texture& target) {
    return readPixels(GlTexture::of(target).framebuffer, {0, 0, target.width(), target.height()});
}

Image GlDevice::readWindow() {
    Image image = readPixels(0, viewport_);
    auto top = image.pixels.begin();
    // GL delivers the bottom row first, so rows are swapped from both ends inwards. swap_ranges
    // returns the start of the next upper row; with 3 rows, the first and last change places and
    // the middle one stays.
    for (auto bottom = image.pixels.end() - image.width; top < bottom; bottom -= image.width) {
        top = std::swap_ranges(bottom, bottom + image.width, top);
    }
    return image;
}

}  // namespace engine

// OpenGL 3.3 core back end through an SDL2 GL context on the given window.
#include "bgfx_p.h"

#include <SDL.h>

#include <vector>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

namespace bgfx {
namespace {

uint32_t msaaSamples(uint32_t resetFlags) {
  uint32_t level = (resetFlags & BGFX_RESET_MSAA_MASK) >> BGFX_RESET_MSAA_SHIFT;
  return level == 0 ? 0 : 1u << level;  // X2 = 1 -> 2 samples ... X16 = 4 -> 16
}

// How each format is handed to GL; internalFormat 0: not available.
struct GLFormat {
  GLenum internalFormat;
  GLenum format;
  GLenum type;
  bool alphaOnly;  // sampled as (0, 0, 0, r)
};

const GLFormat s_glFormats[TextureFormat::Count] = {
    {0, 0, 0, false},                                                          // Unknown
    {GL_R8, GL_RED, GL_UNSIGNED_BYTE, true},                                   // A8
    {GL_R8, GL_RED, GL_UNSIGNED_BYTE, false},                                  // R8
    {GL_RG8, GL_RG, GL_UNSIGNED_BYTE, false},                                  // RG8
    {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE, false},                                // RGB8
    {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, false},                              // BGRA8
    {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, false},                              // RGBA8
    {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, false},      // D16
    {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, false},      // D24S8
    {GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT, false},              // D32F
    {GL_RGB5_A1, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, false},                   // RGB5A1
    {GL_RGBA4, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, false},                     // RGBA4
    {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, false},                       // R5G6B5
    {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5_REV, false},                   // B5G6R5
    {0, 0, 0, false},                                                          // PTC12
    {0, 0, 0, false},                                                          // PTC12A
    {0, 0, 0, false},                                                          // PTC14
    {0, 0, 0, false},                                                          // PTC14A
    {0, 0, 0, false},                                                          // PTC22
    {0, 0, 0, false},                                                          // PTC24
    {GL_COMPRESSED_RGB8_ETC2, 0, 0, false},  // ETC1 (ETC1 data is valid ETC2)
};

GLint wrapMode(uint32_t mode) {
  switch (mode) {
    case 1:
      return GL_MIRRORED_REPEAT;
    case 2:
      return GL_CLAMP_TO_EDGE;
    case 3:
      return GL_CLAMP_TO_BORDER;
    default:
      return GL_REPEAT;
  }
}

class RendererContextGL final : public RendererContextI {
 public:
  ~RendererContextGL() override {
    if (context_) {
      SDL_GL_MakeCurrent(window_, context_);
      destroyMsaaTarget();
      for (GLuint texture : textures_) {
        if (texture) {
          glDeleteTextures(1, &texture);
        }
      }
      if (vertexArray_) {
        glDeleteVertexArrays(1, &vertexArray_);
      }
      SDL_GL_DeleteContext(context_);
    }
  }

  bool create(const Init& init) {
    window_ = static_cast<SDL_Window*>(init.platformData.nwh);
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_OPENGL)) {
      BGFX_TRACE("OpenGL: window %p was not created for OpenGL", static_cast<void*>(window_));
      return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
      BGFX_TRACE("OpenGL: SDL_GL_CreateContext failed: %s", SDL_GetError());
      return false;
    }
    BGFX_TRACE("OpenGL: %s, %s", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // A core profile draws nothing without a bound vertex array object.
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    reset(init.resolution);
    return true;
  }

  RendererType::Enum getRendererType() const override { return RendererType::OpenGL; }

  void reset(const Resolution& resolution) override {
    makeCurrent();
    width_ = resolution.width;
    height_ = resolution.height;
    if (SDL_GL_SetSwapInterval((resolution.reset & BGFX_RESET_VSYNC) ? 1 : 0) != 0) {
      BGFX_TRACE("OpenGL: swap interval not set: %s", SDL_GetError());
    }
    destroyMsaaTarget();
    uint32_t samples = msaaSamples(resolution.reset);
    if (samples > 0) {
      createMsaaTarget(samples);
    }
  }

  bool setPlatformData(const PlatformData& data) override {
    SDL_Window* window = static_cast<SDL_Window*>(data.nwh);
    if (!window || !(SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL)) {
      return false;
    }
    if (SDL_GL_MakeCurrent(window, context_) != 0) {
      BGFX_TRACE("OpenGL: SDL_GL_MakeCurrent failed: %s", SDL_GetError());
      return false;
    }
    window_ = window;
    return true;
  }

  void submit(const Frame& frame) override {
    makeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
    glViewport(0, 0, GLsizei(width_), GLsizei(height_));
    for (const View& view : frame.views) {
      if (view.clearFlags != BGFX_CLEAR_NONE) {
        clearView(view);
      }
    }
    if (msaaFramebuffer_) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFramebuffer_);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glBlitFramebuffer(0, 0, GLint(width_), GLint(height_), 0, 0, GLint(width_), GLint(height_),
                        GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    SDL_GL_SwapWindow(window_);
  }

  bool createTexture(TextureHandle handle, const TextureInfo& info, uint64_t flags,
                     const TextureUpload& upload) override {
    const GLFormat& f = s_glFormats[info.format];
    if (f.internalFormat == 0) {
      BGFX_TRACE("OpenGL: texture format %d is not available", int(info.format));
      return false;
    }
    if (info.numLayers != 1) {
      BGFX_TRACE("OpenGL: texture arrays are not available");
      return false;
    }
    makeCurrent();
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    uint32_t offset = 0;
    for (uint8_t lod = 0; lod < info.numMips; ++lod) {
      GLsizei w = GLsizei(info.width >> lod ? info.width >> lod : 1);
      GLsizei h = GLsizei(info.height >> lod ? info.height >> lod : 1);
      uint32_t size = levelSize(info.format, uint32_t(w), uint32_t(h));
      const uint8_t* data = upload.data ? upload.data + offset : nullptr;
      if (isCompressed(info.format)) {
        // Compressed levels always need data: an empty texture gets zeros.
        std::vector<uint8_t> zeros(data ? 0 : size);
        glCompressedTexImage2D(GL_TEXTURE_2D, lod, f.internalFormat, w, h, 0, GLsizei(size),
                               data ? data : zeros.data());
      } else {
        glTexImage2D(GL_TEXTURE_2D, lod, GLint(f.internalFormat), w, h, 0, f.format, f.type, data);
      }
      offset += size;
    }
    uint32_t sampler = uint32_t(flags);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, info.numMips - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                    wrapMode((sampler & BGFX_SAMPLER_U_MASK) >> BGFX_SAMPLER_U_SHIFT));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                    wrapMode((sampler & BGFX_SAMPLER_V_MASK) >> BGFX_SAMPLER_V_SHIFT));
    bool minPoint = sampler & BGFX_SAMPLER_MIN_POINT;
    bool mipPoint = sampler & BGFX_SAMPLER_MIP_POINT;
    GLint minFilter = minPoint ? GL_NEAREST : GL_LINEAR;
    if (info.numMips > 1) {
      minFilter = minPoint ? (mipPoint ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_LINEAR)
                           : (mipPoint ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, (sampler & BGFX_SAMPLER_MAG_POINT) ? GL_NEAREST : GL_LINEAR);
    if (f.alphaOnly) {
      const GLint swizzle[4] = {GL_ZERO, GL_ZERO, GL_ZERO, GL_RED};
      glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
      BGFX_TRACE("OpenGL: texture %ux%u of format %d not made (%#x)", info.width, info.height, int(info.format),
                 error);
      glDeleteTextures(1, &texture);
      return false;
    }
    if (textures_.size() <= handle.idx) {
      textures_.resize(handle.idx + 1u, 0);
    }
    textures_[handle.idx] = texture;
    return true;
  }

  void destroyTexture(TextureHandle handle) override {
    if (handle.idx < textures_.size() && textures_[handle.idx]) {
      makeCurrent();
      glDeleteTextures(1, &textures_[handle.idx]);
      textures_[handle.idx] = 0;
    }
  }

 private:
  void makeCurrent() {
    if (SDL_GL_GetCurrentContext() != context_) {
      SDL_GL_MakeCurrent(window_, context_);
    }
  }

  void clearView(const View& view) {
    GLint w = view.rect.width ? view.rect.width : GLint(width_);
    GLint h = view.rect.height ? view.rect.height : GLint(height_);
    // View rectangles count from the top; GL counts from the bottom.
    GLint y = GLint(height_) - view.rect.y - h;
    glEnable(GL_SCISSOR_TEST);
    glScissor(view.rect.x, y, w, h);
    GLbitfield mask = 0;
    if (view.clearFlags & BGFX_CLEAR_COLOR) {
      uint32_t c = view.clearRgba;
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      glClearColor(float((c >> 24) & 0xff) / 255.0f, float((c >> 16) & 0xff) / 255.0f,
                   float((c >> 8) & 0xff) / 255.0f, float(c & 0xff) / 255.0f);
      mask |= GL_COLOR_BUFFER_BIT;
    }
    if (view.clearFlags & BGFX_CLEAR_DEPTH) {
      glDepthMask(GL_TRUE);
      glClearDepth(view.clearDepth);
      mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (view.clearFlags & BGFX_CLEAR_STENCIL) {
      glStencilMask(0xff);
      glClearStencil(view.clearStencil);
      mask |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(mask);
    glDisable(GL_SCISSOR_TEST);
  }

  // Multisampling renders into an off-screen target that each frame
  // resolves into the window's back buffer.
  void createMsaaTarget(uint32_t samples) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    GLsizei count = GLsizei(samples) < maxSamples ? GLsizei(samples) : maxSamples;
    if (count < 2 || width_ == 0 || height_ == 0) {
      return;
    }
    glGenRenderbuffers(2, msaaRenderbuffers_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaRenderbuffers_[0]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_RGBA8, GLsizei(width_), GLsizei(height_));
    glBindRenderbuffer(GL_RENDERBUFFER, msaaRenderbuffers_[1]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, GL_DEPTH24_STENCIL8, GLsizei(width_),
                                     GLsizei(height_));
    glGenFramebuffers(1, &msaaFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaRenderbuffers_[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              msaaRenderbuffers_[1]);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      BGFX_TRACE("OpenGL: multisampled target incomplete (%#x), drawing without", status);
      destroyMsaaTarget();
    }
  }

  void destroyMsaaTarget() {
    if (msaaFramebuffer_) {
      glDeleteFramebuffers(1, &msaaFramebuffer_);
      glDeleteRenderbuffers(2, msaaRenderbuffers_);
      msaaFramebuffer_ = 0;
      msaaRenderbuffers_[0] = msaaRenderbuffers_[1] = 0;
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  GLuint vertexArray_ = 0;
  GLuint msaaFramebuffer_ = 0;
  GLuint msaaRenderbuffers_[2] = {0, 0};
  uint32_t width_ = 0;
  uint32_t height_ = 0;
  std::vector<GLuint> textures_;  // by texture handle; 0 when none
};

}  // namespace

std::unique_ptr<RendererContextI> rendererCreateGL(const Init& init) {
  auto renderer = std::make_unique<RendererContextGL>();
  if (!renderer->create(init)) {
    return nullptr;
  }
  return renderer;
}

}  // namespace bgfx

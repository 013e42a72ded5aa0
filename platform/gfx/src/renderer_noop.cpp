// Back end for headless runs: accepts everything and draws nothing.
#include "bgfx_p.h"

namespace bgfx {
namespace {

class RendererContextNoop final : public RendererContextI {
 public:
  RendererType::Enum getRendererType() const override { return RendererType::Noop; }
  void reset(const Resolution&) override {}
  bool setPlatformData(const PlatformData&) override { return true; }
  void submit(const Frame&) override {}
  // Any texture can be "made": nothing is kept but its handle.
  bool createTexture(TextureHandle, const TextureInfo&, uint64_t, const TextureUpload&) override { return true; }
  void destroyTexture(TextureHandle) override {}
};

}  // namespace

std::unique_ptr<RendererContextI> rendererCreateNoop() {
  return std::make_unique<RendererContextNoop>();
}

}  // namespace bgfx

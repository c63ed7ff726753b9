/*
 * Implements DrawBackend by forwarding to an SDL renderer, which serves both a window and the
 * software-drawn headless surface.
 */
#pragma once
#include "engine/render/DrawBackend.h"

namespace eng {

// Batches drawn by an SDL renderer (the window's, accelerated where the machine allows).
class SdlDrawBackend : public DrawBackend {
  public:
    explicit SdlDrawBackend(SDL_Renderer* renderer) : renderer_(renderer) {}

    std::unique_ptr<Texture> MakeTexture(int width, int height, const uint32_t* pixels,
                                         int pitch) override;
    bool Rewrite(Texture& texture, const uint32_t* pixels, int pitch) override;
    void Clear(SDL_Color color) override;
    void SetClip(const SDL_Rect* clip) override;
    void Copy(const TextureCopy& copy) override;
    void Triangles(Texture* texture, bool blend, std::span<const SDL_Vertex> vertices,
                   std::span<const int> indices) override;
    void EndBatches() override;

    SDL_Renderer* renderer() const { return renderer_; }

  private:
    // Borrowed: there is no destructor here to free it. BackendRenderer destroys it, so it must
    // outlive every draw call and every texture made from it.
    SDL_Renderer* renderer_;
};

}  // namespace eng

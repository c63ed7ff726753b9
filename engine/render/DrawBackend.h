#pragma once
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace eng {

// A picture a back end copies from: straight-alpha ARGB texels, blended when drawn. Made and
// drawn by one back end only; deleting it frees what the back end holds for it.
class Texture {
  public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    int width() const { return width_; }
    int height() const { return height_; }

  protected:
    Texture(int width, int height) : width_(width), height_(height) {}

  private:
    int width_, height_;
};

// A part of a texture copied into the target, or with no texture a rectangle filled with `mod`.
struct TextureCopy {
    Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    double angle;  // degrees clockwise about `center` (destination pixels from its corner)
    SDL_FPoint center;
    SDL_RendererFlip flip;
    SDL_Color mod;
};

// Where a draw list's batches land: the window's SDL renderer, or our own blitter writing into
// the headless surface. Positions are target pixels; colours blend as SDL_BLENDMODE_BLEND does.
class DrawBackend {
  public:
    virtual ~DrawBackend() = default;

    // A texture of those texels (straight-alpha ARGB8888, rows `pitch` bytes apart).
    virtual std::unique_ptr<Texture> MakeTexture(int width, int height, const uint32_t* pixels,
                                                 int pitch) = 0;
    // The same from a buffer of width x height texels the back end may keep as it is, so a
    // texture rasterised on the CPU exists once.
    virtual std::unique_ptr<Texture> AdoptTexture(int width, int height,
                                                  std::vector<uint32_t>&& pixels) {
        return MakeTexture(width, height, pixels.data(), width * 4);
    }
    // Writes new texels (its own size, rows `pitch` bytes apart) into a texture this back end
    // made, without allocating where it can: a text that changes keeps one texture. False when
    // the back end cannot, and the caller makes a new texture.
    virtual bool Rewrite(Texture& /*texture*/, const uint32_t* /*pixels*/, int /*pitch*/) {
        return false;
    }

    // Fills the whole target, clip ignored.
    virtual void Clear(SDL_Color color) = 0;
    // Null: the whole target.
    virtual void SetClip(const SDL_Rect* clip) = 0;
    virtual void Copy(const TextureCopy& copy) = 0;
    // Indices three per triangle; untextured when texture is null, where `blend` false writes
    // opaque colours straight.
    virtual void Triangles(Texture* texture, bool blend, std::span<const SDL_Vertex> vertices,
                           std::span<const int> indices) = 0;
    // After a list's last batch: no clip, blending on.
    virtual void EndBatches() = 0;
};

}  // namespace eng

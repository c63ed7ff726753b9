/*
 * Carries out draw calls on an SDL renderer, wrapping each SDL texture in a Texture that owns it.
 * Draw colour, blend mode and clip persist in the renderer, and tint persists in each texture, so
 * the drawing methods set what they depend on before drawing and EndBatches restores the shared
 * defaults.
 */
#include "engine/render/SdlDrawBackend.h"

namespace eng {

namespace {

class SdlTexture : public Texture {
  public:
    SdlTexture(int width, int height, SDL_Texture* texture)
        : Texture(width, height), texture_(texture) {}
    // Must run before the renderer is destroyed, since that frees its textures too;
    // BackendRenderer's destructor clears both caches first.
    ~SdlTexture() override { SDL_DestroyTexture(texture_); }
    SDL_Texture* get() const { return texture_; }

  private:
    SDL_Texture* texture_;
};

// The cast is unchecked, so the texture must come from this back end's MakeTexture. Null stays
// null and means untextured drawing.
SDL_Texture* Of(Texture* texture) {
    return texture ? static_cast<SdlTexture*>(texture)->get() : nullptr;
}

}  // namespace

std::unique_ptr<Texture> SdlDrawBackend::MakeTexture(int width, int height, const uint32_t* pixels,
                                                     int pitch) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels, pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_unique<SdlTexture>(width, height, texture);
}

bool SdlDrawBackend::Rewrite(Texture& texture, const uint32_t* pixels, int pitch) {
    // The null rectangle covers the whole texture, so pixels must hold its full height in rows of
    // pitch bytes.
    return SDL_UpdateTexture(Of(&texture), nullptr, pixels, pitch) == 0;
}

void SdlDrawBackend::Clear(SDL_Color c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlDrawBackend::SetClip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer_, clip);
}

void SdlDrawBackend::Copy(const TextureCopy& c) {
    if (!c.texture) {
        // Without a texture the copy is a solid rectangle: alpha 255 overwrites what is there,
        // alpha 128 blends about half over it.
        SDL_SetRenderDrawBlendMode(renderer_,
                                   c.mod.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.mod.r, c.mod.g, c.mod.b, c.mod.a);
        SDL_RenderFillRectF(renderer_, &c.dst);
        return;
    }
    SDL_Texture* t = Of(c.texture);
    // The tint stays on the texture after the draw, so it is set for every copy, even a plain
    // white one.
    SDL_SetTextureColorMod(t, c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(t, c.mod.a);
    if (c.angle == 0 && c.flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, t, &c.src, &c.dst);
    else
        SDL_RenderCopyExF(renderer_, t, &c.src, &c.dst, c.angle, &c.center, c.flip);
}

void SdlDrawBackend::Triangles(Texture* texture, bool blend, std::span<const SDL_Vertex> vertices,
                               std::span<const int> indices) {
    SDL_Texture* t = Of(texture);
    if (!t) {
        SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    } else {
        // Triangles carry their tint in their vertices.
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    SDL_RenderGeometry(renderer_, t, vertices.data(), int(vertices.size()), indices.data(),
                       int(indices.size()));
}

void SdlDrawBackend::EndBatches() {
    // A clip left set would cut off later drawing, and BackendRenderer starts with blending on.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

}  // namespace eng

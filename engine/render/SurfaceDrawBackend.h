#pragma once
#include <vector>

#include "engine/render/DrawBackend.h"
#include "engine/render/PixelBlit.h"

struct SDL_Surface;

namespace eng {

// Batches drawn by our own blitter straight into an ARGB8888 surface (the headless frame):
// textures are our pixel buffers, held once; nothing is allocated per call.
class SurfaceDrawBackend : public DrawBackend {
  public:
    explicit SurfaceDrawBackend(SDL_Surface* surface);

    std::unique_ptr<Texture> MakeTexture(int width, int height, const uint32_t* pixels,
                                         int pitch) override;
    std::unique_ptr<Texture> AdoptTexture(int width, int height,
                                          std::vector<uint32_t>&& pixels) override;
    bool Rewrite(Texture& texture, const uint32_t* pixels, int pitch) override;
    void Clear(SDL_Color color) override;
    void SetClip(const SDL_Rect* clip) override;
    void Copy(const TextureCopy& copy) override;
    void Triangles(Texture* texture, bool blend, std::span<const SDL_Vertex> vertices,
                   std::span<const int> indices) override;
    void EndBatches() override;

  private:
    bool AsCopy(Texture* texture, std::span<const SDL_Vertex> vertices,
                std::span<const int> indices);

    // Widens each row's written span by the pixels a draw may touch (clipped).
    void Mark(double x0, double y0, double x1, double y1);

    PixelTarget target_;
    PixelClip clip_;
    // What the last clear left, and per row the spans drawn over since: a clear of the same
    // colour refills only those, not the whole frame. Two a row, since things are mostly
    // drawn at the sides with sky between (the grounds, the HUD's corners).
    struct Span {
        int x0, x1;
        bool empty() const { return x0 >= x1; }
        bool operator==(const Span&) const = default;
    };
    struct Written {
        Span a, b;  // apart; b empty while a is the only one
        void Add(Span s);
        bool operator==(const Written&) const = default;
    };
    std::vector<Written> written_;
    uint32_t cleared_ = 0;
    bool clearKnown_ = false;
};

}  // namespace eng

#include "engine/ui/CanvasPass.h"

#include <vector>

#include "engine/platform/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/VectorSprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiTraversal.h"

namespace eng {

namespace {

// UiPainter over the render module's draw list. The list's transform maps screen pixels to the
// target's pixels, which differ from the screen's on a high-density window.
class DrawListPainter : public UiPainter {
  public:
    void Begin(DrawList& list, const Affine2& screenToTarget) {
        list_ = &list;
        screenToTarget_ = screenToTarget;
        clipped_ = false;
    }

    void Triangles(const Vec2* points, size_t count, Color color) override {
        vertices_.clear();
        indices_.clear();
        // Shared corners become shared vertices: the software renderer then sees a rectangle's
        // two triangles as one rectangle and fills it directly.
        for (size_t i = 0; i < count; ++i) {
            size_t k = 0;
            while (k < vertices_.size() && !(vertices_[k].pos == points[i]))
                ++k;
            if (k == vertices_.size()) vertices_.push_back({points[i], color, {}});
            indices_.push_back(int(k));
        }
        list_->Triangles(vertices_, indices_);
    }

    void Sprite(std::string_view name, const UiRect& rect, const Affine2& localToScreen, Color tint,
                bool preserveAspect, const FillPieces* shown) override {
        std::string error;
        const VectorSprite* sprite = SpriteLibrary::Find(name, error);
        if (!sprite) return;
        // The draw list fits sprites into rectangles laid y down: draw in the element's space
        // turned upside down, where the rectangle stays a rectangle whatever the rotation.
        Affine2 flip{1, 0, 0, -1, 0, 0};
        Affine2 toTarget = screenToTarget_ * localToScreen;
        bool axisAligned = toTarget.b == 0 && toTarget.c == 0;
        list_->SetTransform(toTarget * flip);
        Rect dst{rect.min.x, -rect.max.y, rect.size().x, rect.size().y};
        if (!shown) {
            list_->SpriteInRect(*sprite, dst, tint, preserveAspect);
        } else if (shown->rectangle && axisAligned) {
            // A straight fill: a clip rectangle cuts it to the pixel.
            const ConvexPolygon& q = shown->pieces[0];
            list_->PushClip({q.points[0].x, -q.points[2].y, q.points[2].x - q.points[0].x,
                             q.points[2].y - q.points[0].y});
            list_->SpriteInRect(*sprite, dst, tint, preserveAspect);
            list_->PopClip();
        } else {
            for (int i = 0; i < shown->count; ++i) {
                const ConvexPolygon& piece = shown->pieces[i];
                Vec2 clip[6];
                for (int k = 0; k < piece.count; ++k)
                    clip[k] = flip.Apply(piece.points[k]);
                list_->SetConvexClip({clip, size_t(piece.count)});
                list_->SpriteInRect(*sprite, dst, tint, preserveAspect);
            }
            list_->SetConvexClip({});
        }
        list_->SetTransform(screenToTarget_);
    }

    void Text(std::string_view utf8, int fontSize, Color color, TextAnchor alignment, bool wrap,
              const UiRect& rect, const Affine2& localToScreen, float outline) override {
        // The draw list lays text out y down: draw in the element's space turned upside down.
        Affine2 flip{1, 0, 0, -1, 0, 0};
        list_->SetTransform(screenToTarget_ * localToScreen * flip);
        Rect r{rect.min.x, -rect.max.y, rect.size().x, rect.size().y};
        TextStyle style;
        style.size = float(fontSize);
        style.color = color;
        style.align = alignment;
        style.wrap = wrap;
        style.outline = outline;
        list_->Text(utf8, r, style);
        list_->SetTransform(screenToTarget_);
    }

    // Masks: at most one rectangle is pushed by the pass at a time.
    void SetClip(const UiRect* clip) {
        if (!clip && !clipped_) return;
        if (clip && clipped_ && *clip == clip_) return;
        if (clipped_) list_->PopClip();
        clipped_ = clip != nullptr;
        if (clip) {
            clip_ = *clip;
            list_->PushClip({clip->min.x, clip->min.y, clip->size().x, clip->size().y});
        }
    }

  private:
    DrawList* list_ = nullptr;
    Affine2 screenToTarget_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    bool clipped_ = false;
    UiRect clip_;
};

std::vector<Canvas*> gCanvases;
DrawListPainter gPainter;

}  // namespace

void DrawCanvases(Scene& scene, DrawList& list) {
    UiLayout::LayoutScene(scene);
    if (Screen::width <= 0 || Screen::height <= 0) return;
    Affine2 screenToTarget{float(list.width()) / float(Screen::width),   0, 0,
                           float(list.height()) / float(Screen::height), 0, 0};
    Affine2 before = list.transform();
    list.SetTransform(screenToTarget);
    gPainter.Begin(list, screenToTarget);
    UiTraversal::DrawnCanvases(scene, gCanvases);
    for (Canvas* canvas : gCanvases) {
        UiTraversal::Walk(*canvas, [](GameObject& o, const UiRect* clip) {
            for (auto& c : o.components()) {
                auto* g = GameObject::As<Graphic>(c.get());
                if (!g || !g->isActiveAndEnabled()) continue;
                gPainter.SetClip(clip);
                g->Draw(gPainter);
            }
        });
    }
    gPainter.SetClip(nullptr);
    list.SetTransform(before);
}

void InstallCanvasPass() {
    static int id =
        Renderer::AddOverlayPass([](Scene& scene, DrawList& list) { DrawCanvases(scene, list); });
    (void)id;
}

}  // namespace eng

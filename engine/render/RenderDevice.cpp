#include "engine/render/RenderDevice.h"

namespace eng {

namespace {
class NullRenderer : public Renderer {
public:
    void Render(Scene&) override {}
    bool SavePng(const std::string&, std::string& error) override {
        error = "rendering is not available";
        return false;
    }
};
}  // namespace

std::unique_ptr<Renderer> CreateHeadlessRenderer(int, int) { return std::make_unique<NullRenderer>(); }
std::unique_ptr<Renderer> CreateWindowRenderer(SDL_Window*) { return std::make_unique<NullRenderer>(); }

}  // namespace eng

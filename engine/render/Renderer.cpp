#include "engine/render/Renderer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/OverlayPasses.h"

namespace eng {

namespace {
struct Registered {
    int id, order;
    std::shared_ptr<Renderer::OverlayPass> pass;
};
std::vector<Registered>& Passes() {
    static std::vector<Registered> passes;
    return passes;
}
int nextId = 1;
}  // namespace

int Renderer::AddOverlayPass(OverlayPass pass, int order) {
    auto& passes = Passes();
    int id = nextId++;
    // Stable by order: a new pass goes after every pass of the same order.
    auto at = std::upper_bound(passes.begin(), passes.end(), order,
                               [](int o, const Registered& r) { return o < r.order; });
    passes.insert(at, Registered{id, order, std::make_shared<OverlayPass>(std::move(pass))});
    return id;
}

void Renderer::RemoveOverlayPass(int id) {
    auto& passes = Passes();
    std::erase_if(passes, [id](const Registered& r) { return r.id == id; });
}

void RunOverlayPasses(Scene& scene, DrawList& list) {
    // A pass may add or remove passes while it runs: walk a snapshot (kept between frames, so
    // a steady frame allocates nothing) and hold each pass alive while it runs.
    static std::vector<std::shared_ptr<Renderer::OverlayPass>> snapshot;
    snapshot.clear();
    for (auto& r : Passes())
        snapshot.push_back(r.pass);
    for (auto& pass : snapshot)
        (*pass)(scene, list);
    snapshot.clear();
}

}  // namespace eng

#include "engine/assets/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/JsonPrefetch.h"
#include "engine/assets/TreeLoader.h"
#include "engine/object/Scene.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

struct Template {
    std::string path;
    Ref<GameObject> object;
};

struct State {
    std::optional<fs::path> root;
    Scene* scene = nullptr;
    std::unordered_map<std::string, std::shared_ptr<const Json>> files;
    std::unordered_set<std::string> existing;  // template files found there once
    std::unique_ptr<Scene> templateScene;
    GameObject* hidden = nullptr;
    std::vector<Template> templates;  // in the order they were built
    // Templates being built, innermost last: a template may refer to itself or to one that
    // refers back to it; such a reference gets the root under construction.
    std::vector<std::pair<std::string, LoadContext*>> building;
    // Templates being copied into a tree, innermost last: a copy inside its own template would
    // never end.
    std::vector<std::string> copying;
    JsonPrefetch prefetch;

    const Template* Find(std::string_view path) const {
        for (const Template& t : templates)
            if (t.path == path && t.object) return &t;
        return nullptr;
    }
    Transform& HiddenRoot() {
        if (!templateScene) {
            templateScene = std::make_unique<Scene>();
            hidden = templateScene->CreateObject("__templates");
            hidden->SetActive(false);
        }
        return hidden->transform();
    }
};

// Never destroyed: templates may hold components whose destructors reach other services, and at
// exit those may already be gone.
State& S() {
    static State* state = new State;
    return *state;
}

std::string Stem(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void CheckPath(std::string_view path) {
    if (std::string problem = Resources::PathProblem(path); !problem.empty())
        throw AssetError(std::string(path), "", problem);
}

// Builds one tree from a file's JSON: inactive, with its references bound.
BuiltTree BuildInactive(const fs::path& file, Scene& scene, Transform* parent,
                        std::string_view name, const Vec3* position, float rotation) {
    std::shared_ptr<const Json> json = Resources::ReadJson(file);
    LoadContext ctx(file.string());
    try {
        BuiltTree tree = BuildTree(*json, scene, parent, ctx, name);
        if (position) {
            tree.root->transform().SetPosition(*position);
            tree.root->transform().SetRotation(rotation);
        }
        ctx.RunLater();
        return tree;
    } catch (...) {
        for (GameObject* top : ctx.tops())
            scene.DestroyImmediate(top);
        throw;
    }
}

// ...and then awake, once the whole tree and its references exist.
GameObject* BuildCopy(const fs::path& file, Scene& scene, Transform* parent, std::string_view name,
                      const Vec3* position, float rotation) {
    BuiltTree tree = BuildInactive(file, scene, parent, name, position, rotation);
    tree.root->SetActive(tree.active);
    return tree.root;
}

// Whether a template file is there. One found once is not asked about again: a scene copies
// the same coin or bullet a dozen times, and the file system's answer costs more than a copy.
bool IsTemplateFile(const fs::path& file) {
    State& s = S();
    if (s.existing.contains(file.native())) return true;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    s.existing.insert(file.native());
    return true;
}

// Marks a template as being copied while its copy is built.
class CopyingGuard {
  public:
    explicit CopyingGuard(std::string_view path) { S().copying.emplace_back(path); }
    ~CopyingGuard() { S().copying.pop_back(); }
    CopyingGuard(const CopyingGuard&) = delete;
    CopyingGuard& operator=(const CopyingGuard&) = delete;
};

GameObject* InstantiateAt(const GameObject* original, const Vec3* position, float rotation,
                          Transform* parent) {
    if (!original) throw AssetError("", "", "Instantiate of a null template");
    std::string path = Resources::PathOf(*original);
    if (path.empty())
        throw AssetError(original->name, "",
                         "only templates (Resources::Load) can be instantiated");
    Scene* scene = parent ? &parent->gameObject().scene() : S().scene;
    if (!scene) throw AssetError(path, "", "no scene to instantiate into (Resources::SetScene)");
    return BuildCopy(Resources::TemplateFile(path), *scene, parent, original->name, position,
                     rotation);
}

}  // namespace

// A copy is built straight from the file: the template itself (the hidden original) is only
// built when something asks for it, so a screen copied into a scene is built once, not twice.
BuiltTree BuildTemplateCopy(std::string_view path, Scene& scene, Transform* parent,
                            LoadContext& ctx) {
    if (std::string problem = Resources::PathProblem(path); !problem.empty())
        ctx.Fail("template \"" + std::string(path) + "\": " + problem);
    State& s = S();
    auto itself = [&] {
        ctx.Fail("template \"" + std::string(path) + "\" contains a copy of itself");
    };
    for (auto& [p, building] : s.building)
        if (p == path) itself();
    for (const std::string& p : s.copying)
        if (p == path) itself();
    fs::path file = Resources::TemplateFile(path);
    if (!IsTemplateFile(file))
        ctx.Fail("no template \"" + std::string(path) + "\" (" + file.string() + ")");
    CopyingGuard copying(path);
    // The root's name is the template's: the file's own, else the file name.
    return BuildInactive(file, scene, parent, Stem(path), nullptr, 0);
}

const fs::path& Resources::Root() {
    State& s = S();
    if (!s.root) {
        const char* env = std::getenv("SKYSHOT_ASSETS");
        s.root = (env && *env) ? fs::path(env) : fs::path(SKYSHOT_ASSETS_DIR);
    }
    return *s.root;
}

void Resources::SetRoot(fs::path root) {
    Clear();
    if (root.empty())
        S().root.reset();
    else
        S().root = std::move(root);
}

void Resources::SetScene(Scene* scene) {
    S().scene = scene;
}
Scene* Resources::scene() {
    return S().scene;
}

std::string Resources::PathProblem(std::string_view path) {
    if (path.empty()) return "empty resource path";
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return "a resource path has no backslash or NUL";
    if (path.front() == '/') return "an absolute path is not a resource path";
    for (size_t start = 0; start <= path.size();) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        if (part == "..") return "the path leaves the assets folder";
        if (part.empty() || part == ".") return "empty or \".\" segment in a resource path";
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return {};
}

fs::path Resources::TemplateFile(std::string_view path) {
    return Root() / "templates" / (std::string(path) + ".json");
}

fs::path Resources::SceneFile(std::string_view name) {
    return Root() / "scenes" / (std::string(name) + ".json");
}

std::shared_ptr<const Json> Resources::ReadJson(const fs::path& file) {
    State& s = S();
    std::string key = file.lexically_normal().string();
    if (auto it = s.files.find(key); it != s.files.end()) return it->second;
    std::shared_ptr<const Json> json = s.prefetch.Take(key);
    if (!json) {
        json = ParseJsonFile(file);
        s.prefetch.QueueNamedIn(*json, Root() / "templates");
    }
    s.files.emplace(key, json);
    return json;
}

GameObject* Resources::TryLoad(std::string_view path) {
    CheckPath(path);
    State& s = S();
    if (const Template* t = s.Find(path)) return t->object.get();
    for (auto& [p, ctx] : s.building)
        if (p == path && !ctx->tops().empty()) return &ctx->root();
    fs::path file = TemplateFile(path);
    if (!IsTemplateFile(file)) return nullptr;
    std::shared_ptr<const Json> json = ReadJson(file);

    Transform& hidden = s.HiddenRoot();
    LoadContext ctx(file.string());
    size_t mark = s.templates.size();
    s.building.emplace_back(std::string(path), &ctx);
    try {
        BuiltTree tree = BuildTree(*json, *s.templateScene, &hidden, ctx, Stem(path));
        ctx.RunLater();
        // Under the inactive hidden root this wakes nothing; it keeps activeSelf as authored.
        tree.root->SetActive(tree.active);
        s.templates.push_back({std::string(path), tree.root});
    } catch (...) {
        s.building.pop_back();
        // Templates built while this one was under way may point into it: drop them with it.
        for (size_t i = mark; i < s.templates.size(); ++i)
            s.templateScene->DestroyImmediate(s.templates[i].object.get());
        s.templates.resize(mark);
        for (GameObject* top : ctx.tops())
            s.templateScene->DestroyImmediate(top);
        throw;
    }
    s.building.pop_back();
    return s.templates.back().object.get();
}

GameObject* Resources::Load(std::string_view path) {
    if (GameObject* t = TryLoad(path)) return t;
    throw AssetError(TemplateFile(path).string(), "",
                     "no such template \"" + std::string(path) + "\"");
}

std::vector<GameObject*> Resources::LoadAll(std::string_view folder) {
    CheckPath(folder);
    std::vector<std::string> paths;
    std::error_code ec;
    fs::path dir = Root() / "templates" / std::string(folder);
    if (fs::is_directory(dir, ec)) {
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            if (!it->is_regular_file() || it->path().extension() != ".json") continue;
            fs::path rel = it->path().lexically_relative(dir);
            rel.replace_extension();
            paths.push_back(std::string(folder) + "/" + rel.generic_string());
        }
    }
    std::sort(paths.begin(), paths.end());
    if (fs::is_regular_file(TemplateFile(folder), ec))
        paths.insert(paths.begin(), std::string(folder));
    std::vector<GameObject*> out;
    for (const std::string& p : paths)
        out.push_back(Load(p));
    return out;
}

GameObject* Resources::Instantiate(const GameObject* original, Transform* parent) {
    return InstantiateAt(original, nullptr, 0, parent);
}

GameObject* Resources::Instantiate(const GameObject* original, Vec3 position, float rotation,
                                   Transform* parent) {
    return InstantiateAt(original, &position, rotation, parent);
}

namespace {
// A copy by path is built from the file alone, like a node that starts from a template: the
// template itself is only built when asked for.
Scene& CopyScene(std::string_view path, Transform* parent) {
    Scene* scene = parent ? &parent->gameObject().scene() : S().scene;
    if (!scene)
        throw AssetError(std::string(path), "",
                         "no scene to instantiate into (Resources::SetScene)");
    return *scene;
}

fs::path CopyFile(std::string_view path) {
    CheckPath(path);
    fs::path file = Resources::TemplateFile(path);
    if (!IsTemplateFile(file))
        throw AssetError(file.string(), "", "no such template \"" + std::string(path) + "\"");
    return file;
}

GameObject* InstantiatePath(std::string_view path, const Vec3* position, float rotation,
                            Transform* parent) {
    fs::path file = CopyFile(path);
    Scene& scene = CopyScene(path, parent);
    CopyingGuard copying(path);
    return BuildCopy(file, scene, parent, Stem(path), position, rotation);
}
}  // namespace

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    return InstantiatePath(path, nullptr, 0, parent);
}

GameObject* Resources::Instantiate(std::string_view path, Vec3 position, float rotation,
                                   Transform* parent) {
    return InstantiatePath(path, &position, rotation, parent);
}

GameObject* Resources::InstantiateInactive(std::string_view path, Transform* parent,
                                           bool& authoredActive) {
    fs::path file = CopyFile(path);
    Scene& scene = CopyScene(path, parent);
    CopyingGuard copying(path);
    BuiltTree tree = BuildInactive(file, scene, parent, Stem(path), nullptr, 0);
    authoredActive = tree.active;
    return tree.root;
}

namespace {
void CollectFields(const Json& node, std::string_view type, std::vector<const Json*>& out) {
    if (!node.is_object()) return;
    if (auto components = node.find("components");
        components != node.end() && components->is_array())
        for (const Json& c : *components)
            if (auto t = c.find("type"); t != c.end() && t->is_string() && *t == type)
                if (auto fields = c.find("fields"); fields != c.end()) out.push_back(&*fields);
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const Json& child : *children)
            CollectFields(child, type, out);
}
}  // namespace

std::vector<const Json*> Resources::AuthoredFields(std::string_view path, std::string_view type) {
    std::vector<const Json*> out;
    CollectFields(*ReadJson(CopyFile(path)), type, out);
    return out;
}

std::vector<GameObject*> Resources::LoadScene(std::string_view name, Scene& scene) {
    CheckPath(name);
    fs::path file = SceneFile(name);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        throw AssetError(file.string(), "", "no such scene \"" + std::string(name) + "\"");
    std::shared_ptr<const Json> json = ReadJson(file);
    LoadContext ctx(file.string());
    ctx.SetRootsNamed(true);
    std::vector<BuiltTree> trees;
    try {
        if (!json->is_array()) ctx.Fail("a scene is an array of root objects");
        for (size_t i = 0; i < json->size(); ++i) {
            auto guard = ctx.Enter(i);
            trees.push_back(BuildTree((*json)[i], scene, nullptr, ctx));
        }
        ctx.RunLater();
    } catch (...) {
        for (GameObject* top : ctx.tops())
            scene.DestroyImmediate(top);
        throw;
    }
    std::vector<GameObject*> roots;
    for (const BuiltTree& t : trees) {
        t.root->SetActive(t.active);
        roots.push_back(t.root);
    }
    return roots;
}

std::vector<GameObject*> Resources::LoadScene(std::string_view name) {
    if (!S().scene) throw AssetError(SceneFile(name).string(), "", "no scene to load into");
    return LoadScene(name, *S().scene);
}

namespace {
void CollectTemplates(const Json& node, std::vector<std::string>& out,
                      std::unordered_set<std::string_view>& seen) {
    if (node.is_object()) {
        if (auto it = node.find("template"); it != node.end() && it->is_string()) {
            const std::string& path = it->get_ref<const std::string&>();
            if (seen.insert(path).second) out.push_back(path);
        }
        for (const auto& [_, v] : node.items())
            CollectTemplates(v, out, seen);
    } else if (node.is_array()) {
        for (const Json& v : node)
            CollectTemplates(v, out, seen);
    }
}
}  // namespace

std::vector<std::string> Resources::SceneTemplates(std::string_view name) {
    CheckPath(name);
    std::vector<std::string> out;
    std::error_code ec;
    fs::path file = SceneFile(name);
    std::unordered_set<std::string_view> seen;  // views into the parsed file, which is kept
    if (fs::is_regular_file(file, ec)) CollectTemplates(*ReadJson(file), out, seen);
    return out;
}

void Resources::Prepare(std::string_view path) {
    CheckPath(path);
    // Only the file: the scene builds what it copies, and a field builds the template it names
    // as the scene binds it (or, for a TemplateRef, when first used). A file a worker has in
    // hand is taken then; waiting for it here would only hold up the frames.
    fs::path file = TemplateFile(path);
    if (S().prefetch.Has(file.lexically_normal().string())) return;
    std::error_code ec;
    if (fs::is_regular_file(file, ec)) ReadJson(file);
}

void Resources::PrefetchScene(std::string_view name) {
    if (!PathProblem(name).empty()) return;
    fs::path file = SceneFile(name);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return;
    // Parsed by a worker too, which then queues the templates it names.
    if (!S().files.contains(file.lexically_normal().string()))
        S().prefetch.QueueFile(file, Root() / "templates");
}

bool Resources::IsTemplate(const GameObject& object) {
    return S().templateScene && &object.scene() == S().templateScene.get();
}

std::string Resources::PathOf(const GameObject& object) {
    for (const Template& t : S().templates)
        if (t.object == &object) return t.path;
    return {};
}

void Resources::Clear() {
    State& s = S();
    s.templates.clear();
    s.hidden = nullptr;
    s.templateScene.reset();
    s.files.clear();
    s.existing.clear();
    s.prefetch.Reset();
}

}  // namespace eng

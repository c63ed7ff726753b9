#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/object/Math.h"

namespace eng {

class GameObject;
class Scene;
class Transform;

// Authored content by resource path. The root is the assets/ folder: $SKYSHOT_ASSETS when set,
// else the source tree's assets/ (SKYSHOT_ASSETS_DIR); tests point it at their fixtures.
//
// A template ("Player/Hero" -> <root>/templates/Player/Hero.json) is built once, inactive, under
// the hidden root "__templates" of a scene of its own, so the game scene's Find, FindByName and
// FindObjectOfType never meet it and its components never wake: they can be read, never run.
// A copy (Instantiate) is built afresh from the same JSON, which is parsed once per file and kept;
// there is no deep copy of objects and no remapping of references. Each file is the one source of
// its copies. A copy's tree is built with its root inactive, its references are bound, and only
// then is the root's authored active flag applied, so Awake and OnEnable see a finished tree.
//
// Every failure is an AssetError naming the file (and the JSON path inside it when there is one):
// a missing template, a resource path that leaves the assets folder ("..", "/etc/x"), malformed
// JSON, or anything the tree loader rejects (TreeLoader.h has the schema).
class Resources {
  public:
    static const std::filesystem::path& Root();
    // Points the resources somewhere else (an empty path: back to the default) and forgets every
    // cached file and template.
    static void SetRoot(std::filesystem::path root);
    // The scene that copies without a parent and scenes loaded by name go to.
    static void SetScene(Scene* scene);
    static Scene* scene();

    // The template at that path, built on first use.
    static GameObject* Load(std::string_view path);
    // As Load, but null when no such template file exists (a bad file is still an error).
    static GameObject* TryLoad(std::string_view path);
    // Every template in the folder (and below it), by path; plus the template named by the path
    // itself when there is one.
    static std::vector<GameObject*> LoadAll(std::string_view folder);

    // A fresh copy of a template: with its authored local pose under `parent`, or placed at a
    // world position and z rotation. Without a parent the copy is a root of scene().
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject* original, Vec3 position, float rotation,
                                   Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view path, Vec3 position, float rotation,
                                   Transform* parent = nullptr);
    // As Instantiate, but the copy is left inactive, nothing in it awake: `authoredActive` gets
    // the flag its root would have been given, for the caller to apply once the copy stands
    // where it belongs.
    static GameObject* InstantiateInactive(std::string_view path, Transform* parent,
                                           bool& authoredActive);

    // The "fields" of every component of one type written in a template's file, in file order
    // (templates it copies are not followed), read without building anything: what a deferred
    // copy's components were given, wanted before the copy is. The objects live as long as the
    // parsed file (until Clear).
    static std::vector<const Json*> AuthoredFields(std::string_view path, std::string_view type);

    // Builds <root>/scenes/<name>.json (a list of root objects) into the scene and returns its
    // roots. Nothing is unloaded first: that is the caller's choice (Scene::UnloadAll).
    static std::vector<GameObject*> LoadScene(std::string_view name, Scene& scene);
    static std::vector<GameObject*> LoadScene(std::string_view name);
    // The templates a scene file names ("template": path, as a node's start or a field's
    // reference), each once, in file order; none when there is no such scene file. A background
    // load prepares them ahead of the scene.
    static std::vector<std::string> SceneTemplates(std::string_view name);
    // Gets one of them ready: its file read and parsed (or left to the worker parsing it).
    static void Prepare(std::string_view path);
    // Hands the templates a scene names to the parsing workers now, long before the scene is
    // loaded, so the files are in hand when it is. Nothing is built; a scene file that is
    // missing or broken is left for its load to report.
    static void PrefetchScene(std::string_view name);

    // True for a template object or anything inside one.
    static bool IsTemplate(const GameObject& object);
    // The resource path of a template root; empty for anything else.
    static std::string PathOf(const GameObject& object);

    // Why a resource path is unusable, or empty when it is fine.
    static std::string PathProblem(std::string_view path);
    static std::filesystem::path TemplateFile(std::string_view path);
    static std::filesystem::path SceneFile(std::string_view name);
    // A file's parsed JSON, read and parsed once and then kept.
    static std::shared_ptr<const Json> ReadJson(const std::filesystem::path& file);

    // Destroys every template and forgets every parsed file.
    static void Clear();
};

}  // namespace eng

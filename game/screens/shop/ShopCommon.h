#pragma once
// What every shop screen reaches for: the record and its tables, the sounds, the screen hub, the
// text pairs, and the placeholders of the texts the layouts carry.
#include <initializer_list>
#include <string>

#include "engine/object/Ref.h"
#include "game/screens/ScreenKit.h"

namespace eng {
struct Color;
class GameObject;
class Text;
class Image;
class Transform;
}  // namespace eng

namespace game {

class DataManager;
class SoundController;
class UiController;
struct PlayerDataContain;
struct DataDefault;

namespace shop {

// Null until the data keeper has its asset.
PlayerDataContain* Record();
const DataDefault* Tables();
// The one screen-shape test: height over width is exactly 16:9.
bool SixteenByNine();

// The layouts name their words by text-table key: the text of `key` in the language in use, and
// with "{0}", "{1}"... replaced by the arguments in order.
const std::string& Text(const std::string& key);
std::string Format(const std::string& key, std::initializer_list<std::string> args);

// Up to `up` and back to `down`, linear, `half` seconds each way, until the tweens of `tf` are
// killed (the screens kill them when they close).
void Breathe(eng::Transform& tf, float up, float down, float half);
// Three full clockwise turns about z in 20 s, again and again until killed.
void TurnLight(eng::Transform& tf);
// A copy of a model or picture template ("UiGun/M4A1", "UiSkin/MECHANIC") from the pool, placed
// under `parent` at its origin; null when there is no such template.
eng::GameObject* Spawn(const std::string& path, eng::Transform* parent);
// Back to the pool; the handle is cleared.
void Despawn(eng::Ref<eng::GameObject>& copy);
// `held` becomes a fresh copy of `path` under `parent`, the one it held going back to the pool.
void ShowCopy(eng::Ref<eng::GameObject>& held, const std::string& path, eng::Transform* parent);
// Every image of a copy in one colour (a silhouette, a shadow), or back to the colours of the
// template it was made from.
void Tint(eng::GameObject& copy, const eng::Color& color);
void Untint(eng::GameObject& copy, const std::string& path);

}  // namespace shop
}  // namespace game

/*
 * Teaches the component registry to build the UI components from JSON. Each reader follows the
 * same path: check the allowed keys, add the component to the object, then read its fields over
 * the defaults the constructor set. Mistakes go to the load context's Fail, so wrong sprites,
 * palette colours and text keys come to light at load time and not when drawing.
 * RegisterUiComponents has to run before any description that names these types is loaded.
 */
#include "engine/ui/UiComponents.h"

#include <string>
#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/VectorSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPass.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextTable.h"

namespace eng {

namespace {

// These three tables pair the names used in JSON with the enum values; RegisterUiComponents hands
// them over before it registers the readers that need them.
const std::pair<const char*, ScaleMode> kScaleModes[] = {
    {"Expand", ScaleMode::Expand},
    {"Shrink", ScaleMode::Shrink},
    {"MatchWidthOrHeight", ScaleMode::MatchWidthOrHeight}};
const std::pair<const char*, FillMethod> kFillMethods[] = {{"Horizontal", FillMethod::Horizontal},
                                                           {"Vertical", FillMethod::Vertical},
                                                           {"Radial360", FillMethod::Radial360}};
const std::pair<const char*, TextAnchor> kAnchors[] = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

// A colour as the loader reads it, or a palette name as sprites use them.
void ReadColor(const Json& desc, const char* key, Color& out, LoadContext& ctx) {
    // An absent key leaves the colour as the caller had it, so the component's default stands.
    auto it = desc.find(key);
    if (it == desc.end()) return;
    // Only a string without a leading '#' is taken as a palette name. A "#" string, or a value of
    // another kind, goes to the loader's own colour reading at the end.
    if (it->is_string() && !it->get<std::string>().starts_with('#')) {
        // The guard stays alive across the Fail call, so the failure is raised while the context
        // is inside this key.
        auto guard = ctx.Enter(key);
        if (!SpriteLibrary::PaletteColor(it->get<std::string>(), out))
            ctx.Fail("no palette colour \"" + it->get<std::string>() + "\"");
        return;
    }
    ctx.Read(desc, key, out);
}

// Shared by images and texts. A raycastTarget that is not given keeps the type's own default: true
// for an image, false for a text.
void ReadGraphic(const Json& desc, Graphic& g, LoadContext& ctx) {
    ReadColor(desc, "color", g.color, ctx);
    ctx.Read(desc, "raycastTarget", g.raycastTarget);
}

Component* ReadCanvas(const Json& desc, GameObject& object, LoadContext& ctx) {
    ctx.CheckKeys(desc,
                  {"sortOrder", "overrideSorting", "scaleMode", "match", "referenceResolution"});
    // Looks at the object as it is now, so its rect must be set up before its components are read.
    if (!object.rectTransform()) ctx.Fail("a Canvas needs a \"rect\" on its object");
    auto* c = object.AddComponent<Canvas>();
    ctx.Read(desc, "sortOrder", c->sortOrder);
    ctx.Read(desc, "overrideSorting", c->overrideSorting);
    ctx.Read(desc, "scaleMode", c->scaler.mode);
    ctx.Read(desc, "match", c->scaler.match);
    ctx.Read(desc, "referenceResolution", c->scaler.referenceResolution);
    return c;
}

Component* ReadImage(const Json& desc, GameObject& object, LoadContext& ctx) {
    ctx.CheckKeys(desc,
                  {"sprite", "color", "raycastTarget", "fill", "preserveAspect", "nativeSize"});
    auto* image = object.AddComponent<Image>();
    ReadGraphic(desc, *image, ctx);
    if (ctx.Read(desc, "sprite", image->sprite)) {
        std::string error;
        // The sprite found is not kept: the lookup is there to reject an unknown name now. An
        // empty name is allowed and means a plain rectangle.
        if (!image->sprite.empty() && !SpriteLibrary::Find(image->sprite, error)) {
            auto guard = ctx.Enter("sprite");
            ctx.Fail(error);
        }
    }
    if (auto fill = desc.find("fill"); fill != desc.end()) {
        auto guard = ctx.Enter("fill");
        if (!fill->is_object()) ctx.Fail("expected an object");
        ctx.CheckKeys(*fill, {"method", "origin", "amount", "clockwise"});
        // The presence of "fill" alone makes the image a filled one, even when the object is empty
        // and the default settings apply.
        image->type = Image::Type::Filled;
        ctx.Read(*fill, "method", image->fill.method);
        ctx.Read(*fill, "origin", image->fill.origin);
        // Goes through a local so that SetFillAmount can clamp it: an authored 1.5 is stored as 1.
        float amount = image->fill.amount;
        ctx.Read(*fill, "amount", amount);
        image->SetFillAmount(amount);
        ctx.Read(*fill, "clockwise", image->fill.clockwise);
    }
    ctx.Read(desc, "preserveAspect", image->preserveAspect);
    bool native = false;
    ctx.Read(desc, "nativeSize", native);
    if (native) {
        if (image->sprite.empty()) ctx.Fail("nativeSize needs a sprite");
        // Must come after the sprite is read, because the size is looked up by its name. It
        // replaces the authored sizeDelta and collapses the anchors, and does nothing on an object
        // without a RectTransform.
        image->SetNativeSize();
    }
    return image;
}

Component* ReadText(const Json& desc, GameObject& object, LoadContext& ctx) {
    ctx.CheckKeys(desc, {"text", "textKey", "textArgs", "fontSize", "color", "alignment", "wrap",
                         "raycastTarget", "outlineColor", "outlineWidth"});
    auto* text = object.AddComponent<Text>();
    ReadGraphic(desc, *text, ctx);
    ctx.Read(desc, "text", text->text);
    if (ctx.Read(desc, "textKey", text->textKey)) {
        // The two would compete for the same field, as the key's text is written over text->text
        // below.
        if (desc.contains("text")) ctx.Fail("a text has either \"text\" or \"textKey\"");
        // Has looks in the master table, so a key that only lacks a translation passes and Format
        // falls back to the master text.
        if (!TextTable::Has(text->textKey))
            ctx.Fail("no text for the key \"" + text->textKey + "\" in the text table");
        std::vector<std::string> args;
        ctx.Read(desc, "textArgs", args);
        // The finished string is stored together with its key, but the arguments are dropped.
        // After a change of language Relocalize can therefore renew a plain text, while one with
        // placeholders has to be filled again by its screen.
        text->text = TextTable::Format(text->textKey, args);
    } else if (desc.contains("textArgs")) {
        // Without a key there is no pattern to fill, so the arguments would be silently ignored.
        ctx.Fail("\"textArgs\" fill the placeholders of a \"textKey\"");
    }
    ctx.Read(desc, "fontSize", text->fontSize);
    ctx.Read(desc, "alignment", text->alignment);
    ctx.Read(desc, "wrap", text->wrap);
    ReadColor(desc, "outlineColor", text->outlineColor, ctx);
    ctx.Read(desc, "outlineWidth", text->outlineWidth);
    // Zero is valid and means no outline, which is also the default.
    if (text->outlineWidth < 0) ctx.Fail("\"outlineWidth\" is a width in pixels, 0 or more");
    return text;
}

Component* ReadButton(const Json& desc, GameObject& object, LoadContext& ctx) {
    ctx.CheckKeys(
        desc, {"interactable", "normalColor", "pressedColor", "disabledColor", "targetGraphic"});
    auto* b = object.AddComponent<Button>();
    ReadColor(desc, "normalColor", b->normalColor, ctx);
    ReadColor(desc, "pressedColor", b->pressedColor, ctx);
    ReadColor(desc, "disabledColor", b->disabledColor, ctx);
    ctx.Read(desc, "targetGraphic", b->targetGraphic);
    // Starts as true, so a button without the key can be used. The setter is called last, when the
    // colours and the target graphic are already in place for it.
    bool interactable = true;
    ctx.Read(desc, "interactable", interactable);
    b->SetInteractable(interactable);
    return b;
}

Component* ReadPageScroller(const Json& desc, GameObject& object, LoadContext& ctx) {
    ctx.CheckKeys(desc, {"startingPage", "pageSpacing", "snapDuration", "flickSpeed"});
    auto* s = object.AddComponent<PageScroller>();
    // No range check is needed here: Restart clamps the page to those that exist, so 5 with three
    // pages starts on page 2. Start calls it unless the scroller was already placed.
    ctx.Read(desc, "startingPage", s->startingPage);
    // Zero or less means the element's width, as spacing() decides.
    ctx.Read(desc, "pageSpacing", s->pageSpacing);
    ctx.Read(desc, "snapDuration", s->snapDuration);
    ctx.Read(desc, "flickSpeed", s->flickSpeed);
    return s;
}

Component* ReadRectMask(const Json& desc, GameObject& object, LoadContext& ctx) {
    // The empty list means a mask takes no settings.
    ctx.CheckKeys(desc, {});
    return object.AddComponent<RectMask>();
}

}  // namespace

// The strings are the type names that descriptions use, so renaming one breaks the data that
// mentions it. A new UI component needs its reader registered here. The canvas pass is installed
// in the same call, so one call sets up both loading and drawing.
void RegisterUiComponents() {
    SetEnumNames(kScaleModes);
    SetEnumNames(kFillMethods);
    SetEnumNames(kAnchors);
    auto& r = ComponentRegistry::Instance();
    r.Register("Canvas", ReadCanvas);
    r.Register("Image", ReadImage);
    r.Register("Text", ReadText);
    r.Register("Button", ReadButton);
    r.Register("PageScroller", ReadPageScroller);
    r.Register("RectMask", ReadRectMask);
    InstallCanvasPass();
}

}  // namespace eng

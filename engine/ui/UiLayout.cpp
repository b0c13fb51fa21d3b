/*
 * Builds a tree of game objects with UI components from a JSON layout. The text is parsed, then a
 * Builder walks it: node makes an object, adds its controls and goes on to its children, while
 * references by path are queued and bound once the tree is whole. A mistake found on the way is
 * thrown as UiLayoutError with the source and the JSON place, and build or buildInto then destroys
 * the objects and components that were added. Files are parsed once and kept; each load or fill
 * builds new objects from the kept document.
 */
#include "engine/ui/UiLayout.h"

#include "engine/core/Application.h"
#include "engine/core/Assert.h"
#include "engine/core/AssetFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SwipeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBindings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace {
using json = nlohmann::json;

// A control's message: sent by name to an object found when the control fires.
struct Message {
    std::string target, name;
    // When set, it is sent in place of the control's own value.
    std::optional<MessageArg> arg;
    std::string source; // file and JSON place, for the log
};

// The target is looked up on each send, so it may be created after the layout. A missing target is
// only logged, since it may simply be inactive at that moment.
void send(const Message& m, const Component& from, const MessageArg& value) {
    GameObject* target = GameObject::Find(m.target);
    auto log = Log::get("ui");
    if (!target) {
        log->error("{}: control '{}': no active object '{}' to send '{}' to", m.source, from.gameObject().path(),
                   m.target, m.name);
        return;
    }
    // A fixed argument wins: a slider bound with arg 3 sends 3 wherever its handle stands.
    if (!target->SendMessage(m.name, m.arg ? *m.arg : value)) {
        log->error("{}: control '{}': nothing on '{}' takes the message '{}'", m.source, from.gameObject().path(),
                   m.target, m.name);
        // The target is active, so its behaviours are awake and have exposed what they answer.
        ENGINE_ASSERT(false, "a layout binds a message its target does not answer");
    }
}

// Keeps the binding on the control, for checks of the whole loaded scene.
void record(GameObject& control, const Message& m) {
    auto* kept = control.GetComponent<UiBindings>();
    // One UiBindings serves the whole object, so several messages, or several controls on it, add
    // to the same list.
    if (!kept) kept = control.AddComponent<UiBindings>();
    kept->bindings.push_back({m.source, m.target, m.name});
}

// A place in the layout's JSON, as a JSON pointer: made into text only for an error message,
// as every node and property of every panel has one.
struct Where {
    // Null only at the root. The place it points to must outlive this one, which holds because the
    // places are locals of the calls still running.
    const Where* up = nullptr;
    std::string_view key;
    size_t index = 0;
    bool isIndex = false;

    // The result points back at this object and at the text of the key, so neither may be a
    // temporary that ends before the result does. That is why callers looping over an array keep
    // its place in a local first.
    Where at(std::string_view k) const { return {this, k, 0, false}; }
    Where at(size_t i) const { return {this, {}, i, true}; }
    std::string str() const {
        // The root gives an empty string; from there at("children"), at(2) and at("image") give
        // "/children/2/image".
        if (!up) return "";
        return up->str() + "/" + (isIndex ? std::to_string(index) : std::string(key));
    }
};

// Holds what one build shares: the source name for errors, the first object made and the queued
// references. Call node first and then bindReferences. The queued functions keep a pointer to this
// builder, so it must stay where it is until they have run.
class Builder {
public:
    explicit Builder(std::string source) : source_(std::move(source)) {}

    [[noreturn]] void fail(const Where& where, const std::string& what) const { fail(where.str(), what); }
    // Takes the place as text for the queued references: by the time they run, the chain of Where
    // objects they came from is gone.
    [[noreturn]] void fail(const std::string& ptr, const std::string& what) const {
        throw UiLayoutError(source_ + ": " + (ptr.empty() ? "/" : ptr) + ": " + what);
    }

    // The properties of one JSON object, read with defaults; keys never read are errors.
    class Props {
    public:
        // Keeps references to the builder and the JSON value, so both must outlive it. Anything
        // but an object is refused here, which lets the readers below look up keys without
        // checking again.
        Props(const Builder& b, const json& j, Where where) : b_(b), j_(j), where_(where) {
            if (!j_.is_object()) b_.fail(where_, "must be an object");
        }
        Where at(std::string_view key) const { return where_.at(key); }
        const json* get(std::string_view key) {
            // A key counts as read even when it is absent. The reader of an optional property
            // therefore needs no extra step to satisfy finish.
            if (std::find(seen_.begin(), seen_.end(), key) == seen_.end()) seen_.push_back(key);
            auto it = j_.find(key);
            // Null means the key is missing. A key written with the JSON value null is found, so
            // it fails the readers' type checks and does not fall back to the default.
            return it == j_.end() ? nullptr : &*it;
        }
        float number(std::string_view key, float def) {
            const json* v = get(key);
            if (!v) return def;
            if (!v->is_number()) b_.fail(at(key), "must be a number");
            return v->get<float>();
        }
        int integer(std::string_view key, int def) {
            const json* v = get(key);
            if (!v) return def;
            // Stricter than number(): 3 passes, but 3.0 is stored as a floating-point value and is
            // refused.
            if (!v->is_number_integer()) b_.fail(at(key), "must be a whole number");
            return v->get<int>();
        }
        bool boolean(std::string_view key, bool def) {
            const json* v = get(key);
            if (!v) return def;
            if (!v->is_boolean()) b_.fail(at(key), "must be true or false");
            return v->get<bool>();
        }
        std::string string(std::string_view key, const std::string& def) {
            const json* v = get(key);
            if (!v) return def;
            if (!v->is_string()) b_.fail(at(key), "must be a string");
            return v->get<std::string>();
        }
        Vector2 vec2(std::string_view key, Vector2 def) {
            const json* v = get(key);
            if (!v) return def;
            // The size is tested before the elements, so a short array is reported and never
            // indexed past its end.
            if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
                b_.fail(at(key), "must be [x, y]");
            return {(*v)[0].get<float>(), (*v)[1].get<float>()};
        }
        Color color(std::string_view key, Color def) {
            const json* v = get(key);
            if (!v) return def;
            if (v->is_string()) {
                const std::string& s = v->get_ref<const std::string&>();
                // The cast matters: isxdigit is undefined for negative values, which a plain char
                // can hold when the text is not ASCII.
                auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
                if ((s.size() == 7 || s.size() == 9) && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), hex)) {
                    // Reads two hex digits from position i: "#ff8000" gives 255, 128 and 0, and
                    // with no fourth pair the alpha is 255.
                    auto byte = [&](size_t i) { return static_cast<uint8_t>(std::stoi(s.substr(i, 2), nullptr, 16)); };
                    return Color::rgb8(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 255);
                }
            } else if (v->is_array() && (v->size() == 3 || v->size() == 4) &&
                       std::all_of(v->begin(), v->end(), [](const json& x) { return x.is_number(); })) {
                // Array parts are used as they stand, so full red is [1, 0, 0] and not [255, 0,
                // 0]; a missing fourth part means alpha 1.
                return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
                        v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
            }
            b_.fail(at(key), "must be \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
        }
        template <class E>
        E choice(std::string_view key, E def, std::initializer_list<std::pair<const char*, E>> options) {
            const std::string word = string(key, "");
            // Only a missing key gives the default. A key set to "" goes on through the options,
            // matches none of them and is reported.
            if (word.empty() && !j_.contains(key)) return def;
            std::string known;
            for (const auto& [name, value] : options) {
                if (word == name) return value;
                // Gathers the names passed over, so that when none matches the error can list
                // every choice.
                known += known.empty() ? name : std::string(", ") + name;
            }
            b_.fail(at(key), "'" + word + "' is not one of " + known);
        }
        std::optional<Message> message(std::string_view key) {
            const json* v = get(key);
            if (!v) return std::nullopt;
            return b_.readMessage(*v, at(key));
        }
        std::vector<Message> messages(std::string_view key) {
            const json* v = get(key);
            if (!v) return {};
            const Where list = at(key);
            // A single message may be written without the array; its place then has no index.
            if (!v->is_array()) return {b_.readMessage(*v, list)};
            std::vector<Message> out;
            for (size_t i = 0; i < v->size(); ++i) out.push_back(b_.readMessage((*v)[i], list.at(i)));
            return out;
        }
        // Every key not read is an error, worded for what the keys of this object are.
        void finish(const char* kindOfKey) const {
            // Catches misspelt keys, which would otherwise quietly leave a default in place. It
            // must come after the last read, as a key not yet asked for counts as unknown.
            for (auto it = j_.begin(); it != j_.end(); ++it)
                if (std::find(seen_.begin(), seen_.end(), it.key()) == seen_.end())
                    b_.fail(at(it.key()), std::string("unknown ") + kindOfKey + " '" + it.key() + "'");
        }

    private:
        const Builder& b_;
        const json& j_;
        Where where_; // points up into the enclosing object's, which outlives this one
        // The keys asked for: string literals of this file, a handful per object.
        std::vector<std::string_view> seen_;
    };

    Message readMessage(const json& j, const Where& where) const {
        Props p(*this, j, where);
        Message m;
        // Turned into text now because the message outlives the Where chain. For a source
        // "menu.json" it could read "menu.json: /button/onClick/0".
        m.source = source_ + ": " + where.str();
        m.target = p.string("target", "");
        m.name = p.string("message", "");
        if (m.target.empty()) fail(p.at("target"), "a message needs a target object");
        if (m.name.empty()) fail(p.at("message"), "a message needs a name");
        if (const json* arg = p.get("arg")) {
            // Whole numbers are tested first, as is_number is true for them too: 2 is sent as an
            // int, 2.5 as a float and true as 1.
            if (arg->is_number_integer())
                m.arg = MessageArg(arg->get<int>());
            else if (arg->is_number())
                m.arg = MessageArg(arg->get<float>());
            else if (arg->is_string())
                m.arg = MessageArg(arg->get<std::string>());
            else if (arg->is_boolean())
                m.arg = MessageArg(arg->get<bool>() ? 1 : 0);
            else
                fail(p.at("arg"), "must be a number, a string or true/false");
        }
        p.finish("message property");
        return m;
    }

    // A new node under `parent`, or the root node built into the existing object `into`, whose
    // showing is left to its owner.
    GameObject* node(const json& j, const Where& where, Transform* parent, GameObject* into = nullptr) {
        Props p(*this, j, where);
        const std::string name = p.string("name", "");
        if (name.empty()) fail(p.at("name"), "every node needs a name");
        // Filling an existing object demands the same name, so a layout meant for another object
        // is refused before anything on this one changes.
        if (into && into->name != name) fail(p.at("name"), "builds '" + name + "', not '" + into->name + "'");
        // Children are always created new; only the root call can pass an existing object.
        GameObject* obj = into ? into : GameObject::Create(name, parent);
        // Set as soon as the first object exists, before the steps that can fail, so build can
        // destroy it if one of them throws. Children come later and leave it alone.
        if (!root_) root_ = obj;
        // Switched off before its components arrive, so they wake when it is first shown.
        if (!p.boolean("active", true) && !into) obj->SetActive(false);
        obj->tag = p.string("tag", obj->tag);
        const Vector2 scale = p.vec2("scale", {1, 1});
        obj->transform().localScale = {scale.x, scale.y, 1};
        // Read before the controls, so they are added to an object that already has its layout
        // values.
        if (const json* r = p.get("rect")) rect(*obj, Props(*this, *r, p.at("rect")));

        // Controls, in a fixed order: graphics before the controls that use them.
        if (const json* c = p.get("canvas")) canvas(*obj, Props(*this, *c, p.at("canvas")));
        if (const json* c = p.get("canvasGroup")) canvasGroup(*obj, Props(*this, *c, p.at("canvasGroup")));
        if (const json* c = p.get("image")) image(*obj, Props(*this, *c, p.at("image")));
        if (const json* c = p.get("text")) text(*obj, Props(*this, *c, p.at("text")));
        if (const json* c = p.get("swipeArea")) {
            // A swipe area has no properties, so any key in its object is an error.
            Props(*this, *c, p.at("swipeArea")).finish("property");
            obj->AddComponent<SwipeArea>();
        }
        if (const json* c = p.get("button")) button(*obj, Props(*this, *c, p.at("button")));
        if (const json* c = p.get("toggle")) toggle(*obj, Props(*this, *c, p.at("toggle")));
        if (const json* c = p.get("slider")) slider(*obj, Props(*this, *c, p.at("slider")));
        if (const json* c = p.get("inputField")) inputField(*obj, Props(*this, *c, p.at("inputField")));
        if (const json* c = p.get("scrollRect")) scrollRect(*obj, Props(*this, *c, p.at("scrollRect")));
        if (const json* c = p.get("row")) row(*obj, Props(*this, *c, p.at("row")));

        // Children come after this object's own controls. References queued here are therefore
        // bound before those of the children.
        if (const json* kids = p.get("children")) {
            if (!kids->is_array()) fail(p.at("children"), "must be an array of nodes");
            const Where list = p.at("children");
            for (size_t i = 0; i < kids->size(); ++i) node((*kids)[i], list.at(i), &obj->transform());
        }
        // Keys left over at this level are most likely misspelt controls, hence the wording of the
        // error.
        p.finish("control kind");
        return obj;
    }

    GameObject* root() const { return root_; }

    // References between objects are bound once the whole tree exists.
    void bindReferences() {
        // Runs in the order queued and stops at the first reference that fails, leaving the caller
        // to clean up.
        for (auto& bind : bindings_) bind();
        bindings_.clear();
    }

private:
    // Queues the search for the object whose path stands under `key`, relative to `obj`, and hands
    // the found part to `set`. A missing or empty path queues nothing, so the control's pointer
    // keeps its default. The key is read at once, not when the reference is bound, because finish
    // is called before then. A path that leads nowhere, or to an object without the wanted
    // component, fails the build.
    template <class T>
    void refer(GameObject& obj, Props& p, std::string_view key, std::function<void(T*)> set) {
        const std::string path = p.string(key, "");
        if (path.empty()) return;
        bindings_.push_back([this, &obj, path, where = p.at(key).str(), set = std::move(set)] {
            Transform* t = obj.transform().Find(path);
            if (!t) fail(where, "no object '" + path + "' under '" + obj.name + "'");
            // A RectTransform is fetched the way rect() does it; other parts must already be there
            // as components.
            if constexpr (std::is_same_v<T, RectTransform>) {
                set(&RectTransform::of(t->gameObject()));
            } else {
                T* c = t->gameObject().GetComponent<T>();
                if (!c) fail(where, "'" + path + "' has no " + (std::is_same_v<T, Text> ? "text" : "image or text"));
                set(c);
            }
        });
    }

    void rect(GameObject& obj, Props p) {
        RectTransform& rt = RectTransform::of(obj);
        // Applied first, as the lines below use the resulting anchors as their defaults: a layout
        // can give "anchor" and then override just anchorMin or anchorMax.
        if (p.get("anchor")) rt.setAnchor(p.vec2("anchor", {}));
        rt.anchorMin = p.vec2("anchorMin", rt.anchorMin);
        rt.anchorMax = p.vec2("anchorMax", rt.anchorMax);
        rt.pivot = p.vec2("pivot", rt.pivot);
        rt.anchoredPosition = p.vec2("pos", rt.anchoredPosition);
        rt.sizeDelta = p.vec2("size", rt.sizeDelta);
        p.finish("rect property");
    }

    void canvas(GameObject& obj, Props p) {
        obj.AddComponent<Canvas>()->sortingOrder = p.integer("sortingOrder", 0);
        p.finish("property");
    }

    void row(GameObject& obj, Props p) {
        auto* r = obj.AddComponent<RowLayout>();
        r->spacing = p.number("spacing", r->spacing);
        if (const json* items = p.get("items")) {
            if (!items->is_array()) fail(p.at("items"), "must be an array of child names");
            for (const json& item : *items) {
                if (!item.is_string()) fail(p.at("items"), "must be an array of child names");
                r->items.push_back(item.get<std::string>());
            }
        }
        p.finish("property");
        // Children do not exist yet at this point, so the names are checked and the row arranged
        // once the tree is complete. An unknown name fails the build before anything is arranged.
        bindings_.push_back([this, r, where = p.at("items").str()] {
            for (const std::string& name : r->items)
                if (!r->transform().Find(name)) fail(where, "no child '" + name + "' to place in the row");
            r->arrange();
        });
    }

    void canvasGroup(GameObject& obj, Props p) {
        auto* g = obj.AddComponent<CanvasGroup>();
        // The component's own starting values serve as defaults here and in most controls below,
        // so a default changed in the class also changes layouts that leave the key out.
        g->alpha = p.number("alpha", g->alpha);
        g->interactable = p.boolean("interactable", g->interactable);
        g->blocksRaycasts = p.boolean("blocksRaycasts", g->blocksRaycasts);
        p.finish("property");
    }

    void image(GameObject& obj, Props p) {
        auto* img = obj.AddComponent<Image>();
        img->color = p.color("color", img->color);
        // An empty name counts as no sprite and is not looked up.
        if (const std::string sprite = p.string("sprite", ""); !sprite.empty()) img->sprite = Texture::named(sprite);
        img->raycastTarget = p.boolean("raycastTarget", img->raycastTarget);
        img->preserveAspect = p.boolean("preserveAspect", img->preserveAspect);
        if (const json* f = p.get("fill")) {
            Props fill(*this, *f, p.at("fill"));
            using M = Image::FillMethod;
            using O = Image::Origin;
            // The method is read before the origin because the origin's default depends on it:
            // left for a horizontal fill, bottom for a vertical or radial one. An empty "fill"
            // object thus means horizontal from the left, while leaving "fill" out changes
            // nothing.
            img->fillMethod =
                fill.choice<M>("method", M::Horizontal,
                               {{"horizontal", M::Horizontal}, {"vertical", M::Vertical}, {"radial360", M::Radial360}});
            img->fillOrigin =
                fill.choice<O>("origin", img->fillMethod == M::Horizontal ? O::Left : O::Bottom,
                               {{"left", O::Left}, {"right", O::Right}, {"bottom", O::Bottom}, {"top", O::Top}});
            img->fillAmount = fill.number("amount", img->fillAmount);
            img->fillClockwise = fill.boolean("clockwise", img->fillClockwise);
            fill.finish("fill property");
        }
        p.finish("image property");
    }

    void text(GameObject& obj, Props p) {
        auto* t = obj.AddComponent<Text>();
        using A = Text::Alignment;
        t->text = p.string("text", "");
        t->fontSize = p.integer("fontSize", t->fontSize);
        t->color = p.color("color", t->color);
        t->alignment = p.choice<A>("alignment", t->alignment,
                                   {{"upperLeft", A::UpperLeft},
                                    {"upperCenter", A::UpperCenter},
                                    {"upperRight", A::UpperRight},
                                    {"middleLeft", A::MiddleLeft},
                                    {"middleCenter", A::MiddleCenter},
                                    {"middleRight", A::MiddleRight},
                                    {"lowerLeft", A::LowerLeft},
                                    {"lowerCenter", A::LowerCenter},
                                    {"lowerRight", A::LowerRight}});
        t->bold = p.boolean("bold", t->bold);
        t->wrap = p.boolean("wrap", t->wrap);
        // Text switches this off in its constructor, so a label stops presses only when the layout
        // asks for it.
        t->raycastTarget = p.boolean("raycastTarget", t->raycastTarget);
        p.finish("text property");
    }

    // The part that button, toggle, slider and input field share. It takes the caller's Props by
    // reference, so the keys read here count as seen when the caller, which has more keys to read,
    // calls finish.
    void selectable(GameObject& obj, Selectable& s, Props& p) {
        using T = Selectable::Transition;
        s.interactable = p.boolean("interactable", s.interactable);
        s.transition = p.choice<T>("transition", s.transition, {{"colorTint", T::ColorTint}, {"none", T::None}});
        s.pressedScale = p.number("pressedScale", s.pressedScale);
        if (const json* c = p.get("colors")) {
            Props colors(*this, *c, p.at("colors"));
            s.colors.normal = colors.color("normal", s.colors.normal);
            s.colors.pressed = colors.color("pressed", s.colors.pressed);
            s.colors.disabled = colors.color("disabled", s.colors.disabled);
            colors.finish("colour");
        }
        // Bound later because the graphic may be on a child that is yet to be built.
        refer<Graphic>(obj, p, "targetGraphic", [&s](Graphic* g) { s.targetGraphic = g; });
    }

    void button(GameObject& obj, Props p) {
        auto* b = obj.AddComponent<Button>();
        selectable(obj, *b, p);
        for (Message m : p.messages("onClick")) {
            record(obj, m);
            // Each listener keeps its own copy of the message. The button pointer stays valid as
            // long as the listener does, since the button itself owns the list.
            b->onClick.push_back([b, m] { send(m, *b, {}); });
        }
        p.finish("button property");
    }

    void toggle(GameObject& obj, Props p) {
        auto* t = obj.AddComponent<Toggle>();
        selectable(obj, *t, p);
        const bool on = p.boolean("isOn", false);
        // The starting state is no change by the user, so it is set without calling listeners.
        t->setIsOnWithoutNotify(on);
        // Set again once the check mark is known, as the first call had none to show or hide.
        refer<Graphic>(obj, p, "checkmark", [t, on](Graphic* g) {
            t->checkmark = g;
            t->setIsOnWithoutNotify(on);
        });
        if (auto m = p.message("onValueChanged")) {
            record(obj, *m);
            // The state goes out as the number 1 or 0, the same form in which a true or false
            // "arg" is sent.
            t->onValueChanged.push_back([t, m = *m](bool v) { send(m, *t, v ? 1 : 0); });
        }
        p.finish("toggle property");
    }

    void slider(GameObject& obj, Props p) {
        auto* s = obj.AddComponent<Slider>();
        selectable(obj, *s, p);
        using D = Slider::Direction;
        s->minValue = p.number("min", s->minValue);
        s->maxValue = p.number("max", s->maxValue);
        s->wholeNumbers = p.boolean("wholeNumbers", s->wholeNumbers);
        s->direction = p.choice<D>("direction", s->direction,
                                   {{"leftToRight", D::LeftToRight},
                                    {"rightToLeft", D::RightToLeft},
                                    {"bottomToTop", D::BottomToTop},
                                    {"topToBottom", D::TopToBottom}});
        // Must follow the range and wholeNumbers, as setting a value constrains it: 15 set before
        // a range of 10 to 20 was read would be cut to 1 by the default range of 0 to 1. With no
        // "value" the slider starts at its minimum.
        const float value = p.number("value", s->minValue);
        s->setValueWithoutNotify(value);
        // The value is set again when each part is bound, so that the fill and handle are placed
        // at once and not first at the next LateUpdate.
        refer<RectTransform>(obj, p, "fillRect",
                             [s, value](RectTransform* r) { s->fillRect = r, s->setValueWithoutNotify(value); });
        refer<RectTransform>(obj, p, "handleRect",
                             [s, value](RectTransform* r) { s->handleRect = r, s->setValueWithoutNotify(value); });
        if (auto m = p.message("onValueChanged")) {
            record(obj, *m);
            s->onValueChanged.push_back([s, m = *m](float v) { send(m, *s, v); });
        }
        p.finish("slider property");
    }

    void inputField(GameObject& obj, Props p) {
        auto* f = obj.AddComponent<InputField>();
        selectable(obj, *f, p);
        f->characterLimit = p.integer("characterLimit", 0);
        const std::string initial = p.string("text", "");
        f->setText(initial);
        // The text is set once more after each part arrives, since the call above ran before the
        // field had a text component or a placeholder.
        refer<Text>(obj, p, "textComponent", [f, initial](Text* t) { f->textComponent = t, f->setText(initial); });
        refer<Graphic>(obj, p, "placeholder", [f, initial](Graphic* g) { f->placeholder = g, f->setText(initial); });
        if (auto m = p.message("onEndEdit")) {
            record(obj, *m);
            // Sends the text the field reports at the end of the edit, unless the layout gave a
            // fixed argument.
            f->onEndEdit.push_back([f, m = *m](const std::string& v) { send(m, *f, v); });
        }
        p.finish("field property");
    }

    void scrollRect(GameObject& obj, Props p) {
        auto* s = obj.AddComponent<ScrollRect>();
        s->horizontal = p.boolean("horizontal", s->horizontal);
        s->vertical = p.boolean("vertical", s->vertical);
        // Both parts are optional; a path left out keeps the scroll view's own default.
        refer<RectTransform>(obj, p, "content", [s](RectTransform* r) { s->content = r; });
        refer<RectTransform>(obj, p, "viewport", [s](RectTransform* r) { s->viewport = r; });
        p.finish("scroll view property");
    }

    std::string source_;
    GameObject* root_ = nullptr;
    // References waiting for the whole tree; bindReferences runs and then empties the list.
    std::vector<std::function<void()>> bindings_;
};

} // namespace

namespace {
// Turns the parser's error into UiLayoutError, so callers have one type to catch for bad JSON and
// bad layouts alike.
JsonFile parseLayout(const std::string& text, const std::string& sourceName) {
    try {
        return JsonFile::parse(text, sourceName);
    } catch (const JsonError& e) {
        throw UiLayoutError(e.what());
    }
}

GameObject* build(const JsonFile& doc, const std::string& sourceName, Transform* parent) {
    Builder b(sourceName);
    try {
        b.node(doc.root().json(), Where{}, parent);
        b.bindReferences();
    } catch (...) {
        // No half-built panel stays behind.
        if (b.root()) GameObject::Destroy(b.root());
        throw;
    }
    return b.root();
}

void buildInto(const JsonFile& doc, const std::string& sourceName, GameObject& root) {
    // Additions go to the end of both lists, so the counts taken here mark where the layout's own
    // begin: with 2 children before and 5 after, a failure destroys those at 2, 3 and 4.
    const size_t kids = root.transform().children().size();
    const size_t parts = root.components().size();
    Builder b(sourceName);
    try {
        // With `into` given, the parent is not used and the object keeps its place in the scene.
        b.node(doc.root().json(), Where{}, nullptr, &root);
        b.bindReferences();
    } catch (...) {
        // The object stays as it was: what the layout added goes.
        const auto& children = root.transform().children();
        for (size_t i = kids; i < children.size(); ++i) GameObject::Destroy(&children[i]->gameObject());
        const auto& components = root.components();
        for (size_t i = parts; i < components.size(); ++i) GameObject::Destroy(components[i].get());
        throw;
    }
}

// Menus are built again on every scene load: each file is parsed once, and again only when its
// text has changed.
const JsonFile& parsedFile(const std::string& name, std::string text) {
    struct Parsed {
        // The exact text the document was parsed from, kept to notice when the file has changed.
        std::string text;
        JsonFile doc;
    };
    static std::map<std::string, Parsed, std::less<>> parsed;
    auto it = parsed.find(name);
    // The whole text is compared, so an edited file is picked up on the next load without a
    // restart.
    if (it == parsed.end() || it->second.text != text) {
        // Parsed before the map is touched: if the new text is faulty, this throws and the earlier
        // entry stays. The text is moved only afterwards, as parsing still needs it.
        JsonFile doc = parseLayout(text, name);
        it = parsed.insert_or_assign(name, Parsed{std::move(text), std::move(doc)}).first;
    }
    // The reference stays valid when other files are added, since map entries do not move; loading
    // this file with changed text replaces the document behind it.
    return it->second.doc;
}

// The layout file's path in the asset folder and its parsed text.
std::pair<std::string, const JsonFile*> readLayout(const std::filesystem::path& file) {
    const std::filesystem::path path = AssetFile::path(file);
    std::string text;
    try {
        text = AssetFile::read(path);
    } catch (const AssetFileError& e) {
        // A file that cannot be read is reported with the same error type as a faulty layout.
        throw UiLayoutError(e.what());
    }
    // The full path serves both as the key of the kept document and as the source named in errors.
    std::string name = path.string();
    const JsonFile* doc = &parsedFile(name, std::move(text));
    return {std::move(name), doc};
}
} // namespace

// Text given directly is parsed on every call and not kept; sourceName only labels the errors.
GameObject* UiLayout::parse(const std::string& text, const std::string& sourceName, Transform* parent) {
    return build(parseLayout(text, sourceName), sourceName, parent);
}

GameObject* UiLayout::load(const std::filesystem::path& file, Transform* parent) {
    // The file is read on each load, even when its document is kept, because the text is what
    // shows whether it changed.
    const auto [name, doc] = readLayout(file);
    return build(*doc, name, parent);
}

void UiLayout::fill(const std::filesystem::path& file, GameObject& root) {
    const auto [name, doc] = readLayout(file);
    buildInto(*doc, name, root);
}

GameObject* UiLayout::load(const std::filesystem::path& file, GameObject* parent) {
    // A null parent is passed on as a null transform, as in the overload above.
    return load(file, parent ? &parent->transform() : nullptr);
}

} // namespace engine

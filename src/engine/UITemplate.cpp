/*
 * Builds a tree of UI objects from a JSON template and registers such templates with Resources
 * under a path. Build parses the text and hands the document to TreeBuilder::Node, which sets up
 * one object, recurses through Children and then binds the widgets' references to nodes below
 * them. Part wraps each JSON object on the way, checks the types of the values read and refuses
 * keys that were not read. A mistake is thrown as a TemplateError, which Build turns into a
 * message using the node path kept in path_. Register wraps Build in the callback it gives to
 * Resources and strips the root when the build fails.
 */
#include "engine/UITemplate.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Joystick.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/RawImage.h"
#include "engine/RectMask2D.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace eng {
namespace {

using Json = nlohmann::json;

// A mistake in a template: the field (relative to its node) and what is wrong with it.
struct TemplateError {
    // Empty when the mistake concerns the node as a whole; Describe then leaves the field out of
    // its message.
    std::string field;
    std::string what;
};

// Pairs a template keyword with its value for Part::Enum, which compares names exactly, case
// included, and lists them in table order when nothing matches.
template <class E>
struct Named {
    const char* name;
    E value;
};

constexpr Named<Image::Type> kImageTypes[] = {{"simple", Image::Type::Simple}, {"sliced", Image::Type::Sliced}, {"filled", Image::Type::Filled}};
constexpr Named<Image::FillMethod> kFillMethods[] = {
    {"horizontal", Image::FillMethod::Horizontal}, {"vertical", Image::FillMethod::Vertical}, {"radial360", Image::FillMethod::Radial360}};
constexpr Named<TextAnchor> kAlignments[] = {
    {"top-left", TextAnchor::UpperLeft},       {"top", TextAnchor::UpperCenter},     {"top-right", TextAnchor::UpperRight},
    {"left", TextAnchor::MiddleLeft},          {"center", TextAnchor::MiddleCenter}, {"right", TextAnchor::MiddleRight},
    {"bottom-left", TextAnchor::LowerLeft},    {"bottom", TextAnchor::LowerCenter},  {"bottom-right", TextAnchor::LowerRight}};
constexpr Named<VerticalWrapMode> kOverflows[] = {{"clip", VerticalWrapMode::Truncate}, {"overflow", VerticalWrapMode::Overflow}};
constexpr Named<Selectable::Transition> kTransitions[] = {{"tint", Selectable::Transition::ColorTint}, {"none", Selectable::Transition::None}};
constexpr Named<Slider::Direction> kDirections[] = {{"left-to-right", Slider::Direction::LeftToRight},
                                                     {"right-to-left", Slider::Direction::RightToLeft},
                                                     {"bottom-to-top", Slider::Direction::BottomToTop},
                                                     {"top-to-bottom", Slider::Direction::TopToBottom}};
constexpr Named<LayoutGroup::Axis> kAxes[] = {{"horizontal", LayoutGroup::Axis::Horizontal}, {"vertical", LayoutGroup::Axis::Vertical}};
constexpr Named<LayoutGroup::Alignment> kLayoutAlignments[] = {
    {"start", LayoutGroup::Alignment::Start}, {"center", LayoutGroup::Alignment::Center}, {"end", LayoutGroup::Alignment::End}};
constexpr Named<Joystick::Mode> kJoystickModes[] = {{"fixed", Joystick::Mode::Fixed}, {"floating", Joystick::Mode::Floating}};
// Anchor presets: min and max corner.
struct AnchorPreset {
    // Corners are fractions of the parent's rect, with y = 1 at the top. Equal corners pin the
    // node to a point; where they differ the node stretches along that axis, as with
    // "stretch-top", which runs from (0, 1) to (1, 1).
    glm::vec2 min, max;
};
constexpr Named<AnchorPreset> kAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},      {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},            {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},             {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},               {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},            {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},             {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},          {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},    {"stretch-right", {{1, 0}, {1, 1}}}};

// One JSON object of a node: the node itself or one of its parts ("image", "button", ...).
// Every read marks its key, so Finish can report the keys nobody knows.
class Part {
public:
    // Only a reference to the object is kept, so the JSON document must outlive the Part. The name
    // "rect" gives the prefix "rect.", and a bad pivot is then reported as "rect.pivot"; the node
    // itself has an empty name and no prefix.
    Part(const Json& object, std::string name) : object_(object), prefix_(name.empty() ? "" : name + ".") {
        if (!object.is_object()) throw TemplateError{name, "must be an object"};
    }

    // Marks the key even when it is absent, in which case the result is null. Finish knows keys
    // only through this call, so a supported key has to be read on every path that reaches Finish,
    // or templates using it are refused.
    const Json* Get(const char* key) {
        used_.insert(key);
        const auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    bool Has(const char* key) { return Get(key) != nullptr; }
    std::string Field(const std::string& key) const { return prefix_ + key; }
    [[noreturn]] void Fail(const std::string& key, std::string what) const { throw TemplateError{Field(key), std::move(what)}; }

    // The typed readers share one rule: an absent key gives the fallback, while a present value of
    // the wrong type throws. A JSON null counts as present, so it is refused rather than treated
    // as missing.
    float Number(const char* key, float fallback) {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_number()) Fail(key, "must be a number");
        return v->get<float>();
    }
    // Both bounds are inclusive and are checked in long long, before callers narrow the result to
    // int. A value written as 3.0 is parsed as a floating-point number and is refused, even though
    // it is whole.
    long long Integer(const char* key, long long fallback, long long lo, long long hi) {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_number_integer()) Fail(key, "must be a whole number");
        const long long n = v->get<long long>();
        if (n < lo || n > hi) Fail(key, fmt::format("must be from {} to {}", lo, hi));
        return n;
    }
    bool Bool(const char* key, bool fallback) {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_boolean()) Fail(key, "must be true or false");
        return v->get<bool>();
    }
    std::string String(const char* key, std::string fallback = {}) {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_string()) Fail(key, "must be a string");
        return v->get<std::string>();
    }
    // A node path below this one; empty when absent.
    std::string Path(const char* key) {
        // String gives an empty result both for a missing key and for "", so Has is needed to tell
        // them apart: missing is allowed here, while an explicit empty path is a mistake.
        const std::string p = String(key);
        if (Has(key) && p.empty()) Fail(key, "must name a node below this one");
        return p;
    }
    // The array must have exactly N entries and each must be a number; a short array is not padded
    // from the fallback.
    template <int N>
    glm::vec<N, float> Vector(const char* key, glm::vec<N, float> fallback) {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_array() || v->size() != N) Fail(key, fmt::format("must be an array of {} numbers", N));
        glm::vec<N, float> out;
        for (int i = 0; i < N; ++i) {
            if (!(*v)[static_cast<std::size_t>(i)].is_number()) Fail(key, fmt::format("must be an array of {} numbers", N));
            out[i] = (*v)[static_cast<std::size_t>(i)].get<float>();
        }
        return out;
    }
    Color ColorValue(const char* key, Color fallback) {
        const Json* v = Get(key);
        if (!v) return fallback;
        // A value that is not a string and a string that ParseHtmlColor cannot read both end up as
        // an empty optional, so they share one error message.
        const std::optional<Color> c = v->is_string() ? ParseHtmlColor(v->get<std::string>()) : std::nullopt;
        if (!c) Fail(key, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
        return *c;
    }
    // An unknown name and a value that is not a string both fall through to the error, which
    // spells out the accepted names, for example "must be one of 'clip', 'overflow'".
    template <class E, std::size_t N>
    E Enum(const char* key, E fallback, const Named<E> (&names)[N]) {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (v->is_string()) {
            for (const auto& n : names)
                if (v->get<std::string>() == n.name) return n.value;
        }
        std::string list;
        for (const auto& n : names) list += fmt::format("{}'{}'", list.empty() ? "" : ", ", n.name);
        Fail(key, "must be one of " + list);
    }

    // Call this last, after all reads of the object. It throws at the first unread key it meets,
    // so a template with several misspelt keys reports them one build at a time.
    void Finish(const char* unknown = "unknown property") const {
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            if (!used_.count(it.key())) throw TemplateError{Field(it.key()), unknown};
        }
    }

private:
    const Json& object_;
    std::string prefix_;
    std::set<std::string, std::less<>> used_;
};

// A reference from a widget to a node below its own, bound once the children exist.
struct PendingRef {
    // Already holds the part's prefix, such as "slider.fill", because the Part is gone by the time
    // the reference is bound.
    std::string field;
    std::string path;
    const char* needs;                    // what the node must have, for the message
    std::function<bool(Transform&)> bind;  // false when the node lacks it
};

class TreeBuilder {
public:
    TreeBuilder(std::string_view file, const std::string& rootName) : file_(file), path_(rootName) {}

    void Node(const Json& json, GameObject& go, bool root);

    // The result reads like "ui/shop.json: node 'shop/title', field 'text.size': must be from 1 to
    // 1000". It relies on path_ still naming the node that failed, so it has to be called on the
    // same builder that threw.
    std::string Describe(const TemplateError& e) const {
        if (e.field.empty()) return fmt::format("{}: node '{}': {}", file_, path_, e.what);
        return fmt::format("{}: node '{}', field '{}': {}", file_, path_, e.field, e.what);
    }

private:
    // The methods that take a Json make their own Part and finish it. GraphicPart and
    // SelectablePart read shared keys out of their caller's Part and leave Finish to that caller,
    // which still has keys of its own to read. Methods with a refs parameter queue references for
    // Node to bind.
    void RectPart(Part& node, RectTransform& rt, bool root);
    void GraphicPart(Part& p, Graphic& g);
    void ImagePart(const Json& json, GameObject& go);
    void RawImagePart(const Json& json, GameObject& go);
    void TextPart(const Json& json, GameObject& go);
    void SelectablePart(Part& p, Selectable& s, std::vector<PendingRef>& refs);
    void ButtonPart(const Json& json, GameObject& go, std::vector<PendingRef>& refs);
    void TogglePart(const Json& json, GameObject& go, std::vector<PendingRef>& refs);
    void SliderPart(const Json& json, GameObject& go, std::vector<PendingRef>& refs);
    void ScrollPart(const Json& json, GameObject& go, std::vector<PendingRef>& refs);
    void LayoutPart(const Json& json, GameObject& go);
    void CanvasPart(const Json& json, GameObject& go);
    void RaycasterPart(const Json& json, GameObject& go);
    void JoystickPart(const Json& json, GameObject& go, std::vector<PendingRef>& refs);
    void Children(const Json& list, RectTransform& parent);

    std::string file_;
    std::string path_;  // of the node being built
};

// The returned function holds target by reference, so the component that owns the field must still
// exist when it runs; Node runs it before returning. For transform types the found node is cast,
// for other types the component is looked up on its object. Either way target is assigned first
// and the result tells whether it ended up non-null.
template <class T>
PendingRef RefTo(Part& p, const char* key, const std::string& path, const char* needs, Ref<T>& target) {
    return {p.Field(key), path, needs, [&target](Transform& t) {
                if constexpr (std::is_base_of_v<Transform, T>) {
                    target = dynamic_cast<T*>(&t);
                } else {
                    target = t.gameObject()->GetComponent<T>();
                }
                return static_cast<bool>(target);
            }};
}

// Works in a fixed order: rect, components, check for unknown keys, children, references, active
// state. Mistakes are thrown from wherever they are found, so a failed call leaves the object
// partly built.
void TreeBuilder::Node(const Json& json, GameObject& go, bool root) {
    Part node(json, "");
    const std::string name = node.String("name");
    // A root may omit its name or repeat the object's own, but it cannot rename the object.
    if (root && !name.empty() && name != go.name()) node.Fail("name", fmt::format("the root takes its template's name, '{}'", go.name()));
    auto* rt = dynamic_cast<RectTransform*>(go.transform());
    // A plain Transform is replaced here, since everything below works on a RectTransform.
    if (!rt) rt = go.AddComponent<RectTransform>();
    // The layer is read per node and not inherited: a child without the key gets the UI layer even
    // if its parent chose another one.
    go.set_layer(static_cast<int>(node.Integer("layer", Canvas::kUILayer, 0, 31)));
    const bool active = node.Bool("active", true);
    RectPart(node, *rt, root);

    // Each Has gives 0 or 1, so the sum counts how many of the keys are present; more than one is
    // refused before a component is added.
    if (node.Has("image") + node.Has("rawImage") + node.Has("text") > 1)
        throw TemplateError{"", "a node holds one graphic: image, rawImage or text"};
    if (node.Has("button") + node.Has("toggle") + node.Has("slider") > 1)
        throw TemplateError{"", "a node holds one of button, toggle and slider"};
    // Collects this node's references only; each child node has its own list and has bound it by
    // the time Children returns.
    std::vector<PendingRef> refs;
    if (const Json* j = node.Get("image")) ImagePart(*j, go);
    if (const Json* j = node.Get("rawImage")) RawImagePart(*j, go);
    if (const Json* j = node.Get("text")) TextPart(*j, go);
    if (const Json* j = node.Get("button")) ButtonPart(*j, go, refs);
    if (const Json* j = node.Get("toggle")) TogglePart(*j, go, refs);
    if (const Json* j = node.Get("slider")) SliderPart(*j, go, refs);
    if (const Json* j = node.Get("scroll")) ScrollPart(*j, go, refs);
    if (const Json* j = node.Get("layout")) LayoutPart(*j, go);
    if (node.Bool("mask", false)) go.AddComponent<RectMask2D>();
    if (const Json* j = node.Get("canvas")) CanvasPart(*j, go);
    if (const Json* j = node.Get("raycaster")) RaycasterPart(*j, go);
    if (const Json* j = node.Get("joystick")) JoystickPart(*j, go, refs);
    const Json* children = node.Get("children");
    if (children && !children->is_array()) node.Fail("children", "must be an array of nodes");
    // Runs before the children are created, so a misspelt key on this node is reported ahead of
    // mistakes deeper down. "children" was read above and therefore counts as known.
    node.Finish("unknown widget type or property");

    if (children) Children(*children, *rt);
    // Bound in the order they were queued, which ScrollPart depends on. path_ is back at this node
    // by now, so a failure names the widget that holds the reference and not the node it points
    // to.
    for (const PendingRef& r : refs) {
        Transform* t = rt->Find(r.path);
        if (!t) throw TemplateError{r.field, fmt::format("no node '{}' below this one", r.path)};
        if (!r.bind(*t)) throw TemplateError{r.field, fmt::format("'{}' has no {}", r.path, r.needs)};
    }
    // Comes last, so the whole subtree is built and its references are bound before the object is
    // switched off.
    if (!active) go.SetActive(false);
}

// Checks each child's name before creating its object. Errors found here are reported against the
// parent, with a field such as "children[2].name", because path_ has not been extended yet.
void TreeBuilder::Children(const Json& list, RectTransform& parent) {
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& child = list[i];
        const std::string field = fmt::format("children[{}]", i);
        if (!child.is_object()) throw TemplateError{field, "must be an object"};
        const auto it = child.find("name");
        if (it == child.end() || !it->is_string() || it->get<std::string>().empty())
            throw TemplateError{field + ".name", "every child needs a name"};
        const std::string name = it->get<std::string>();
        // Node paths join names with '/', so a name containing one could not be told from two
        // levels.
        if (name.find('/') != std::string::npos) throw TemplateError{field + ".name", "names cannot hold '/'"};
        // Names need to be unique among siblings only, because the set is local to this call; the
        // same name may appear again under another parent.
        if (!names.insert(name).second) throw TemplateError{field + ".name", fmt::format("two children are named '{}'", name)};
        GameObject* go = GameObject::Create(name, &parent);
        // The path is put back only when Node returns normally. If it throws, path_ keeps the
        // failing node's full path, which is what Describe prints.
        const std::string saved = path_;
        path_ += "/" + name;
        Node(child, *go, false);
        path_ = saved;
    }
}

void TreeBuilder::RectPart(Part& node, RectTransform& rt, bool root) {
    const Json* json = node.Get("rect");
    if (!json) {
        // A panel's root covers its parent; other nodes default to 100 x 100 in the middle.
        if (root) {
            rt.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
            rt.set_sizeDelta(glm::vec2(0.0f));
        }
        return;
    }
    Part p(*json, "rect");
    // Has stops at the first hit, but that leaves no key unmarked: anchor, anchorMin and anchorMax
    // are all read below whatever the outcome.
    if (p.Has("anchor") && (p.Has("anchorMin") || p.Has("anchorMax"))) p.Fail("anchor", "give either anchor or anchorMin/anchorMax");
    const AnchorPreset fallback = root ? AnchorPreset{glm::vec2(0.0f), glm::vec2(1.0f)} : AnchorPreset{glm::vec2(0.5f), glm::vec2(0.5f)};
    const AnchorPreset preset = p.Enum("anchor", fallback, kAnchors);
    // Each corner overrides its half of the preset on its own. A child that gives just anchorMin
    // [0, 0.5] keeps the fallback maximum of (0.5, 0.5) and so stretches over the left half of its
    // parent's width.
    rt.SetAnchors(p.Vector<2>("anchorMin", preset.min), p.Vector<2>("anchorMax", preset.max));
    rt.set_pivot(p.Vector<2>("pivot", glm::vec2(0.5f)));
    const bool offsets = p.Has("offsetMin") || p.Has("offsetMax");
    if (offsets && (p.Has("pos") || p.Has("size"))) p.Fail("offsetMin", "give either pos/size or offsetMin/offsetMax");
    // A difference on either axis counts as stretched and makes the default size 0 on both. With
    // "stretch-top" and no size the height is therefore 0 as well, so such a node should give one,
    // for example [0, 80].
    const bool stretched = rt.anchorMin() != rt.anchorMax();
    rt.set_sizeDelta(p.Vector<2>("size", glm::vec2(stretched ? 0.0f : 100.0f)));
    rt.set_anchoredPosition(p.Vector<2>("pos", glm::vec2(0.0f)));
    // Applied after size and position, so that if just one offset is given, the other falls back
    // to what the rect has at that moment.
    if (offsets) {
        rt.set_offsetMin(p.Vector<2>("offsetMin", rt.offsetMin()));
        rt.set_offsetMax(p.Vector<2>("offsetMax", rt.offsetMax()));
    }
    const Json* scale = p.Get("scale");
    // A single number scales x and y alike, so 2 becomes (2, 2, 1); anything else has to be an
    // array of two numbers. Depth scale stays 1 in both forms.
    if (scale && scale->is_number()) {
        rt.set_localScale(glm::vec3(scale->get<float>(), scale->get<float>(), 1.0f));
    } else if (scale) {
        rt.set_localScale(glm::vec3(p.Vector<2>("scale", glm::vec2(1.0f)), 1.0f));
    }
    rt.set_localEulerAngles({0.0f, 0.0f, p.Number("rotation", 0.0f)});
    // Reads x and y back and changes z alone, so it must follow the anchor, size and position
    // settings that determine them.
    rt.set_localPosition({glm::vec2(rt.localPosition()), p.Number("z", 0.0f)});
    p.Finish();
}

void TreeBuilder::GraphicPart(Part& p, Graphic& g) {
    g.set_color(p.ColorValue("color", Color(1.0f)));
    g.raycastTarget = p.Bool("raycastTarget", true);
    // An empty string is treated like a missing key, so no lookup is made for it.
    if (const std::string m = p.String("material"); !m.empty()) g.set_material(Material::Find(m));
}

void TreeBuilder::ImagePart(const Json& json, GameObject& go) {
    Part p(json, "image");
    auto* image = go.AddComponent<Image>();
    GraphicPart(p, *image);
    // A sprite that is not there is logged by Resources and leaves a plain rectangle.
    if (const std::string s = p.String("sprite"); !s.empty()) image->set_sprite(Resources::Load<Sprite>(s));
    image->set_type(p.Enum("type", Image::Type::Simple, kImageTypes));
    // The fill keys are read whatever the type is, so a template may leave them on a simple or
    // sliced image without being refused for unknown properties.
    image->set_fillMethod(p.Enum("fillMethod", Image::FillMethod::Horizontal, kFillMethods));
    image->set_fillAmount(p.Number("fillAmount", 1.0f));
    image->set_fillOrigin(static_cast<int>(p.Integer("fillOrigin", 0, 0, 1)));
    image->set_fillClockwise(p.Bool("fillClockwise", true));
    p.Finish();
}

void TreeBuilder::RawImagePart(const Json& json, GameObject& go) {
    Part p(json, "rawImage");
    auto* image = go.AddComponent<RawImage>();
    GraphicPart(p, *image);
    if (const std::string t = p.String("texture"); !t.empty()) image->set_texture(Resources::Load<Texture>(t));
    // The default of (0, 0, 1, 1) is passed on in the same order as the four numbers in the
    // template.
    const glm::vec4 uv = p.Vector<4>("uvRect", glm::vec4(0, 0, 1, 1));
    image->set_uvRect({uv.x, uv.y, uv.z, uv.w});
    p.Finish();
}

void TreeBuilder::TextPart(const Json& json, GameObject& go) {
    Part p(json, "text");
    auto* text = go.AddComponent<Text>();
    GraphicPart(p, *text);
    text->set_text(p.String("text"));
    text->set_fontSize(static_cast<int>(p.Integer("size", 40, 1, 1000)));
    text->set_alignment(p.Enum("align", TextAnchor::UpperLeft, kAlignments));
    text->set_horizontalOverflow(p.Bool("wrap", true) ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
    text->set_verticalOverflow(p.Enum("overflow", VerticalWrapMode::Truncate, kOverflows));
    text->set_supportRichText(p.Bool("richText", true));
    text->set_lineSpacing(p.Number("lineSpacing", 1.0f));
    p.Finish();
}

// Reads the keys that button, toggle and slider have in common; they sit directly in the widget's
// own object, so errors carry that widget's prefix.
void TreeBuilder::SelectablePart(Part& p, Selectable& s, std::vector<PendingRef>& refs) {
    s.set_interactable(p.Bool("interactable", true));
    s.transition = p.Enum("transition", Selectable::Transition::ColorTint, kTransitions);
    // Starts from the default colours, so a template that sets only pressedColor keeps the
    // defaults for the others.
    Selectable::ColorBlock colors;
    colors.normalColor = p.ColorValue("normalColor", colors.normalColor);
    colors.highlightedColor = p.ColorValue("highlightedColor", colors.highlightedColor);
    colors.pressedColor = p.ColorValue("pressedColor", colors.pressedColor);
    colors.disabledColor = p.ColorValue("disabledColor", colors.disabledColor);
    colors.colorMultiplier = p.Number("colorMultiplier", colors.colorMultiplier);
    s.set_colors(colors);
    // Only queued here: the target is a node below this one and does not exist yet. Without the
    // key, targetGraphic is left as the component set it.
    if (const std::string t = p.Path("target"); !t.empty()) refs.push_back(RefTo(p, "target", t, "graphic", s.targetGraphic));
}

void TreeBuilder::ButtonPart(const Json& json, GameObject& go, std::vector<PendingRef>& refs) {
    Part p(json, "button");
    SelectablePart(p, *go.AddComponent<Button>(), refs);
    p.Finish();
}

void TreeBuilder::TogglePart(const Json& json, GameObject& go, std::vector<PendingRef>& refs) {
    Part p(json, "toggle");
    auto* toggle = go.AddComponent<Toggle>();
    SelectablePart(p, *toggle, refs);
    toggle->SetIsOnWithoutNotify(p.Bool("isOn", false));
    if (const std::string g = p.Path("graphic"); !g.empty()) refs.push_back(RefTo(p, "graphic", g, "graphic", toggle->graphic));
    p.Finish();
}

void TreeBuilder::SliderPart(const Json& json, GameObject& go, std::vector<PendingRef>& refs) {
    Part p(json, "slider");
    auto* slider = go.AddComponent<Slider>();
    SelectablePart(p, *slider, refs);
    const float lo = p.Number("min", 0.0f), hi = p.Number("max", 1.0f);
    // Equal bounds are accepted; only a maximum below the minimum is refused.
    if (hi < lo) p.Fail("max", "must not be below min");
    slider->set_direction(p.Enum("direction", Slider::Direction::LeftToRight, kDirections));
    slider->set_minValue(lo);
    slider->set_maxValue(hi);
    slider->set_wholeNumbers(p.Bool("wholeNumbers", false));
    // Set after the range and the whole-number mode. Without a value the slider starts at its
    // minimum, so min 2 and max 10 give 2.
    slider->SetValueWithoutNotify(p.Number("value", lo));
    if (const std::string f = p.Path("fill"); !f.empty()) refs.push_back(RefTo(p, "fill", f, "RectTransform", slider->fillRect));
    if (const std::string h = p.Path("handle"); !h.empty()) refs.push_back(RefTo(p, "handle", h, "RectTransform", slider->handleRect));
    p.Finish();
}

void TreeBuilder::ScrollPart(const Json& json, GameObject& go, std::vector<PendingRef>& refs) {
    Part p(json, "scroll");
    auto* scroll = go.AddComponent<ScrollRect>();
    scroll->horizontal = p.Bool("horizontal", false);
    scroll->vertical = p.Bool("vertical", true);
    scroll->inertia = p.Bool("inertia", true);
    scroll->decelerationRate = p.Number("decelerationRate", scroll->decelerationRate);
    const std::string viewport = p.Path("viewport"), content = p.Path("content");
    // Path has already refused an explicit empty string, so these two checks catch missing keys.
    if (viewport.empty()) p.Fail("viewport", "a scroll view needs a viewport");
    if (content.empty()) p.Fail("content", "a scroll view needs a content");
    PendingRef v = RefTo(p, "viewport", viewport, "RectTransform", scroll->viewport);
    // The viewport clips what scrolls.
    v.bind = [scroll, bind = std::move(v.bind)](Transform& t) {
        if (!bind(t)) return false;
        if (!t.gameObject()->GetComponent<RectMask2D>()) t.gameObject()->AddComponent<RectMask2D>();
        return true;
    };
    // The viewport must be queued before the content, because the content's check compares its
    // parent with scroll->viewport, which is filled in when this reference is bound.
    refs.push_back(std::move(v));
    PendingRef c = RefTo(p, "content", content, "RectTransform that is a child of the viewport", scroll->content);
    // Only a direct child of the viewport passes; content nested one level deeper is refused with
    // the "needs" text above.
    c.bind = [scroll, bind = std::move(c.bind)](Transform& t) { return bind(t) && t.parent() == scroll->viewport.get(); };
    refs.push_back(std::move(c));
    p.Finish();
}

void TreeBuilder::LayoutPart(const Json& json, GameObject& go) {
    Part p(json, "layout");
    auto* layout = go.AddComponent<LayoutGroup>();
    layout->axis = p.Enum("axis", LayoutGroup::Axis::Vertical, kAxes);
    layout->spacing = p.Number("spacing", 0.0f);
    layout->padding = p.Vector<4>("padding", glm::vec4(0.0f));
    layout->childAlignment = p.Enum("align", LayoutGroup::Alignment::Start, kLayoutAlignments);
    layout->stretchChildren = p.Bool("stretch", false);
    layout->fitContent = p.Bool("fit", false);
    p.Finish();
}

void TreeBuilder::CanvasPart(const Json& json, GameObject& go) {
    Part p(json, "canvas");
    auto* canvas = go.AddComponent<Canvas>();
    canvas->set_sortingOrder(static_cast<int>(p.Integer("sortingOrder", 0, -32768, 32767)));
    canvas->set_overrideSorting(p.Bool("overrideSorting", false));
    if (const Json* s = p.Get("scaler")) {
        // The dotted name makes errors in the nested object read "canvas.scaler.match". Absent
        // keys keep the values the new component starts with.
        Part sp(*s, "canvas.scaler");
        auto* scaler = go.AddComponent<CanvasScaler>();
        scaler->referenceResolution = sp.Vector<2>("referenceResolution", scaler->referenceResolution);
        scaler->matchWidthOrHeight = sp.Number("match", scaler->matchWidthOrHeight);
        sp.Finish();
    }
    p.Finish();
}

void TreeBuilder::RaycasterPart(const Json& json, GameObject& go) {
    Part p(json, "raycaster");
    auto* raycaster = go.AddComponent<GraphicRaycaster>();
    raycaster->blockingMask = static_cast<LayerMask>(p.Integer("blockingMask", kAllLayers, 0, kAllLayers));
    raycaster->ignoreReversedGraphics = p.Bool("ignoreReversedGraphics", true);
    p.Finish();
}

void TreeBuilder::JoystickPart(const Json& json, GameObject& go, std::vector<PendingRef>& refs) {
    Part p(json, "joystick");
    auto* stick = go.AddComponent<Joystick>();
    stick->mode = p.Enum("mode", Joystick::Mode::Floating, kJoystickModes);
    stick->handleRange = p.Number("handleRange", 1.0f);
    stick->deadZone = p.Number("deadZone", 0.0f);
    const std::string background = p.Path("background");
    // The background is required, while the handle below is optional and stays unbound without its
    // key.
    if (background.empty()) p.Fail("background", "a joystick needs a background");
    refs.push_back(RefTo(p, "background", background, "RectTransform", stick->background));
    if (const std::string h = p.Path("handle"); !h.empty()) refs.push_back(RefTo(p, "handle", h, "RectTransform", stick->handle));
    p.Finish();
}

// What a template that did not build leaves: the bare root.
void Strip(GameObject& root) {
    for (Transform* child : root.transform()->children()) GameObject::Destroy(child->gameObject());
    for (const auto& c : root.components()) {
        // The transform is kept because the root itself stays. Its rect is not reset, so values
        // applied before the error remain. Other components go whether or not the template added
        // them.
        if (c.get() != root.transform()) GameObject::Destroy(c.get());
    }
}

}  // namespace

// Returns true on success. On failure it writes to error, if that is not null, and leaves root as
// far as it was built; clearing it is up to the caller, as Register does with Strip.
bool UITemplate::Build(std::string_view json, std::string_view file, GameObject& root, std::string* error) {
    // Declared outside the try block so that the handler can still ask it for the path of the
    // failing node.
    TreeBuilder builder(file, root.name());
    std::string message;
    try {
        // Comments are allowed: templates are written by hand.
        const Json doc = Json::parse(json.begin(), json.end(), nullptr, true, true);
        builder.Node(doc, root, true);
        return true;
    } catch (const Json::exception& e) {
        message = fmt::format("{}: not valid JSON: {}", file, e.what());
    } catch (const TemplateError& e) {
        message = builder.Describe(e);
    }
    if (error) *error = std::move(message);
    return false;
}

// Nothing is read at registration: the text is loaded and parsed inside the callback. The callback
// keeps a plain pointer to resources, so resources must still exist whenever it runs. finish is
// called only after a successful build, when children and references are in place.
void UITemplate::Register(Resources& resources, std::string path, std::string file,
                          std::function<void(GameObject& root)> finish) {
    // file serves only for messages; the text is loaded by path.
    if (file.empty()) file = path;
    Resources* owner = &resources;
    resources.RegisterTemplate(path, [owner, path, file, finish = std::move(finish)](GameObject& root) {
        const std::optional<std::string> text = owner->LoadText(path);
        // Leaves root untouched, since nothing has been built on it yet.
        if (!text) return;  // Resources logged it
        std::string error;
        if (Build(*text, file, root, &error)) {
            if (finish) finish(root);
            return;
        }
        Log::Error("{}", error);
        Strip(root);
    });
}

// Registers the .json files directly inside the folder, without descending into subfolders, and
// returns how many there were. Each is registered without its extension: "shop.json" in "ui"
// becomes the path "ui/shop", with "ui/shop.json" for messages.
int UITemplate::RegisterFolder(Resources& resources, std::string_view folder) {
    if (resources.root().empty()) return 0;
    std::error_code ec;
    std::vector<std::string> names;
    // With an error code a missing folder does not throw; the iterator is then at its end and the
    // result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(resources.root() / folder, ec)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() == ".json" && entry.is_regular_file(ec)) names.push_back(file.stem().string());
    }
    // Directory order is unspecified, so sorting makes the order of registration repeatable.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) Register(resources, fmt::format("{}/{}", folder, name), fmt::format("{}/{}.json", folder, name));
    return static_cast<int>(names.size());
}

}  // namespace eng

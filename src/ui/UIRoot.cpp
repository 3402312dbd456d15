/*
 * Builds the UI hierarchy and manages the panels opened in it. Create makes the objects and Awake
 * looks them up; Add then reuses an open panel or copies a template and passes it to Open, which
 * assigns its sorting order and lists it in m_currentUI. That list is the shared state behind
 * lookups, renumbering and the main-screen test. CloseAt works on it too, and once the player is
 * back on the main screen it starts IBackEvent, which runs one queued callback.
 */
#include "ui/UIRoot.h"

#include "core/EvtDispatcher.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Image.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/RectTransformUtility.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "ui/UIGraphicRaycaster.h"

#include <algorithm>

namespace {

// Anchors on the parent's corners with a zero size delta make the child fill its parent at
// whatever size that has.
eng::RectTransform* Stretched(std::string name, eng::Transform* parent) {
    auto* rt = eng::RectTransform::Create(std::move(name), parent);
    rt->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    rt->set_sizeDelta(glm::vec2(0.0f));
    return rt;
}

}  // namespace

UIRoot* UIRoot::Create() {
    auto* rt = eng::RectTransform::Create("UIRoot");
    eng::GameObject* go = rt->gameObject();
    go->set_layer(eng::Canvas::kUILayer);

    auto* camera = eng::GameObject::Create("UICamera", rt)->AddComponent<eng::Camera>();
    camera->gameObject()->set_layer(eng::Canvas::kUILayer);
    // Draws after the world camera, over its picture; the panels themselves are canvas layers.
    camera->clear = false;
    camera->depth = 10.0f;
    camera->cullingMask = eng::LayerBit(eng::Canvas::kUILayer);

    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    auto* scaler = go->AddComponent<eng::CanvasScaler>();
    scaler->referenceResolution = glm::vec2(kReferenceWidth, kReferenceHeight);

    Stretched("Root", rt);
    Stretched("Effect", rt);
    auto* mask = Stretched("Mask", rt)->gameObject()->AddComponent<eng::Image>();
    mask->set_color(eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
    // The mask spans the whole screen even while transparent, so as a raycast target it would
    // swallow the presses meant for the panels.
    mask->raycastTarget = false;
    // Added last, because Awake looks up the children, the canvas and the scaler made above.
    return go->AddComponent<UIRoot>();
}

void UIRoot::Awake() {
    if (Inst && Inst != this) eng::Log::Error("UIRoot: a second UIRoot on '{}' replaces the first", gameObject()->name());
    Inst = this;
    eng::GameObject::DontDestroyOnLoad(gameObject());
    const eng::Transform& self = *transform();
    Root = eng::WidgetLookup::Find<eng::RectTransform>(self, "Root");
    Effect = eng::WidgetLookup::Find<eng::RectTransform>(self, "Effect");
    UICamera = eng::WidgetLookup::Find<eng::Camera>(self, "UICamera");
    MaskImg = eng::WidgetLookup::Find<eng::Image>(self, "Mask");
    canvasScaler = gameObject()->GetComponent<eng::CanvasScaler>();
    canvas_ = gameObject()->GetComponent<eng::Canvas>();
    // Create makes the mask opaque; it starts transparent here so that it covers nothing until
    // SetMask fades it in.
    if (MaskImg) {
        eng::Color c = MaskImg->color();
        c.a = 0.0f;
        MaskImg->set_color(c);
    }
    AdjustUIScale();
}

void UIRoot::OnDestroy() {
    // When a second UIRoot has taken over Inst, destroying the first must not clear it.
    if (Inst == this) Inst = nullptr;
}

// Not found is reported as the list's size, which callers must test before indexing. The
// comparison uses the run-time type, so a panel derived from the wanted type does not match;
// entries whose panel is destroyed are skipped.
std::size_t UIRoot::IndexOf(const std::type_info& type) const {
    for (std::size_t i = 0; i < m_currentUI.size(); ++i) {
        const BasePanel* p = m_currentUI[i].get();
        if (p && typeid(*p) == type) return i;
    }
    return m_currentUI.size();
}

BasePanel* UIRoot::FindByTypeName(std::string_view typeName) const {
    for (const auto& p : m_currentUI) {
        if (p && p->TypeName() == typeName) return p.get();
    }
    return nullptr;
}

BasePanel* UIRoot::Add(std::string_view typeName) {
    const std::string path = PanelPath(typeName);
    if (!eng::Resources::Get().HasTemplate(path)) {
        if (unknownPanels_.emplace(typeName).second) eng::Log::Error("UIRoot: no panel template {}", path);
        return nullptr;
    }
    eng::GameObject* prefab = LoadPanelTemplate(path);
    if (!prefab) return nullptr;
    // The template's panel says which type the name stands for, so the open one is matched by
    // exact type, as Add<T> matches it.
    const BasePanel* kind = prefab->GetComponent<BasePanel>();
    if (!kind) {
        ReportMissingPanel(path, typeName);
        return nullptr;
    }
    const std::size_t i = IndexOf(typeid(*kind));
    if (i < m_currentUI.size()) {
        m_currentUI[i]->Show();
        return m_currentUI[i].get();
    }
    BasePanel* panel = eng::GameObject::Instantiate(prefab, Root)->GetComponent<BasePanel>();
    Open(*panel);
    return panel;
}

eng::GameObject* UIRoot::LoadPanelTemplate(const std::string& path) const {
    if (!Root) {
        eng::Log::Error("UIRoot: cannot open {}: this UIRoot has no child 'Root'", path);
        return nullptr;
    }
    eng::GameObject* prefab = eng::Resources::Get().LoadTemplate(path);
    if (!prefab) eng::Log::Error("UIRoot: no panel template at {}", path);
    return prefab;
}

void UIRoot::ReportMissingPanel(const std::string& path, std::string_view typeName) {
    eng::Log::Error("UIRoot: the template {} has no {} on its root", path, typeName);
}

void UIRoot::Open(BasePanel& panel) {
    // Only a panel that reports -1 takes an order from the counter; another value is a fixed layer
    // and leaves the counter alone. The assigned order is written back to the panel because
    // renumbering reads it from there.
    int layer = panel.GetCurrentSortLayer();
    if (layer == -1) {
        layer = NextLayer();
        panel.SetCurrentSortLayer(layer);
    }
    // Instantiated under Root, the panel's rectangle keeps its offsets.
    eng::GameObject* go = panel.gameObject();
    // Create puts UIRoot on the UI layer, the one layer that UICamera's culling mask and the
    // raycaster mask below let through.
    go->set_layer(gameObject()->layer());
    go->transform()->set_localPosition(glm::vec3(0.0f));
    go->transform()->set_localScale(glm::vec3(1.0f));

    // A canvas or raycaster the layout already has is used: a second one would draw nothing.
    auto* canvas = go->GetComponent<eng::Canvas>();
    if (!canvas) canvas = go->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = UICamera;
    // This canvas is nested under UIRoot's canvas, and without the override its own sorting order
    // would have no effect.
    canvas->set_overrideSorting(true);
    canvas->set_sortingOrder(layer);
    auto* raycaster = go->GetComponent<eng::GraphicRaycaster>();
    if (!raycaster) raycaster = go->AddComponent<UIGraphicRaycaster>();
    raycaster->blockingMask = eng::LayerBit(eng::Canvas::kUILayer);
    raycaster->ignoreReversedGraphics = false;

    // Listed before Init runs, so code called from Init can already find the panel, and a close
    // made there removes the entry that the test below looks for.
    m_currentUI.emplace_back(&panel);
    panel.Init();
    // One that closed itself in its Init is gone: it is not shown again.
    auto isPanel = [&panel](const eng::Ref<BasePanel>& p) { return p.get() == &panel; };
    if (std::any_of(m_currentUI.begin(), m_currentUI.end(), isPanel)) panel.Show();
    EvtDispatcher::Trigger(Events::OnNewPanelAdd);
}

// At 984 the next panel gets 987 and its last order, 989, still fits below 990. At 987 the next
// would reach 992, so the open panels are renumbered first. Closing a panel does not lower the
// counter.
int UIRoot::NextLayer() {
    // A new panel uses its order and the two above it.
    if (currentUILayer + 2 * kLayerStep - 1 >= kOrdinaryLayerLimit) RenumberOrdinaryPanels();
    currentUILayer += kLayerStep;
    return currentUILayer;
}

// Closes the gaps that closed panels left in the orders. Panels at 3, 300, 301 and 987 become 3,
// 6, 7 and 9: 300 and 301 share step 100, so they move together to step 2 and keep their offsets 0
// and 1. The counter ends at 9 and the next panel gets 12. Panels on fixed layers are left out.
void UIRoot::RenumberOrdinaryPanels() {
    // The loop below uses each entry without a null test, so dead ones have to go first.
    ForgetDestroyedPanels();
    std::vector<BasePanel*> ordinary;
    for (const auto& p : m_currentUI) {
        const int layer = p->GetCurrentSortLayer();
        if (layer >= 0 && layer < kOrdinaryLayerLimit) ordinary.push_back(p.get());
    }
    // The stable sort keeps panels with equal orders in the sequence they have in m_currentUI.
    std::stable_sort(ordinary.begin(), ordinary.end(),
                     [](const BasePanel* a, const BasePanel* b) { return a->GetCurrentSortLayer() < b->GetCurrentSortLayer(); });
    // Panels sharing a step (a bottom screen at the main screen's order + 1) keep sharing it.
    int step = 0;
    // No order in range gives step -1, so the first panel starts step 1 and the lowest order stays
    // 3 or above.
    int lastOldStep = -1;
    for (BasePanel* p : ordinary) {
        const int old = p->GetCurrentSortLayer();
        if (old / kLayerStep != lastOldStep) {
            lastOldStep = old / kLayerStep;
            ++step;
        }
        p->SetCurrentSortLayer(step * kLayerStep + old % kLayerStep);
    }
    currentUILayer = step * kLayerStep;
    if (currentUILayer + 2 * kLayerStep - 1 >= kOrdinaryLayerLimit) {
        eng::Log::Warning("UIRoot: {} panels open; new ones reach the fixed layers from {}", ordinary.size(), kOrdinaryLayerLimit);
    }
}

void UIRoot::ForgetDestroyedPanels() {
    std::erase_if(m_currentUI, [](const eng::Ref<BasePanel>& p) { return !p; });
}

// The index must be valid; Close checks it beforehand.
void UIRoot::CloseAt(std::size_t index, bool isDestroy) {
    BasePanel* panel = m_currentUI[index].get();
    // A panel whose close closes others makes one return to the main screen, not one per panel.
    ++closeDepth_;
    if (isDestroy) {
        // The entry leaves the list before the panel is destroyed, so lookups made during its
        // destruction no longer find it. The raw pointer was taken above because the erase drops
        // the reference.
        m_currentUI.erase(m_currentUI.begin() + static_cast<std::ptrdiff_t>(index));
        panel->Destroy();
    } else {
        // A hidden panel keeps its entry: a later Add shows it again instead of making a copy, and
        // the main-screen test still counts it.
        panel->Hide();
    }
    // For a close made inside another the depth runs 1, 2, 1, 0, and only the outer one gets past
    // this line.
    if (--closeDepth_ > 0 || !ChackIsMainPanel()) return;
    EvtDispatcher::Trigger(Events::OnBackMainPanel);
    eng::Log::Info("Back!");
    if (gameObject()->activeInHierarchy()) StartRoutine(IBackEvent());
}

// Another panel may open during the frame waited, so the main screen is tested again; if it fails,
// the callback stays queued for a later return.
eng::Routine UIRoot::IBackEvent() {
    co_await eng::NextFrame();
    if (!ChackIsMainPanel() || BackEvts.empty()) co_return;
    // Taken off the queue before it runs, so whatever the action does to the queue cannot affect
    // its own entry.
    std::function<void()> action = std::move(BackEvts.front());
    BackEvts.pop();
    if (action) action();
}

// While CanShowPanel is off the player never counts as being on the main screen: closes announce
// no return and AddBackEvts queues its callbacks.
bool UIRoot::ChackIsMainPanel() {
    if (!CanShowPanel) return false;
    // The tests below go by the number of entries, which destroyed panels would inflate.
    ForgetDestroyedPanels();
    if (m_currentUI.size() == 1) return m_currentUI[0]->TypeName() == kMainPanel;
    if (m_currentUI.size() == 2) return m_currentUI[1]->TypeName() == kTutorialPanel;
    return false;
}

void UIRoot::AddBackEvts(std::function<void()> cb) {
    if (!cb) return;
    if (ChackIsMainPanel()) {
        cb();
    } else {
        BackEvts.push(std::move(cb));
    }
}

void UIRoot::SetMask(float value, float time, std::function<void()> action) {
    if (!MaskImg) {
        eng::Log::Error("UIRoot: no mask to fade");
        // The action still runs when there is nothing to fade, so a caller that continues from it
        // is not left waiting.
        if (action) action();
        return;
    }
    // An earlier fade is stopped first, since two running at once would both write the mask's
    // alpha.
    eng::Tweens::Kill(MaskImg);
    eng::Image* mask = MaskImg;
    eng::Tween fade = eng::DOFloat(
        mask, [mask] { return mask->color().a; },
        [mask](float a) {
            eng::Color c = mask->color();
            c.a = a;
            mask->set_color(c);
        },
        value, time);
    fade.SetEase(eng::Ease::Linear);
    if (action) fade.OnComplete(std::move(action));
}

void UIRoot::AdjustUIScale() {
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    // A zero height would end up as a divisor below. On this path WidthScale keeps its former
    // value.
    if (!canvasScaler || w <= 0.0f || h <= 0.0f) {
        eng::Log::Warning("UIRoot: cannot adapt the UI scale to a {} x {} screen{}", w, h, canvasScaler ? "" : " without a canvas scaler");
        return;
    }
    // The height governs entirely; the width only widens what the bottom bar lays out.
    canvasScaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    canvasScaler->referenceResolution = glm::vec2(kReferenceWidth, kReferenceHeight);
    canvasScaler->matchWidthOrHeight = 1.0f;
    const float scaleFactor = h / kReferenceHeight;
    // How much wider the screen is than the reference shape: 540 x 1170 gives 0.5 / 0.5 = 1, while
    // 1620 x 2340 gives 1.5 / 1 = 1.5.
    WidthScale = (w / kReferenceWidth) / scaleFactor;
}

void UIRoot::Place() const {
    if (canvas_) canvas_->UpdatePlacement();
}

// Without a main camera or Root the world point comes back unchanged. The caller gets no sign of
// which kind of point was returned.
glm::vec3 UIRoot::GetUIPos(glm::vec3 worldPos) const {
    Place();
    const eng::Camera* world = eng::Camera::main();
    if (!world || !Root) return worldPos;
    glm::vec3 out(0.0f);
    if (eng::RectTransformUtility::WorldToCanvasPoint(*world, worldPos, *Root, UICamera, out)) return out;
    return world->WorldToScreenPoint(worldPos);
}

glm::vec2 UIRoot::ScreenToUIPos(glm::vec2 pos) const {
    Place();
    const auto* self = dynamic_cast<const eng::RectTransform*>(transform());
    glm::vec2 local(0.0f);
    // If the object has no rectangle or the conversion fails, the screen point is returned as it
    // came.
    if (self && eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*self, pos, UICamera, local)) return local;
    return pos;
}

glm::vec3 UIRoot::ScreenToUI(glm::vec2 pos) const {
    Place();
    glm::vec3 world(0.0f);
    if (Root && eng::RectTransformUtility::ScreenPointToWorldPointInRectangle(*Root, pos, UICamera, world)) {
        return glm::vec3(world.x, world.y, 0.0f);
    }
    return glm::vec3(pos, 0.0f);
}

#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/UITemplate.h"
#include "ui/BasePanel.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <functional>
#include <queue>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace eng {
class Camera;
class Canvas;
class CanvasScaler;
class Image;
class Resources;
}  // namespace eng

// The one persistent owner of the open panels. It opens a panel type from its template
// "UI/<type name>" under Root with a canvas of its own in front of every panel opened before,
// closes panels by type, runs deferred back events when the player is back on the main screen
// alone, and owns the full-screen fade mask, the UI scale and the screen/UI conversions.
//
// Ordinary panels get sorting orders 3, 6, 9, ... (the two orders between them belong to the
// bottom screens, the bottom bar and sorting groups). They stay below kOrdinaryLayerLimit, so the
// fixed layers above (tutorial overlay 998, raised currency bar 999, loading bar 1000, consent
// 9999) stay in front however long a session runs: when the counter would reach the limit, the
// open ordinary panels are renumbered compactly in their order, keeping their +1/+2 offsets.
class UIRoot : public eng::Component {
public:
    static constexpr std::string_view kMainPanel{"MainPanel"};
    static constexpr std::string_view kTutorialPanel{"TutorialPanel"};
    static constexpr int kLayerStep = 3;
    static constexpr int kOrdinaryLayerLimit = 990;
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 2340.0f;

    inline static UIRoot* Inst = nullptr;
    inline static bool CanShowPanel = true;

    eng::Camera* UICamera = nullptr;
    eng::RectTransform* Root = nullptr;
    eng::RectTransform* Effect = nullptr;
    eng::Image* MaskImg = nullptr;
    eng::CanvasScaler* canvasScaler = nullptr;
    std::vector<eng::Ref<BasePanel>> m_currentUI;
    int currentUILayer = 0;
    std::queue<std::function<void()>> BackEvts;
    float WidthScale = 1.0f;

    UIRoot() = default;
    UIRoot(const UIRoot&) = delete;
    UIRoot& operator=(const UIRoot&) = delete;

    // The persistent object with its children "UICamera", "Root", "Effect" and "Mask", its
    // camera canvas and its scaler, and the UIRoot on it (which becomes Inst).
    static UIRoot* Create();

    static std::string PanelPath(std::string_view typeName) { return "UI/" + std::string(typeName); }
    // Registers the JSON layout <resource root>/UI/<type name>.json as T's template, with a T
    // on its root.
    template <class T>
    static void RegisterPanel(eng::Resources& resources) {
        static_assert(std::is_base_of_v<BasePanel, T>, "RegisterPanel takes a panel type");
        static_assert(std::is_copy_constructible_v<T>, "panels are copied from their templates");
        const std::string path = PanelPath(T::kTypeName);
        eng::UITemplate::Register(resources, path, path + ".json", [](eng::GameObject& root) { root.AddComponent<T>(); });
    }

    // The open panel of exact type T, shown again; else a new one from its template. Null, logged
    // with the path, when there is no template or it has no T.
    template <class T>
    T* Add() {
        static_assert(std::is_base_of_v<BasePanel, T>, "Add takes a panel type");
        if (T* open = Get<T>()) {
            open->Show();
            return open;
        }
        const std::string path = PanelPath(T::kTypeName);
        eng::GameObject* prefab = LoadPanelTemplate(path);
        if (!prefab) return nullptr;
        if (!prefab->GetComponent<T>()) {
            ReportMissingPanel(path, T::kTypeName);
            return nullptr;
        }
        T* panel = eng::GameObject::Instantiate(prefab, Root)->template GetComponent<T>();
        Open(*panel);
        return panel;
    }

    // Add<T> for the panel type whose template is "UI/<typeName>", for code that cannot name the
    // class (screens built later). Null when no template is registered under that name (logged
    // once per name) or it has no panel on its root.
    BasePanel* Add(std::string_view typeName);

    // The first open panel whose run-time type is exactly T.
    template <class T>
    T* Get() const {
        const std::size_t i = IndexOf(typeid(T));
        return i < m_currentUI.size() ? static_cast<T*>(m_currentUI[i].get()) : nullptr;
    }

    // Closes the first open panel of exact type T: destroyed, or only hidden.
    template <class T>
    void Close(bool isDestroy) {
        const std::size_t i = IndexOf(typeid(T));
        if (i < m_currentUI.size()) CloseAt(i, isDestroy);
    }

    // The first open panel whose TypeName() is typeName.
    BasePanel* FindByTypeName(std::string_view typeName) const;
    // On the main screen alone: a MainPanel only, or two panels of which the second is the
    // TutorialPanel.
    bool ChackIsMainPanel();
    // Runs cb now on the main screen alone, else on a later return to it (one per return).
    void AddBackEvts(std::function<void()> cb);
    // Fades the mask's alpha to value over time seconds (Linear), then calls action.
    void SetMask(float value, float time, std::function<void()> action);
    void AdjustUIScale();

    // A world point as the main camera sees it, on Root's plane through UICamera; the screen
    // point itself when that fails.
    glm::vec3 GetUIPos(glm::vec3 worldPos) const;
    // A screen point in the local space of this object's rectangle.
    glm::vec2 ScreenToUIPos(glm::vec2 pos) const;
    // A screen point on Root's plane (z = 0); (x, y, 0) when that fails.
    glm::vec3 ScreenToUI(glm::vec2 pos) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::size_t IndexOf(const std::type_info& type) const;
    eng::GameObject* LoadPanelTemplate(const std::string& path) const;
    static void ReportMissingPanel(const std::string& path, std::string_view typeName);
    void Open(BasePanel& panel);
    void CloseAt(std::size_t index, bool isDestroy);
    int NextLayer();
    void RenumberOrdinaryPanels();
    void ForgetDestroyedPanels();
    eng::Routine IBackEvent();
    // Brings the canvas in front of UICamera before a conversion.
    void Place() const;

    eng::Canvas* canvas_ = nullptr;
    std::set<std::string, std::less<>> unknownPanels_;  // names already reported as unregistered
    int closeDepth_ = 0;  // closes running, counting those made from inside a close
};

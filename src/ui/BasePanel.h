#pragma once
#include "engine/Component.h"

#include <string_view>

// The base of every screen: a component at the top of a panel template, opened and closed by
// UIRoot. Each concrete panel declares
//     static constexpr std::string_view kTypeName{"ShopPanel"};
//     std::string_view TypeName() const override { return kTypeName; }
// UIRoot loads its template from "UI/" + kTypeName and tells screens apart by TypeName(), so the
// main-screen test works before the main screen's class exists.
class BasePanel : public eng::Component {
public:
    static constexpr std::string_view kTypeName{"BasePanel"};
    virtual std::string_view TypeName() const = 0;

    // The canvas sorting order; -1 until UIRoot or the panel itself assigns one.
    int currentSortLayer = -1;

    virtual int GetCurrentSortLayer() const { return currentSortLayer; }
    // Panels with sorting groups or canvases of their own re-set them here, so a renumbering by
    // UIRoot carries them along.
    virtual void SetCurrentSortLayer(int layer);
    // Keeps an open tutorial overlay in front of the new panel.
    virtual void Init();
    virtual void CloseBtnCB() {}
    // Saves the game: every panel close does.
    virtual void Close();
    virtual void Destroy();
    virtual void Hide();
    virtual void Show();

protected:
    void Start() override;
    // A panel that goes without Destroy (with the UI root, say) still closes, so nothing it
    // subscribed outlives it. Overrides call this.
    void OnDestroy() override;

private:
    bool closed_ = false;
};

#pragma once
#include "core/CoreFixture.h"
#include "core/EvtDispatcher.h"
#include "engine/GuiFixture.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"
#include "engine/Resources.h"
#include "model/DataContral.h"
#include "present/AudioControl.h"
#include "ui/CustomInputModule.h"
#include "ui/UIRoot.h"

#include <functional>
#include <string>

// A 1080 x 2340 screen (canvas scale 1), the game's event system and a fresh UIRoot, with the
// UI statics, the save hub and the event bus cleared around each test.
class UiTest : public CoreTest {
public:
    void SetUp() override {
        ResetStatics();
        settings.screenWidth = 1080;
        settings.screenHeight = 2340;
        CoreTest::SetUp();
        input = eng::GameObject::Create("EventSystem")->AddComponent<CustomInputModule>();
        ui = UIRoot::Create();
    }
    void TearDown() override {
        CoreTest::TearDown();
        ResetStatics();
    }
    static void ResetStatics() {
        UIRoot::Inst = nullptr;
        UIRoot::CanShowPanel = true;
        AudioControl::inst = nullptr;
        DataContral::Reset();
        EvtDispatcher::RemoveAllListener();
    }

    // Registers T's template "UI/<type name>" built in code: a root on the UI layer stretched
    // over its parent, filled by fill, with a T on it.
    template <class T>
    void RegisterPanel(std::function<void(eng::GameObject& root)> fill = {}) {
        engine->resources().RegisterTemplate(UIRoot::PanelPath(T::kTypeName), [fill](eng::GameObject& root) {
            root.set_layer(eng::Canvas::kUILayer);  // children made under it take it
            auto* rt = root.AddComponent<eng::RectTransform>();
            rt->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
            rt->set_sizeDelta(glm::vec2(0.0f));
            if (fill) fill(root);
            root.AddComponent<T>();
        });
    }
    // A child rectangle with an image (a raycast target), centred at pos in canvas units.
    static eng::Image* AddImage(eng::GameObject& parent, std::string name, glm::vec2 pos, glm::vec2 size,
                                eng::Color color = eng::Color(1.0f)) {
        return GuiTest::ImageBox(std::move(name), parent.transform(), pos, size, color);
    }
    static glm::vec2 Center(const eng::Component* c) { return GuiTest::Center(c); }

    CustomInputModule* input = nullptr;
    UIRoot* ui = nullptr;
};

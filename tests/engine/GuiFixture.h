/*
 * Sets up a screen, event system and root canvas for GUI tests, with helpers to build canvases,
 * boxes, images and click-counting buttons. The helpers build on one another, from a plain
 * rectangle to an image to a button. Center turns a widget into the screen pixel that the base
 * fixture's Tap, Down, MoveTo and Up expect.
 */
#pragma once
#include "EngineFixture.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"

#include <string>

// A 1080 x 2340 screen (canvas scale 1), an event system and a root canvas with a raycaster.
class GuiTest : public EngineTest {
public:
    void SetUp() override {
        // The screen size must be set before the base SetUp, which constructs the engine from
        // these settings.
        settings.screenWidth = 1080;
        settings.screenHeight = 2340;
        EngineTest::SetUp();
        eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
        canvas = MakeCanvas("Canvas", 0);
    }

    static eng::Canvas* MakeCanvas(std::string name, int order, eng::Transform* parent = nullptr) {
        auto* rt = eng::RectTransform::Create(std::move(name), parent);
        auto* c = rt->gameObject()->AddComponent<eng::Canvas>();
        // Only a root canvas gets a scaler; a nested one takes its size from its parent.
        if (!parent) {
            rt->gameObject()->AddComponent<eng::CanvasScaler>();
        } else {
            // A panel's canvas covers its parent and draws with its own order.
            rt->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
            // With anchors on the parent's corners, a size delta of zero means exactly the
            // parent's size.
            rt->set_sizeDelta(glm::vec2(0.0f));
            c->set_overrideSorting(true);
        }
        c->set_sortingOrder(order);
        rt->gameObject()->AddComponent<eng::GraphicRaycaster>();
        return c;
    }
    // The cast holds because MakeCanvas creates each canvas on an object whose transform is a
    // RectTransform.
    static eng::RectTransform* root(const eng::Canvas* c) { return static_cast<eng::RectTransform*>(c->transform()); }

    // A centred rectangle at pos (canvas units from the parent's centre).
    static eng::RectTransform* Box(std::string name, eng::Transform* parent, glm::vec2 pos, glm::vec2 size) {
        auto* rt = eng::RectTransform::Create(std::move(name), parent);
        rt->set_anchoredPosition(pos);
        rt->set_sizeDelta(size);
        return rt;
    }
    static eng::Image* ImageBox(std::string name, eng::Transform* parent, glm::vec2 pos, glm::vec2 size, eng::Color color = eng::Color(1)) {
        auto* image = Box(std::move(name), parent, pos, size)->gameObject()->AddComponent<eng::Image>();
        image->set_color(color);
        return image;
    }
    // A button that counts its clicks.
    static eng::Button* CountingButton(std::string name, eng::Transform* parent, glm::vec2 pos, glm::vec2 size, int& clicks) {
        auto* image = ImageBox(std::move(name), parent, pos, size);
        auto* button = image->gameObject()->AddComponent<eng::Button>();
        // The counter is held by reference, so it must outlive any click the button can still
        // receive.
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    // The component must sit on an object with a RectTransform, since the cast is not checked.
    static glm::vec2 Center(const eng::Component* c) {
        return eng::RectTransformUtility::ScreenCenter(*static_cast<const eng::RectTransform*>(c->transform()));
    }

    eng::Canvas* canvas = nullptr;
};

/*
 * Builds a showcase scene from meshes, materials, images and panels made in code. BuildDemoScene
 * places the camera, light and props first and the panel stack last, because the demo screen's
 * slider needs the slime's transform. After that the engine's callbacks drive it: Orbit moves the
 * comet, DemoHud fills its 2D layer and the panels answer clicks through listeners. The panels
 * open and close through UIRoot::Inst, so the UI root has to exist before a button is pressed.
 */
#include "app/DemoScene.h"

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/Quads2D.h"
#include "engine/RectTransform.h"
#include "engine/RenderSystem.h"
#include "engine/Resources.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/TextSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/TrailRenderer.h"
#include "engine/Transform.h"
#include "engine/UiShapes.h"
#include "engine/WidgetLookup.h"
#include "platform/IconPainter.h"
#include "sdk/SDKManager.h"
#include "ui/ADButton.h"
#include "ui/ADPanel.h"
#include "ui/CustomInputModule.h"
#include "ui/PopupPanel.h"
#include "ui/UIRoot.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <system_error>

namespace {

using eng::Color;

// Circles a point so the trail has something to follow.
class Orbit : public eng::Component {
public:
    float radius = 2.0f;
    float speed = 1.5f;
    void Update() override {
        // The angle comes from the clock and not from a running sum, so the path doesn't depend on
        // the frame rate. At 1.5 radians a second a lap takes 2 pi / 1.5, about 4.2 s.
        const float a = eng::Time::time() * speed;
        transform()->set_localPosition({std::cos(a) * radius, 1.2f, std::sin(a) * radius});
    }
};

// A title, a panel and a filling bar drawn as a 2D layer over the view.
class DemoHud : public eng::Component, public eng::Overlay {
public:
    int sortingOrder() const override { return 0; }
    // The renderer is handed a plain pointer to this component, so OnDisable has to take it out
    // again.
    void OnEnable() override { eng::Engine::Get().Service<eng::RenderSystem>().AddOverlay(this); }
    void OnDisable() override { eng::Engine::Get().Service<eng::RenderSystem>().RemoveOverlay(this); }

    void BuildLayer(eng::RenderSystem& render, plat::Layer2D& layer) override {
        const float w = static_cast<float>(eng::Engine::Get().screenWidth()), h = static_cast<float>(eng::Engine::Get().screenHeight());
        // Pixel coordinates with the origin at the bottom left: on a 1000 by 2000 screen the title
        // plate covers x 80 to 920 and y 1720 to 1920, and the bar lies near the bottom at y 100
        // to 150.
        layer.matrix = glm::ortho(0.0f, w, 0.0f, h);
        eng::Quads2D q(layer);
        q.Quad({w * 0.08f, h * 0.86f, w * 0.92f, h * 0.96f}, {0, 0, 1, 1}, Color(0.1f, 0.12f, 0.2f, 0.55f));
        // Swings between 0 and 1: half full at time 0, full when the sine is 1, empty when it is
        // -1.
        const float fill = 0.5f + 0.5f * std::sin(eng::Time::time());
        q.Quad({w * 0.1f, h * 0.05f, w * 0.9f, h * 0.075f}, {0, 0, 1, 1}, Color(0, 0, 0, 0.4f));
        q.Filled({w * 0.1f, h * 0.05f, w * 0.9f, h * 0.075f}, {0, 0, 1, 1}, Color(1, 0.75f, 0.06f, 1), eng::Quads2D::Fill::Horizontal, fill);

        auto& text = eng::Engine::Get().Service<eng::TextSystem>();
        // The title is laid out again only when the screen changes size.
        if (laidWidth_ != w) {
            // laidWidth_ starts at 0, so the first real width lays the title out. The text box
            // matches the plate, 0.92 - 0.08 = 0.84 of the width and 0.96 - 0.86 = 0.1 of the
            // height, which centres the text on it.
            laidWidth_ = w;
            plat::TextStyle style;
            style.size = w * 0.075f;
            style.boxWidth = w * 0.84f;
            style.boxHeight = h * 0.1f;
            style.alignH = plat::HorizontalAlign::Center;
            style.alignV = plat::VerticalAlign::Middle;
            text.Layout("史莱姆<color=#ffbe0f>大胃王</color> Slime Feast", style, title_);
        }
        if (auto* atlas = text.atlas())
            q.Glyphs(title_, {w * 0.08f, h * 0.96f}, text.AtlasTexture(render), {atlas->image().width(), atlas->image().height()});
    }

private:
    plat::TextLayoutResult title_;
    float laidWidth_ = 0.0f;
};

// The panel sprites the demo template names (white, so images tint them) and its coin.
void RegisterDemoSprites(eng::Resources& resources) {
    eng::RegisterUiShapes(resources);
    plat::Image coin(128, 128);
    plat::IconPainter(coin).Coin({64, 64}, 120);
    resources.Register("Icon/Coin", eng::Sprite::Make(eng::Texture::Make(std::move(coin))));
}

// A greeting over the screen; a tap beside its plate closes it.
class DemoPopup : public PopupPanel {
public:
    static constexpr std::string_view kTypeName{"DemoPopup"};
    std::string_view TypeName() const override { return kTypeName; }
    void CloseBtnCB() override { UIRoot::Inst->Close<DemoPopup>(true); }
};

// A rewarded video for coins: the ad button plays the network's video, the line below says how
// it went.
class DemoVideoPanel : public PopupPanel {
public:
    static constexpr std::string_view kTypeName{"DemoVideoPanel"};
    std::string_view TypeName() const override { return kTypeName; }

    // Widgets are found by their path in the template. If the video widget or its button is
    // missing, the set-up ends early and button_ stays empty, which Close allows for.
    void Init() override {
        PopupPanel::Init();
        const eng::Transform& t = *transform();
        result_ = eng::WidgetLookup::Find<eng::Text>(t, "Root/Result");
        eng::Transform* video = eng::WidgetLookup::Find(t, "Root/Video");
        if (!video) return;
        auto* ad = video->gameObject()->AddComponent<ADButton>();
        if (!ad->Btn) return;
        button_ = ad->Btn.get();
        // The listener keeps its own reference to the ad button and tests it at the click. The
        // video's answer may come after the panel has closed, so the inner callback carries a copy
        // of result_ and doesn't reach through this.
        click_ = button_->onClick.AddListener([this, ad = eng::Ref<ADButton>(ad)] {
            if (!ad) return;
            ad->ShowRewardAD("demo_coins", [result = result_](bool watched) {
                if (result) result->set_text(watched ? "奖励到账：金币 +100" : "视频没有看完，没有奖励");
            });
        });
    }
    // The click listener captured this, so it is removed before the base class closes the panel.
    void Close() override {
        if (button_) button_->onClick.RemoveListener(click_);
        PopupPanel::Close();
    }
    void CloseBtnCB() override { UIRoot::Inst->Close<DemoVideoPanel>(true); }

private:
    eng::Ref<eng::Text> result_;
    eng::Ref<eng::Button> button_;
    eng::Signal<>::Id click_ = 0;
};

// The demo's screen: its button opens the video offer, its slider sizes the slime.
class DemoScreen : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"DemoPanel"};
    std::string_view TypeName() const override { return kTypeName; }

    void Init() override {
        BasePanel::Init();
        const eng::Transform& t = *transform();
        start_ = eng::WidgetLookup::Find<eng::Button>(t, "Root/Middle/Start");
        if (start_) startClick_ = start_->onClick.AddListener([] { UIRoot::Inst->Add<DemoVideoPanel>(); });
        volume_ = eng::WidgetLookup::Find<eng::Slider>(t, "Root/Middle/Volume");
    }
    // Call it after Init, which finds the slider; before that volume_ is empty and nothing is
    // bound. The scale is 0.6 plus the slider's value, so 0.4 gives the slime its built size. The
    // transform is tested at each change because the slime may be gone by then.
    void Bind(eng::Transform* slime) {
        if (volume_) volume_->onValueChanged.AddListener([slime = eng::Ref<eng::Transform>(slime)](float v) {
            if (slime) slime->set_localScale(glm::vec3(0.6f + v));
        });
    }
    void Close() override {
        if (start_) start_->onClick.RemoveListener(startClick_);
        BasePanel::Close();
    }

private:
    eng::Ref<eng::Button> start_;
    eng::Signal<>::Id startClick_ = 0;
    eng::Ref<eng::Slider> volume_;
};

// The panel stack over the view: the demo screen, and the greeting popup over it.
void BuildDemoUi(eng::Transform* slime) {
    auto& resources = eng::Resources::Get();
    // Sprites and panel types are registered before the UI root adds a panel that needs them.
    // DemoVideoPanel is included because the screen's start button adds it later.
    RegisterDemoSprites(resources);
    UIRoot::RegisterPanel<DemoScreen>(resources);
    UIRoot::RegisterPanel<DemoPopup>(resources);
    UIRoot::RegisterPanel<DemoVideoPanel>(resources);
    UIRoot::RegisterPanel<ADPanel>(resources);

    eng::GameObject::Create("EventSystem")->AddComponent<CustomInputModule>();
    UIRoot* ui = UIRoot::Create();
    if (DemoScreen* screen = ui->Add<DemoScreen>()) screen->Bind(slime);
    ui->Add<DemoPopup>();
}

eng::GameObject* Prop(const char* name, std::shared_ptr<eng::Mesh> mesh, std::shared_ptr<eng::Material> mat, glm::vec3 at) {
    auto* go = eng::GameObject::Create(name);
    auto* r = go->AddComponent<eng::MeshRenderer>();
    r->set_mesh(std::move(mesh));
    r->set_sharedMaterial(std::move(mat));
    go->transform()->set_position(at);
    return go;
}

}  // namespace

void BuildDemoScene() {
    auto* camGo = eng::GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->skyMaterial = eng::Material::Make("Sky", eng::Material::Kind::Unlit, Color(0.98f, 0.86f, 0.72f, 1));
    cam->skyMaterial->SetColor("_TopColor", Color(0.42f, 0.66f, 0.95f, 1));
    // From height 9 a pitch of 40 degrees meets the ground 9 / tan 40, about 10.7 units ahead, at
    // z -0.3: close to the origin, where the props stand.
    camGo->transform()->set_position({0, 9, -11});
    camGo->transform()->set_eulerAngles({40, 0, 0});

    auto* sun = eng::GameObject::Create("Sun");
    sun->AddComponent<eng::Light>();
    sun->transform()->set_eulerAngles({50, -30, 0});

    auto lit = [](Color c) {
        auto m = eng::Material::Make("Lit", eng::Material::Kind::Lit, c);
        m->set_flat(true);
        return m;
    };
    Prop("Ground", eng::MeshBuilder().Plane({14, 14}).Build("Ground"), lit(Color(0.55f, 0.8f, 0.45f, 1)), {0, 0, 0});
    Prop("Box", eng::MeshBuilder().Box().Build("Box"), lit(Color(0.95f, 0.55f, 0.25f, 1)), {-2, 0.5f, 0});

    auto slime = eng::MeshBuilder().Sphere(0.6f, Color(0.35f, 0.85f, 0.55f, 1), glm::mat4(1), 12, 8).Build("Slime");
    auto outline = eng::Material::Make("Outline", eng::Material::Kind::Outline, Color(1));
    outline->SetFloat("_Outline", 0.06f);
    outline->SetColor("_OutlineColor", Color(1, 0.95f, 0.3f, 1));
    outline->set_flat(true);
    eng::GameObject* slimeProp = Prop("Slime", slime, outline, {1.5f, 0.6f, 0.5f});

    // Top and legs go into one mesh, each with its own colour. The legs are 0.8 tall and centred
    // at 0.4, so they stand on the ground and end at 0.8, inside the top, which spans 0.725 to
    // 0.875.
    eng::MeshBuilder table;
    table.Box({2.0f, 0.15f, 1.2f}, Color(0.7f, 0.45f, 0.25f, 1), glm::translate(glm::mat4(1), glm::vec3(0, 0.8f, 0)));
    for (float x : {-0.85f, 0.85f})
        for (float z : {-0.5f, 0.5f})
            table.Cylinder(0.07f, 0.8f, Color(0.5f, 0.3f, 0.15f, 1), glm::translate(glm::mat4(1), glm::vec3(x, 0.4f, z)), 8);
    Prop("Table", table.Build("Table"), lit(Color(1)), {0, 0, 3});

    auto glass = eng::Material::Make("Glass", eng::Material::Kind::Transparent, Color(0.6f, 0.8f, 1.0f, 0.45f));
    Prop("Glass", eng::MeshBuilder().Cylinder(0.4f, 1.2f).Build("Glass"), glass, {-1.2f, 0.6f, -1.5f});

    plat::Image star(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Pixels run from 0 to 63, so 31.5 is the exact centre. A distance under 22 gives the
            // yellow face and 22 to 28 the darker rim; from 28 on the pixel is not set, which
            // leaves a round shape.
            const float d = std::hypot(x - 31.5f, y - 31.5f);
            if (d < 28) star.Set(x, y, d < 22 ? plat::Rgba8{255, 205, 40, 255} : plat::Rgba8{200, 120, 20, 255});
        }
    auto* sprite = eng::GameObject::Create("Coin");
    auto* sr = sprite->AddComponent<eng::SpriteRenderer>();
    sr->sprite = eng::Sprite::Make(eng::Texture::Make(std::move(star)), 64);
    sprite->transform()->set_position({2.8f, 2.2f, -1.0f});
    // The same pitch as the camera, so the flat sprite faces it squarely.
    sprite->transform()->set_eulerAngles({40, 0, 0});

    auto* spark = eng::GameObject::Create("Sparks");
    auto* ps = spark->AddComponent<eng::ParticleSystem>();
    ps->loop = true;
    ps->rateOverTime = 40;
    ps->shape = eng::ParticleSystem::Shape::Cone;
    ps->startColor = Color(1, 0.6f, 0.9f, 1);
    ps->gravityModifier = 0.3f;
    spark->transform()->set_position({-2, 1.1f, 0});

    auto* comet = eng::GameObject::Create("Comet");
    comet->AddComponent<Orbit>();
    auto* trail = comet->AddComponent<eng::TrailRenderer>();
    trail->set_sharedMaterial(eng::Material::Make("Trail", eng::Material::Kind::Sprite, Color(0.5f, 0.9f, 1.0f, 1)));
    trail->startWidth = 0.35f;
    auto* head = eng::GameObject::Create("Head");
    // With false the head keeps its local position, zero, and so rides exactly at the point the
    // trail starts from.
    head->transform()->SetParent(comet->transform(), false);
    auto* hr = head->AddComponent<eng::MeshRenderer>();
    hr->set_mesh(eng::MeshBuilder().Sphere(0.2f).Build("Head"));
    hr->set_sharedMaterial(eng::Material::Make("Head", eng::Material::Kind::Unlit, Color(0.8f, 1, 1, 1)));

    eng::GameObject::Create("Hud")->AddComponent<DemoHud>();
    BuildDemoUi(slimeProp->transform());
}

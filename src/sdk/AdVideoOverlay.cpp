/*
 * Builds the picture of a rewarded video from UI nodes and keeps it in step with the ad network.
 * Awake assembles the canvas once and leaves the video node inactive; Update then polls the
 * network for a playing video, switches that node to match and refreshes the countdown and the
 * bar. Taps go to the network as Click or Skip, so the overlay never closes itself: it disappears
 * once the network no longer reports a video.
 */
#include "sdk/AdVideoOverlay.h"

#include "engine/AdSystem.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"

#include <cmath>
#include <string>

namespace {

// With both anchors on one point, size is the node's own size. With anchors from 0 to 1 it is a
// difference from the parent's size, so zero fills the parent.
eng::RectTransform* Node(const char* name, eng::Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                         glm::vec2 pos, glm::vec2 size) {
    auto* rt = eng::RectTransform::Create(name, parent);
    rt->gameObject()->set_layer(eng::Canvas::kUILayer);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->set_anchoredPosition(pos);
    rt->set_sizeDelta(size);
    return rt;
}

eng::Text* Label(const char* name, eng::Transform* parent, glm::vec2 anchor, glm::vec2 pos, glm::vec2 size,
                 std::string text, int fontSize) {
    auto* label = Node(name, parent, anchor, anchor, pos, size)->gameObject()->AddComponent<eng::Text>();
    label->set_text(std::move(text));
    label->set_fontSize(fontSize);
    label->set_alignment(eng::TextAnchor::MiddleCenter);
    label->set_color(eng::Color(1.0f));
    // The text takes no taps, so a tap on the skip label reaches the button it lies on.
    label->raycastTarget = false;
    return label;
}

}  // namespace

AdVideoOverlay* AdVideoOverlay::Create() {
    // inst_ is set in Awake rather than here, so the component registers itself however it was
    // added.
    if (inst_) return inst_;
    auto* root = eng::RectTransform::Create("AdVideoOverlay");
    eng::GameObject::DontDestroyOnLoad(root->gameObject());
    return root->gameObject()->AddComponent<AdVideoOverlay>();
}

void AdVideoOverlay::Awake() {
    inst_ = this;
    eng::GameObject* go = gameObject();
    go->set_layer(eng::Canvas::kUILayer);
    go->AddComponent<eng::Canvas>()->set_sortingOrder(kSortingOrder);
    go->AddComponent<eng::CanvasScaler>();
    go->AddComponent<eng::GraphicRaycaster>();

    // The video: full screen, dark, and a target for every tap so nothing below gets one.
    auto* video = Node("Video", transform(), glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(0.0f));
    video_ = video->gameObject();
    auto* picture = video_->AddComponent<eng::Image>();
    picture->set_color(eng::Color(0.05f, 0.06f, 0.09f, 1.0f));
    auto* tapVideo = video_->AddComponent<eng::Button>();
    tapVideo->transition = eng::Selectable::Transition::None;
    tapVideo->onClick.AddListener([] { eng::AdSystem::Get().network().Click(); });

    Label("Title", video, glm::vec2(0.5f), glm::vec2(0.0f, 200.0f), glm::vec2(900.0f, 160.0f), "奖励视频", 96);
    countdown_ = Label("Countdown", video, glm::vec2(0.5f), glm::vec2(0.0f, 20.0f), glm::vec2(600.0f, 120.0f), "", 72);

    auto* bar = Node("Bar", video, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f, -120.0f), glm::vec2(800.0f, 24.0f));
    auto* track = bar->gameObject()->AddComponent<eng::Image>();
    track->set_color(eng::Color(1.0f, 1.0f, 1.0f, 0.2f));
    track->raycastTarget = false;
    // The fill covers the whole bar and is revealed through fillAmount, so its size never changes.
    progress_ = Node("Fill", bar, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f), glm::vec2(0.0f))
                    ->gameObject()->AddComponent<eng::Image>();
    progress_->set_color(eng::Color(1.0f, 0.75f, 0.06f, 1.0f));
    progress_->set_type(eng::Image::Type::Filled);
    progress_->set_fillAmount(0.0f);
    progress_->raycastTarget = false;

    // Top right, clear of the status bar.
    auto* skip = Node("Skip", video, glm::vec2(1.0f), glm::vec2(1.0f), glm::vec2(-170.0f, -200.0f), glm::vec2(240.0f, 110.0f));
    skip_ = skip->gameObject();
    skip_->AddComponent<eng::Image>()->set_color(eng::Color(1.0f, 1.0f, 1.0f, 0.25f));
    skip_->AddComponent<eng::Button>()->onClick.AddListener([] { eng::AdSystem::Get().network().Skip(); });
    Label("Text", skip, glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(240.0f, 110.0f), "跳过", 56);

    // Only the child is switched off. This component sits on the root, which stays active so that
    // Update can bring the video back.
    video_->SetActive(false);
}

void AdVideoOverlay::OnDestroy() {
    // Only the registered instance clears the pointer; destroying an older one leaves the current
    // one in place.
    if (inst_ == this) inst_ = nullptr;
}

bool AdVideoOverlay::showing() const { return video_ && video_->activeSelf(); }

void AdVideoOverlay::Update() {
    const std::optional<eng::AdNetwork::VideoView> playing = eng::AdSystem::Get().network().playing();
    if (video_->activeSelf() != playing.has_value()) video_->SetActive(playing.has_value());
    if (!playing) {
        // A real count is at least 0, so -1 forces the text to be set for the next video, even
        // when it starts on the number last shown.
        shownSeconds_ = -1;
        return;
    }
    // The clamp keeps an elapsed time past the length from giving a negative count. With length 5
    // and elapsed 0.2, 4.8 is left and 5 is shown; 0 appears only when the full length has passed.
    const double left = std::max(0.0, playing->length - playing->elapsed);
    const int seconds = static_cast<int>(std::ceil(left));
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        countdown_->set_text(std::to_string(seconds) + " 秒");
    }
    progress_->set_fillAmount(static_cast<float>(playing->elapsed / playing->length));
}

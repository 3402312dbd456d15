/*
 * Sends coin icons from a reward point to a currency counter and credits each reward at most once.
 * Fly records the flight in flights_ and starts IFly, which creates the icons one by one through
 * CreateCoinAnim and finally calls Credit. The icons travel on their own tweens, listed in icons_,
 * while the credit follows the clock. Credit removes the record before paying, so IFly and
 * LandEverything may both reach a flight and only the first one pays. Bind has to come before Fly
 * for icons to appear.
 */
#include "ui/CurrencyFlight.h"

#include "core/GameExtension.h"
#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "model/DataContral.h"
#include "model/WorldModel.h"
#include "present/AudioControl.h"
#include "present/Pool_OBJ.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

const glm::vec3 kFlightIconParked(0.0f, 3000.0f, 0.0f);

}  // namespace

void CurrencyFlight::Bind(eng::Component& owner, std::string name, CounterFor counter, eng::Transform* bar) {
    owner_ = &owner;
    name_ = std::move(name);
    counter_ = std::move(counter);
    bar_ = bar;
    barCanvas_ = bar ? bar->gameObject()->GetComponent<eng::Canvas>() : nullptr;
    // Only SetBarOrder needs the canvas, so flights and counters still work after this error if
    // the bar itself exists.
    if (!barCanvas_) eng::Log::Error("{}: the currency bar has no canvas of its own", name_);
}

void CurrencyFlight::RefreshCounter(CurrencyType type) const {
    if (!bar_) return;
    // Node names count from one and the enum values from zero: value 0 is shown by Currency1/Num.
    eng::Transform* node = bar_->Find("Currency" + std::to_string(static_cast<int>(type) + 1) + "/Num");
    auto* text = node ? node->gameObject()->GetComponent<eng::Text>() : nullptr;
    const WorldModel* world = DataContral::CurrentWorld();
    if (text && world) text->set_text(GameExtension::ToNumString(world->GetCurrency(type), 0));
}

void CurrencyFlight::SetBarOrder(int order) const {
    if (!barCanvas_) return;
    barCanvas_->set_overrideSorting(true);
    barCanvas_->set_sortingOrder(order);
}

void CurrencyFlight::Fly(CurrencyType type, glm::vec3 startPos, float num, int objNum) {
    // A negative count would shorten the wait in IFly. With zero icons the amount is still
    // credited after kLandPause.
    objNum = std::max(objNum, 0);
    // The record is made before the visibility check because Credit finds the flight by its id.
    // From here on Pending includes it.
    const int id = ++nextFlight_;
    flights_.push_back({id, type, num});
    if (!owner_ || !owner_->gameObject()->activeInHierarchy()) {
        // A hidden screen shows no flight: the reward arrives at once.
        Credit(id);
        return;
    }
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX(kCoinsSound);
    owner_->StartRoutine(IFly(id, type, startPos, objNum));
}

eng::Routine CurrencyFlight::IFly(int flightId, CurrencyType type, glm::vec3 startPos, int objNum) {
    // Every step is timed from the call, so frame rounding does not pile up over the icons.
    const double start = eng::Engine::Get().time().time;
    auto at = [start](double seconds) {
        return eng::Until([due = start + seconds] { return eng::Engine::Get().time().time >= due - 1e-6; });
    };
    for (int i = 1; i <= objNum; ++i) {
        // The first icon leaves one interval after the call, not at once. The counter is asked
        // again for each icon; a null answer skips that icon but not the credit.
        co_await at(i * kIconInterval);
        CreateCoinAnim(type, startPos, counter_ ? counter_(type) : nullptr);
    }
    // For 10 icons the last is created at 0.2 seconds and the credit comes at 2 x 10 x 0.02 + 0.5
    // = 0.9 seconds. It does not wait for the tweens.
    co_await at(2.0 * objNum * kIconInterval + kLandPause);
    Credit(flightId);
}

void CurrencyFlight::Credit(int flightId) {
    auto it = std::find_if(flights_.begin(), flights_.end(), [flightId](const Flight& f) { return f.id == flightId; });
    if (it == flights_.end()) return;
    // Copied because the erase invalidates the iterator. Erasing before SetCurrency means that
    // anything reading Pending during that call no longer counts this amount.
    const Flight flight = *it;
    flights_.erase(it);
    WorldModel* world = DataContral::CurrentWorld();
    // The record is already gone at this point, so the loop in LandEverything ends even when there
    // is no world.
    if (!world) {
        eng::Log::Error("{}: no world to credit {} of currency {}", name_, flight.amount, static_cast<int>(flight.type));
        return;
    }
    world->SetCurrency(flight.type, flight.amount);
}

float CurrencyFlight::Pending(CurrencyType type) const {
    float sum = 0.0f;
    for (const Flight& f : flights_) {
        if (f.type == type) sum += f.amount;
    }
    return sum;
}

// Credit takes the front flight off the list on each pass. A routine that wakes up later finds its
// id missing and credits nothing.
void CurrencyFlight::LandEverything() {
    while (!flights_.empty()) Credit(flights_.front().id);
    // Moved out first: returning an icon takes it off the list.
    std::vector<eng::Ref<eng::Transform>> icons = std::move(icons_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    icons_.clear();
    for (eng::Ref<eng::Transform>& icon : icons) {
        if (icon) ReturnIcon(icon.get());
    }
}

void CurrencyFlight::LandAndSave() {
    // The app may not come back: what is in the air is credited and kept.
    if (flights_.empty()) return;
    // The credit has to precede the save, or the saved data would lack the amounts in flight.
    LandEverything();
    DataContral::SaveData();
}

void CurrencyFlight::ReturnIcon(eng::Transform* icon) {
    // The tweens stop first, so none of them moves the icon once the pool has it back.
    eng::Tweens::Kill(icon);
    icons_.erase(std::remove(icons_.begin(), icons_.end(), eng::Ref<eng::Transform>(icon)), icons_.end());
    // Icons going with the bar (the screen destroyed outright, the app quitting) stay with it.
    if (icon->gameObject()->IsDestroyPending()) return;
    icon->set_localPosition(kFlightIconParked);
    Pool_OBJ::RemoveResources(icon);
}

void CurrencyFlight::CreateCoinAnim(CurrencyType type, const glm::vec3& pos, eng::Transform* target) {
    if (!bar_ || !target) return;
    eng::Transform* icon = Pool_OBJ::GetResources("CurrencyIcon", bar_.get());
    if (!icon) return;  // no pool, or it is going with the scene
    // Drops references to icons destroyed in the meantime, so dead entries do not pile up in the
    // list.
    icons_.erase(std::remove_if(icons_.begin(), icons_.end(), [](const eng::Ref<eng::Transform>& t) { return !t; }), icons_.end());
    icons_.emplace_back(icon);
    const std::vector<std::string>& sprites = DataContral::Config.CurrencyIcons;
    const auto index = static_cast<std::size_t>(type);
    // A type beyond the configured list, or a sprite that fails to load, leaves the icon with the
    // image it already had.
    if (auto* image = icon->gameObject()->GetComponent<eng::Image>(); image && index < sprites.size()) {
        if (auto sprite = eng::Resources::Load<eng::Sprite>(sprites[index])) {
            image->set_sprite(std::move(sprite));
            image->set_color(eng::Color(1.0f));
        }
    }
    eng::Random& random = eng::Engine::Get().random();
    // A pooled icon may come back from LandIcon at scale 0.4. The random tilt set next is turned
    // back to zero on the second leg.
    icon->set_localScale(glm::vec3(1.0f));
    icon->set_localEulerAngles(glm::vec3(0.0f, 0.0f, random.Range(-90.0f, 90.0f)));
    icon->set_position(pos);
    // The scatter is added to the local position, so the world position must be set before this.
    const glm::vec2 spread = random.InsideUnitCircle() * kScatterRadius;
    const glm::vec3 scatter = icon->localPosition() + glm::vec3(spread, 0.0f);
    // The owner holds this flight: while it lives, so does the flight.
    eng::DOLocalMove(icon, scatter, kFlySeconds)
        .SetEase(eng::Ease::OutQuad)
        .OnComplete([self = this, owner = owner_, icon = eng::Ref<eng::Transform>(icon),
                     target = eng::Ref<eng::Transform>(target)] {
            if (owner && icon && target) self->LandIcon(icon.get(), target.get());
        });
}

// The second leg: three tweens of equal length bring the icon in upright and shrunk to 0.4. The
// target's position is read once, so a counter that moves later is not followed.
void CurrencyFlight::LandIcon(eng::Transform* icon, eng::Transform* target) {
    eng::DOLocalRotate(icon, glm::vec3(0.0f), kFlySeconds).SetEase(eng::Ease::InQuart);
    eng::DOScale(icon, 0.4f, kFlySeconds).SetEase(eng::Ease::InQuart);
    eng::DOMove(icon, target->position(), kFlySeconds)
        .SetEase(eng::Ease::InQuart)
        .OnComplete([self = this, owner = owner_, icon = eng::Ref<eng::Transform>(icon),
                     target = eng::Ref<eng::Transform>(target)] {
            if (owner && icon) self->ReturnIcon(icon.get());
            if (!target) return;
            // Icons arrive about 0.02 seconds apart while a punch lasts 0.3. Completing the
            // running punch first keeps them from stacking up, and the final callback sets the
            // scale to exactly one.
            eng::Tweens::Complete(target.get());
            eng::DOPunchScale(target.get(), glm::vec3(0.2f), 0.3f, 1, 1.0f).OnComplete([target] {
                if (target) target->set_localScale(glm::vec3(1.0f));
            });
        });
}

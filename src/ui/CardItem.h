#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

#include <string_view>

namespace eng {
class Image;
class Text;
class Transform;
}  // namespace eng
class EquipItemModel;

// One card of the draw screen's set: the piece's icon floating over the card, its card count,
// and the piece's progress (rank, cards within the rank, a full mark) or "new" for a piece not
// owned yet. An opened card is greyed and checked.
class CardItem : public eng::Component {
public:
    static constexpr std::string_view kRewardSound{"抽卡获得物品跟特效一起播"};
    static constexpr float kCardInterval = 0.05f;  // between two cards counted onto the piece
    static constexpr float kFloatSeconds = 1.5f;

    EquipItemModel* Model = nullptr;
    int Num = 0;  // the card count

    eng::Ref<eng::Image> ProgressImg;       // "Progress"
    eng::Ref<eng::Image> IconImg;           // "Icon"
    eng::Ref<eng::Image> CardImg;           // "Card"
    eng::Ref<eng::Text> CardNumTmp;         // "CardNum"
    eng::Ref<eng::Transform> NewTra;        // "New"
    eng::Ref<eng::Transform> CheckTra;      // "Check"
    eng::Ref<eng::Image> ProgressValueImg;  // "Progress/ProgressValue"
    eng::Ref<eng::Transform> ProgressFullTra;  // "Progress/ProgressFull"
    eng::Ref<eng::Transform> LevelMarkTra;  // "Progress/LevelMark"
    eng::Ref<eng::Text> LvTmp;              // "Progress/Lv"
    eng::Ref<eng::Text> ScaleTmp;           // "Progress/Scale"
    float IconY = 0.0f;                     // the icon's resting height
    eng::Tween IconMove;                    // the icon's floating

    // Shows the piece (null: hides the slot) with num cards and starts the icon floating.
    void RefreshData(EquipItemModel* model, int num);
    void RefreshUI(int num);
    // The reward animation of an opened card: its count runs down one card every kCardInterval.
    // The cards themselves were added when the card was opened.
    void GetReward();
    // Opened: the floating stops, the icon greys, the check shows.
    void Hide(bool isInit);
    // The seconds GetReward runs for num cards.
    static float RewardSeconds(int num) { return kCardInterval * static_cast<float>(num); }

protected:
    void Awake() override;

private:
    void FindParts();
    eng::Routine IGetReward(int num);

    bool found_ = false;
};

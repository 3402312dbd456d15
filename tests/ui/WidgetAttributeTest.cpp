/*
 * Checks the two widgets that show an attribute as a name and a value. AttributeUI reads the
 * world's total from EvolveModel when it is activated and again when OnAttributeRefresh names its
 * own type, while BaseAttributeItem shows the value handed to RefreshValue. The fixture loads a
 * world and writes totals straight into the model, so a test decides for itself when the refresh
 * event is sent.
 */
#include "WidgetFixture.h"

#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "model/EvolveModel.h"
#include "ui/AttributeUI.h"
#include "ui/BaseAttributeItem.h"

#include <string>

namespace {

// The name is the root's own text and the value is the text of the child called "Value".
constexpr const char* kLine = R"({"text": {}, "children": [{"name": "Value", "text": {}}]})";

class WidgetAttributeTest : public WidgetTest {
public:
    void SetUp() override {
        WidgetTest::SetUp();
        evolve = LoadWorld().EvolveSystem.get();
    }
    // The type goes in as a constructor argument, so the widget knows its attribute before it
    // first wakes.
    template <class T>
    T* Line(AttributeType type, const char* json = kLine) {
        return Spawn("Line", json, [type](eng::GameObject& root) { root.AddComponent<T>(type); })->template GetComponent<T>();
    }
    // Writes the table directly and sends no event, so a line on screen keeps its old text until a
    // test triggers the refresh or reactivates it.
    void SetTotal(AttributeType type, float value) { evolve->AttributeValues[type] = value; }
    static std::string ValueOf(const eng::Ref<eng::Text>& t) { return t->text(); }

    EvolveModel* evolve = nullptr;
};

struct ValueCase {
    AttributeType type;
    float value;
    std::string shown;
};
// Scale types are shown as whole percentages, so 0.25 becomes 25%; the others go through the
// number format, which keeps up to two decimals and shortens 12500 to 12.5K.
const ValueCase kValueCases[] = {
    {AttributeType::AddEXPScale, 0.25f, "25%"},
    {AttributeType::AddEXPScale, 0.125f, "12%"},  // halves go to the even neighbour
    {AttributeType::AddMoveSpeedScale, 1.5f, "150%"},
    {AttributeType::GameTime, 3.0f, GameExtension::ToNumString(3.0f, 2)},
    {AttributeType::MoveSpeed, 1.234f, "1.23"},
    {AttributeType::GameTime, 12500.0f, "12.5K"},
};

// Each case checks three steps: the new total alone changes nothing, a refresh for another
// attribute changes nothing, and its own refresh shows it. AddCollectScale serves as the other
// attribute because no case uses it.
TEST_F(WidgetAttributeTest, ShowsTheNameAndTheTotalAndFollowsItsOwnRefresh) {
    for (const ValueCase& c : kValueCases) {
        SCOPED_TRACE(c.shown);
        AttributeUI* ui = Line<AttributeUI>(c.type);
        ASSERT_TRUE(ui->Name && ui->Value);
        EXPECT_EQ(ui->Name->text(), evolve->GetAttributeData(c.type)->Name);
        SetTotal(c.type, c.value);
        EXPECT_NE(ValueOf(ui->Value), c.shown) << "not before the refresh";
        EvtDispatcher::Trigger(Events::OnAttributeRefresh, AttributeType::AddCollectScale);
        EXPECT_NE(ValueOf(ui->Value), c.shown) << "another attribute's refresh is not its own";
        EvtDispatcher::Trigger(Events::OnAttributeRefresh, c.type);
        EXPECT_EQ(ValueOf(ui->Value), c.shown);
        eng::GameObject::Destroy(ui->gameObject());
    }
}

TEST_F(WidgetAttributeTest, EachActivationShowsTheTotalAndDestructionStopsListening) {
    SetTotal(AttributeType::AddEXPScale, 0.1f);
    AttributeUI* ui = Line<AttributeUI>(AttributeType::AddEXPScale);
    EXPECT_EQ(ValueOf(ui->Value), "10%");
    ui->gameObject()->SetActive(false);
    // Changed while the line is inactive and without an event, so the 30% below can come only from
    // the activation.
    SetTotal(AttributeType::AddEXPScale, 0.3f);
    ui->gameObject()->SetActive(true);
    EXPECT_EQ(ValueOf(ui->Value), "30%");

    // The line stays, the widget goes: a refresh must not reach it any more.
    eng::Ref<eng::Text> value = ui->Value;
    // Destroys the component and not its object, so the text survives and can show whether a stale
    // listener still writes to it.
    eng::GameObject::Destroy(ui);
    Frames(1);
    SetTotal(AttributeType::AddEXPScale, 0.5f);
    EvtDispatcher::Trigger(Events::OnAttributeRefresh, AttributeType::AddEXPScale);
    EXPECT_EQ(ValueOf(value), "30%");
}

// The icon must be registered under the attribute's name before the line is spawned, since the
// item looks it up by that path.
TEST_F(WidgetAttributeTest, AnItemLineShowsTheValueItIsHandedWithAPlusAndItsIcon) {
    auto icon = eng::Sprite::Make(eng::Texture::Make(plat::Image(4, 4, {255, 255, 255, 255})));
    engine->resources().Register("Icon/Attribute/AddEXPScale", icon);
    auto* item = Line<BaseAttributeItem>(AttributeType::AddEXPScale,
                                         R"({"text": {}, "children": [{"name": "Value", "text": {}}, {"name": "Icon", "image": {}}]})");
    EXPECT_EQ(item->Name->text(), "经验加成");
    ASSERT_TRUE(item->IconImg);
    EXPECT_EQ(item->IconImg->sprite(), icon);
    // A total far from the handed 0.25, so a widget that read the world would show 90% and fail.
    SetTotal(AttributeType::AddEXPScale, 0.9f);
    item->RefreshValue(0.25f);
    EXPECT_EQ(ValueOf(item->Value), "+25%") << "the value handed, not the world's total";

    auto* plain = Line<BaseAttributeItem>(AttributeType::GameTime);
    EXPECT_FALSE(plain->IconImg);
    plain->RefreshValue(3.0f);
    EXPECT_EQ(ValueOf(plain->Value), std::string("+").append(GameExtension::ToNumString(3.0f, 2)));
    EXPECT_FALSE(LogContains("Icon")) << "an item without an icon is fine";
}

TEST_F(WidgetAttributeTest, AnItemHandedItsValueWhileHiddenShowsItWhenShown) {
    // A bonus list hides its lines, hands each its value, then shows the ones that apply.
    auto* item = Line<BaseAttributeItem>(AttributeType::AddEXPScale,
                                         R"({"active": false, "text": {}, "children": [{"name": "Value", "text": {}}]})");
    // The object has never been active, so the value arrives before the widget has woken and must
    // be kept until it does.
    item->RefreshValue(0.25f);
    item->gameObject()->SetActive(true);
    ASSERT_TRUE(item->Name && item->Value);
    EXPECT_EQ(item->Name->text(), "经验加成");
    EXPECT_EQ(ValueOf(item->Value), "+25%");
}

TEST_F(WidgetAttributeTest, WithoutAWorldTheLineIsEmptyAndSaysWhy) {
    // Drops the world that SetUp loaded, before the line is made. The evolve pointer must not be
    // used after this.
    DataContral::Reset();
    AttributeUI* ui = Line<AttributeUI>(AttributeType::GameTime);
    EXPECT_EQ(ui->Name->text(), "");
    EXPECT_EQ(ValueOf(ui->Value), "");
    EXPECT_TRUE(LogContains("no attribute data for 102 (no world loaded)"));
}

}  // namespace

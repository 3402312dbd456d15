/*
 * Builds UI trees from JSON templates and checks the widgets, references, error messages and log
 * lines that result. Shipped templates are read from the resource folder, registered, and copied
 * under the canvas, while small templates written in the tests are built straight into a scratch
 * object or registered as bytes. Sprites have to be registered before a template that names them
 * is loaded, or the log reports them as missing. Lookups by path then fetch widgets from the
 * finished copy.
 */
#include "GuiFixture.h"

#include "engine/Resources.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/UITemplate.h"
#include "engine/WidgetLookup.h"

#include <filesystem>

namespace {

using eng::UITemplate;

class GuiTemplateTest : public GuiTest {
public:
    // Builds json as template "UI/T" and returns the error, empty when it built.
    std::string BuildError(const std::string& json) {
        // The scratch root stands in the storage scene, away from the canvas. Its name is the last
        // part of the template's path, and node paths in errors begin with it.
        eng::GameObject* scratch = eng::GameObject::CreateRoot("T", engine->storageScene());
        std::string error;
        const bool built = UITemplate::Build(json, "UI/T.json", *scratch, &error);
        // Checked on each call: a build that fails must say why, and one that succeeds must leave
        // the error empty.
        EXPECT_EQ(built, error.empty());
        return error;
    }
    // The shipped templates with stand-ins for the sprites the game paints.
    int RegisterShipped() {
        for (const char* path : {"UI/RoundRect", "UI/Circle", "Icon/Coin"})
            engine->resources().Register(path, eng::Sprite::Make(eng::Texture::Make(plat::Image(4, 4, {255, 255, 255, 255}))));
        engine->resources().SetRoot(SLIME_RESOURCE_DIR);
        // Returns how many templates the folder gave, so a caller can tell an empty folder from a
        // working one.
        return UITemplate::RegisterFolder(engine->resources());
    }
    eng::GameObject* LoadShipped(const std::string& name) {
        RegisterShipped();
        return engine->resources().Instantiate("UI/" + name, root(canvas));
    }
};

TEST_F(GuiTemplateTest, TheDemoPanelLoadsItsWidgetsByPathAndItsButtonAnswersATap) {
    eng::GameObject* panel = LoadShipped("DemoPanel");
    ASSERT_NE(panel, nullptr);
    const eng::Transform& t = *panel->transform();
    auto* start = eng::WidgetLookup::Find<eng::Button>(t, "Root/Middle/Start");
    auto* title = eng::WidgetLookup::Find<eng::Text>(t, "Root/Title");
    auto* volume = eng::WidgetLookup::Find<eng::Slider>(t, "Root/Middle/Volume");
    // All three are checked before use, because a failed lookup gives null.
    ASSERT_TRUE(start && title && volume);
    EXPECT_NE(title->text().find("史莱姆"), std::string::npos);
    EXPECT_FLOAT_EQ(volume->value(), 0.6f);
    // The copy's references point into the copy, not the template.
    ASSERT_TRUE(volume->fillRect);
    EXPECT_TRUE(volume->fillRect->IsChildOf(&t));
    // The slider drives the fill through its right anchor, so a value of 0.6 shows as an anchor of
    // 0.6.
    EXPECT_EQ(volume->fillRect->anchorMax().x, 0.6f);
    EXPECT_EQ(panel->layer(), eng::Canvas::kUILayer);
    int clicks = 0;
    start->onClick.AddListener([&clicks] { ++clicks; });
    Tap(Center(start));
    EXPECT_EQ(clicks, 1);
    // The load must be silent: no complaint from the resources and no line that mentions a UI
    // path.
    EXPECT_FALSE(LogContains("Resources:"));
    EXPECT_FALSE(LogContains("UI"));
}

TEST_F(GuiTemplateTest, EveryShippedTemplateBuilds) {
    EXPECT_GE(RegisterShipped(), 1);
    // Takes each entry of the folder as a template, so a file or folder of another kind placed
    // there would fail this test.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SLIME_RESOURCE_DIR) / "UI")) {
        const std::string name = entry.path().stem().string();
        eng::GameObject* tpl = engine->resources().LoadTemplate("UI/" + name);
        ASSERT_NE(tpl, nullptr) << name;
        // A template that fails to build still loads, as a bare root, so having children is the
        // proof that it was built.
        EXPECT_GT(tpl->transform()->childCount(), 0) << name;
        EXPECT_FALSE(LogContains(name + ".json")) << name;
    }
}

TEST_F(GuiTemplateTest, ErrorsNameTheFileTheNodeAndTheField) {
    // Wraps the given fields in a node two levels down, which is why the messages speak of
    // 'T/Root/Start'.
    auto under = [](const std::string& node) {
        return R"({"children": [{"name": "Root", "children": [{"name": "Start", )" + node + "}]}]}";
    };
    struct Case {
        std::string json;
        std::string message;
    };
    // Each message is a part of the full error, so most cases leave out the file and some leave
    // out the node. Between them they cover unknown names, wrong types, references to unfit nodes,
    // clashing fields, bad child names and broken JSON.
    const Case cases[] = {
        {under(R"("buton": {})"), "UI/T.json: node 'T/Root/Start', field 'buton': unknown widget type or property"},
        {under(R"("image": {"colour": "#ffffff"})"), "node 'T/Root/Start', field 'image.colour': unknown property"},
        {under(R"("image": {"color": "red"})"), "field 'image.color': must be a colour"},
        {under(R"("text": {"size": "big"})"), "field 'text.size': must be a whole number"},
        {under(R"("text": {"align": "middle"})"), "field 'text.align': must be one of 'top-left', 'top'"},
        {under(R"("rect": {"pos": [1]})"), "field 'rect.pos': must be an array of 2 numbers"},
        {under(R"("rect": {"anchor": "center", "anchorMin": [0, 0]})"), "field 'rect.anchor': give either anchor or anchorMin/anchorMax"},
        {under(R"("slider": {"fill": "Nope"})"), "node 'T/Root/Start', field 'slider.fill': no node 'Nope' below this one"},
        {under(R"("toggle": {"graphic": "Box"}, "children": [{"name": "Box"}])"), "field 'toggle.graphic': 'Box' has no graphic"},
        {under(R"("scroll": {"viewport": "V", "content": "C"}, "children": [{"name": "V"}, {"name": "C"}])"),
         "field 'scroll.content': 'C' has no RectTransform that is a child of the viewport"},
        {under(R"("image": {}, "text": {})"), "node 'T/Root/Start': a node holds one graphic"},
        {under(R"("children": [{"name": "A"}, {"name": "A"}])"), "field 'children[1].name': two children are named 'A'"},
        {under(R"("children": [{"text": {}}])"), "field 'children[0].name': every child needs a name"},
        {R"({"children": [}")", "UI/T.json: not valid JSON"},
        {R"({"name": "Other"})", "node 'T', field 'name': the root takes its template's name, 'T'"},
    };
    for (const Case& c : cases) {
        const std::string error = BuildError(c.json);
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error << "\nwanted: " << c.message;
    }
}

TEST_F(GuiTemplateTest, ABrokenTemplateLogsItsErrorAndLeavesABareRoot) {
    // The bytes are made in a lambda called on the spot, since both iterators must come from the
    // same string.
    engine->resources().RegisterBytes("UI/Broken", [] {
        const std::string json = R"({"children": [{"name": "Root", "text": {"size": 0}}]})";
        return eng::Resources::Bytes(json.begin(), json.end());
    }());
    UITemplate::Register(engine->resources(), "UI/Broken");
    eng::GameObject* copy = engine->resources().Instantiate("UI/Broken", root(canvas));
    ASSERT_NE(copy, nullptr);
    Frames(1);
    // The size of 0 lies just below the allowed range. The template came from bytes, so the
    // message gives its resource path without a file ending, and the node path starts at 'Broken',
    // the last part of it.
    EXPECT_TRUE(LogContains("UI/Broken: node 'Broken/Root', field 'text.size': must be from 1 to 1000"));
    // Root was named before the bad field in it, yet nothing of the half-built tree may stay on
    // the template.
    EXPECT_EQ(engine->resources().LoadTemplate("UI/Broken")->transform()->childCount(), 0);
}

TEST_F(GuiTemplateTest, LookupsThatFindNothingAreNullAndLogThePath) {
    eng::GameObject* panel = LoadShipped("DemoPanel");
    ASSERT_NE(panel, nullptr);
    // Two ways to find nothing, each with its own message: here the node is missing, while below
    // the node exists but holds a button where a toggle is asked for.
    EXPECT_EQ(eng::WidgetLookup::Find<eng::Button>(*panel->transform(), "Root/Middle/Stop"), nullptr);
    EXPECT_TRUE(LogContains("no 'Root/Middle/Stop' under 'DemoPanel'"));
    EXPECT_EQ(eng::WidgetLookup::Find<eng::Toggle>(*panel->transform(), "Root/Middle/Start"), nullptr);
    EXPECT_TRUE(LogContains("'Root/Middle/Start' under 'DemoPanel' has no eng::Toggle"));
}

TEST_F(GuiTemplateTest, SpritesComeFromResourcesAndAMissingOneIsNoError) {
    auto coin = eng::Sprite::Make(eng::Texture::Make(plat::Image(8, 8, {255, 200, 0, 255})));
    engine->resources().Register("Icon/Coin", coin);
    eng::GameObject* scratch = eng::GameObject::CreateRoot("T", engine->storageScene());
    std::string error;
    // The build has to succeed although B names a sprite that was not registered. The gap shows up
    // in the log and as a null sprite.
    ASSERT_TRUE(UITemplate::Build(R"({"children": [{"name": "A", "image": {"sprite": "Icon/Coin"}},
                                                   {"name": "B", "image": {"sprite": "Icon/Nothing"}}]})",
                                  "UI/T.json", *scratch, &error))
        << error;
    // Compares pointers: the image shares the registered sprite and does not hold a copy.
    EXPECT_EQ(scratch->transform()->Find("A")->gameObject()->GetComponent<eng::Image>()->sprite(), coin);
    EXPECT_EQ(scratch->transform()->Find("B")->gameObject()->GetComponent<eng::Image>()->sprite(), nullptr);
    EXPECT_TRUE(LogContains("Icon/Nothing"));
}

}  // namespace

/*
 * Builds a browsable sheet of the model kit: a table of pages, a grid of models laid out for each
 * one, and a view component that moves the camera between them. Pages sit side by side along x,
 * and the page index is the one link between table, layout and view: PageCentre turns it into a
 * place for both the floor and the camera. The models are laid out once, when BuildPropSheetScene
 * runs. After that a key press changes the view's page or side, and Frame places the camera and
 * sun again.
 */
#include "app/PropSheetScene.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "game/UnitMaterials.h"
#include "game/UnitModels.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Page index fixes where a page stands in the world, so reordering the table moves pages but needs
// no other change.
struct Page {
    const char* title;
    // Each name serves twice: it is the key UnitModels builds from and the object's name, which
    // LayPage reads again to find ground pieces.
    std::vector<const char*> models;
    bool decor = false;  // stretched slabs and walls rather than units
};

// Built on the first call and constant afterwards, so references into it stay good for the whole
// run.
const std::vector<Page>& Pages() {
    static const std::vector<Page> pages = {
        {"kitchen: food", {"crumb", "candy", "strawberry", "egg", "cookie", "cupcake", "fruit", "bottle", "cheese", "donut", "banana", "cup"}},
        {"kitchen: things", {"bowl", "kettle", "plate", "toaster", "pot", "stool", "bin", "chair", "pan", "oven", "fridge", "table"}},
        {"bedroom: small", {"toyblock", "rubberduck", "toycar", "sock", "book", "ball", "lamp", "shoe", "teddy"}},
        {"bedroom: large", {"backpack", "plant", "pillow", "bookshelf", "tv", "desk", "wardrobe", "sofa", "bed"}},
        {"park: small", {"acorn", "mushroom", "flower", "duck", "cat", "basket", "rock", "person", "dog"}},
        {"park: large", {"bush", "bike", "bench", "slide", "tree", "fountain"}},
        {"street", {"trafficcone", "hydrant", "lamppost", "mailbox", "streetbin", "phonebooth", "kiosk", "car", "van", "bus"}},
        {"city and shared", {"truck", "shop", "house", "tower", "clock", "slotbox", "box"}},
        {"decor", {"ground_tiles", "ground_carpet", "ground_grass", "ground_asphalt", "ground_plaza", "ground", "wall_kitchen",
                   "wall_bedroom", "hedge", "wall_brick", "wall", "rug", "roadline", "tabletop", "tableleg", "fx_leaves", "fx_sparkles"},
         true},
    };
    return pages;
}

constexpr int kColumns = 3;
// A floor is 3 * 1.5 + 30 = 34.5 wide, so a step of 40 leaves a gap between neighbouring pages.
// Widen the grid and the step may have to grow with it.
constexpr float kSpacing = 1.5f, kRowDepth = 2.0f, kPageStep = 40.0f;
constexpr float kTallest = 2.4f;  // taller models are shrunk to this height so a page stays readable

// Rounds up, so a part-filled last row counts: 10 models give (10 + 2) / 3 = 4 rows.
int Rows(const Page& page) { return (static_cast<int>(page.models.size()) + kColumns - 1) / kColumns; }
glm::vec3 PageCentre(std::size_t page) {
    // Rows run from z = 0 towards negative z, and the middle is half the way to the last one: 4
    // rows end at z = -6, so the centre is at -3.
    return {kPageStep * static_cast<float>(page), 0, -kRowDepth * static_cast<float>(Rows(Pages()[page]) - 1) * 0.5f};
}

// Decor comes as slabs and cubes a unit across: shown at a size that reads.
glm::vec3 DecorScale(const std::string& name) {
    // The prefix test takes in plain "ground" as well as the "ground_..." variants, and flattens
    // them to thin tiles.
    if (name.rfind("ground", 0) == 0) return {1.2f, 0.05f, 1.2f};
    if (name == "tableleg") return {1, 1, 1};
    if (name == "rug" || name == "roadline" || name == "tabletop") return {1.2f, 1, 1.2f};
    if (name.rfind("fx_", 0) == 0) return {3, 3, 3};
    // What is left are the walls and the hedge: wide, a unit tall and thin.
    return {1.2f, 1.0f, 0.3f};
}

// The page's models, lowest in front so none hides another.
void LayPage(std::size_t page, eng::Transform* parent) {
    const bool decor = Pages()[page].decor;
    std::vector<std::pair<float, eng::GameObject*>> laid;
    for (const char* name : Pages()[page].models) {
        // The object exists before its model is built, because Build fills an object it is given.
        // A model that cannot be built is logged and takes no place in the grid.
        eng::GameObject* go = eng::GameObject::Create(name, parent);
        if (decor) go->transform()->set_localScale(DecorScale(name));
        else go->transform()->set_localEulerAngles({0, 30, 0});  // three-quarters on: front and side
        if (!UnitModels::Build(name, *go)) {
            eng::Log::Error("prop sheet: no model '{}'", name);
            continue;
        }
        // Starts above zero so that the division below holds even for an object without renderers.
        float height = 0.01f;
        for (const auto* r : go->GetComponentsInChildren<eng::MeshRenderer>()) height = std::max(height, r->mesh()->boundsMax().y);
        // Shrinks but does not enlarge: a height of 4.8 gives 2.4 / 4.8 = 0.5, while 1.2 would
        // give 2 and is held at 1.
        if (!decor) go->transform()->set_localScale(glm::vec3(std::min(1.0f, kTallest / height)));
        // The height kept for sorting is the one before shrinking. Decor gets the same key
        // throughout, which with the stable sort below leaves it in table order.
        laid.emplace_back(decor ? 0.0f : height, go);
    }
    std::stable_sort(laid.begin(), laid.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < laid.size(); ++i) {
        // Columns are centred on the page: i % 3 gives -1, 0 or 1. The fifth model (i = 4) lands
        // in the middle column of the second row, at z = -2.
        const float col = static_cast<float>(i % kColumns) - (kColumns - 1) * 0.5f;
        // Ground tiles are raised a little above the page's floor, which is itself a "ground"
        // model at height 0.
        const float lift = decor && std::string(laid[i].second->name()).rfind("ground", 0) == 0 ? 0.05f : 0.0f;
        laid[i].second->transform()->set_position(
            {kPageStep * static_cast<float>(page) + col * kSpacing, lift, -kRowDepth * static_cast<float>(i / kColumns)});
    }
}

// Turns the pages and walks round them on key presses; the sun keeps behind the camera's back,
// as in play, so the faces in view are lit.
class PropSheetView : public eng::Component {
public:
    // Assigned by the scene builder after the component is added. Frame leaves the light alone
    // while this is empty.
    eng::Ref<eng::GameObject> sun;

    void Start() override { Frame(); }
    void Update() override {
        const eng::Input& input = eng::Engine::Get().input();
        const int count = static_cast<int>(Pages().size());
        // One key is taken per frame, with "right" first. Adding count before subtracting keeps
        // the index from going negative: from page 0, (0 + 9 - 1) % 9 is 8, the last page.
        if (input.GetKeyDown("right")) page_ = (page_ + 1) % count;
        else if (input.GetKeyDown("left")) page_ = (page_ + count - 1) % count;
        else if (input.GetKeyDown("b")) back_ = !back_;
        else return;
        Frame();
    }

private:
    // The play camera's pitch, far enough back to take in the page's grid.
    void Frame() {
        const auto index = static_cast<std::size_t>(page_);
        const glm::vec3 centre = PageCentre(index) + glm::vec3(0, 0.4f, 0);
        // Longer pages need more distance: 4 rows give 5 + 1.5 * 4 = 11.
        const float distance = 5.0f + 1.5f * static_cast<float>(Rows(Pages()[index]));
        // The side the camera stands on and its yaw must flip together, or it would look away from
        // the page.
        const float pitch = glm::radians(40.0f), side = back_ ? -1.0f : 1.0f, yaw = back_ ? 0.0f : 180.0f;
        // The sine and cosine form a vector of length one, so distance is the true distance to the
        // centre, and the 40 degrees match the pitch set on the next line.
        transform()->set_position(centre + glm::vec3(0, std::sin(pitch), side * std::cos(pitch)) * distance);
        transform()->set_eulerAngles({40, yaw, 0});
        // Following the yaw with a 30 degree offset lights the faces in view from one side, for
        // the backs as well as the fronts.
        if (sun) sun->transform()->set_eulerAngles({50, yaw - 30.0f, 0});
        eng::Log::Info("prop sheet: page {} of {}, {}{}", page_ + 1, Pages().size(), Pages()[index].title, back_ ? " (backs)" : "");
    }

    int page_ = 0;
    bool back_ = false;
};

}  // namespace

void BuildPropSheetScene() {
    eng::Resources& resources = eng::Resources::Get();
    // "box" stands for the whole kit: when it is registered already, the registration is skipped.
    if (!UnitModels::Has("box")) {
        UnitMaterials::Register(resources);
        UnitModels::RegisterDefaults(resources);
    }
    auto* camGo = eng::GameObject::Create("Main Camera");
    camGo->set_tag("MainCamera");
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->nearClipPlane = 0.05f;
    cam->skyMaterial = eng::Material::Make("Sky", eng::Material::Kind::Unlit, eng::Color(0.98f, 0.86f, 0.72f, 1));
    cam->skyMaterial->SetColor("_TopColor", eng::Color(0.42f, 0.66f, 0.95f, 1));
    auto* sun = eng::GameObject::Create("Sun");
    sun->AddComponent<eng::Light>();
    camGo->AddComponent<PropSheetView>()->sun = sun;

    eng::GameObject* sheet = eng::GameObject::Create("PropSheet");
    for (std::size_t p = 0; p < Pages().size(); ++p) {
        const Page& page = Pages()[p];
        eng::GameObject* floor = eng::GameObject::Create(std::string("Floor ") + page.title, sheet->transform());
        UnitModels::Build("ground", *floor);
        floor->transform()->set_position(PageCentre(p));
        // The margin of 30 is added to the grid's own size, so the floor reaches past the models
        // on all sides.
        floor->transform()->set_localScale({kColumns * kSpacing + 30.0f, 1, static_cast<float>(Rows(page)) * kRowDepth + 30.0f});
        LayPage(p, sheet->transform());
    }
}

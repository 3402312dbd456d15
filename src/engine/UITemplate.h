#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class GameObject;
class Resources;

// Panel templates written as JSON (schema: content/ui/README.md): a tree of named nodes, each a
// RectTransform with optional widgets (image, rawImage, text, button, toggle, slider, scroll,
// layout, mask, canvas, raycaster, joystick) and children, so panels find their widgets by
// path ("Root/Middle/Start"). Unknown widget types and properties, wrong value types and paths
// that lead nowhere are errors naming the file, the node path and the field.
class UITemplate {
public:
    // Builds the tree described by json onto root (its rectangle, widgets and children). On the
    // first error returns false with "file: node 'Panel/Root/Start', field 'button.target': ..."
    // in error; root may then hold part of the tree.
    static bool Build(std::string_view json, std::string_view file, GameObject& root, std::string* error);

    // Registers the template at path (say "UI/DemoPanel") built from what Resources holds there
    // (registered bytes or <root>/<path>.json). A file that does not build logs its error and
    // leaves the template a bare root. file names it in messages (default: path). finish, if
    // given, runs on the root after a successful build: game code adds the components a JSON
    // layout cannot name (a panel's own behaviour).
    static void Register(Resources& resources, std::string path, std::string file = {},
                         std::function<void(GameObject& root)> finish = {});
    // Registers every <resource root>/<folder>/<Name>.json as "<folder>/<Name>"; returns how many.
    static int RegisterFolder(Resources& resources, std::string_view folder = "UI");
};

}  // namespace eng

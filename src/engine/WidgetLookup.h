#pragma once
#include "engine/GameObject.h"

#include <string_view>
#include <typeinfo>

namespace eng {

// Finds a panel's widgets by child path ("Root/Middle/Start"). A path that leads nowhere, or to an
// object without the component asked for, gives null and logs the path under the object searched.
class WidgetLookup {
public:
    static Transform* Find(const Transform& under, std::string_view path);

    template <class T>
    static T* Find(const Transform& under, std::string_view path) {
        Transform* t = Find(under, path);
        if (!t) return nullptr;
        T* found = t->gameObject()->GetComponent<T>();
        if (!found) ReportMissing(under, path, typeid(T));
        return found;
    }

private:
    static void ReportMissing(const Transform& under, std::string_view path, const std::type_info& type);
};

}  // namespace eng

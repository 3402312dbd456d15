/*
 * Looks up a child by path and logs when the object or the wanted component is missing.
 */
#include "engine/WidgetLookup.h"

#include "engine/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace eng {

Transform* WidgetLookup::Find(const Transform& under, std::string_view path) {
    Transform* t = under.Find(path);
    if (!t) Log::Error("UI: no '{}' under '{}'", path, under.gameObject()->name());
    return t;
}

void WidgetLookup::ReportMissing(const Transform& under, std::string_view path, const std::type_info& type) {
    int status = 0;
    // The demangled name comes from malloc, so it is copied into a string and then freed; if
    // demangling fails, the raw type name is logged.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    Log::Error("UI: '{}' under '{}' has no {}", path, under.gameObject()->name(), name);
}

}  // namespace eng

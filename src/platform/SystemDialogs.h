#pragma once
#include <string>

namespace plat {

// A modal error message box of the desktop, with no parent window. False, with *error, when no
// display can show it.
bool ShowErrorBox(const std::string& title, const std::string& message, std::string* error);

// Hands an address to the system's browser. The caller checks that it is a web address. False,
// with *error, when the system has no way to open it.
bool OpenUrl(const std::string& url, std::string* error);

}  // namespace plat

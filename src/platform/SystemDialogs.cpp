/*
 * Wraps two SDL desktop calls, turning SDL's zero for success into true and copying its error text
 * out when the caller passed a pointer.
 */
#include "platform/SystemDialogs.h"

#include <SDL.h>

namespace plat {

bool ShowErrorBox(const std::string& title, const std::string& message, std::string* error) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0) return true;
    if (error) *error = SDL_GetError();
    return false;
}

bool OpenUrl(const std::string& url, std::string* error) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    if (error) *error = SDL_GetError();
    return false;
}

}  // namespace plat

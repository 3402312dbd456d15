#include "app/Autoplay.h"

#include "engine/Log.h"

void Autoplay::Set(bool on) {
    on_ = on;
    if (!told_) {
        told_ = true;
        eng::Log::Warning("autoplay: no bot is available in this build");
    }
}

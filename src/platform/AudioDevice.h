#pragma once
#include <string>

namespace plat {

class AudioMixer;

// Where the mixer's sound goes. A device pulls frames from the mixer (on its own thread, or not at
// all) from Open until Close; Frame runs once per game frame on the game thread.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts playing the mixer at its rate; false with the reason in error when it cannot.
    virtual bool Open(AudioMixer& mixer, std::string* error) = 0;
    virtual void Close() = 0;
    // A game frame took unscaledSeconds; devices that do not pull frames keep the voices' time.
    virtual void Frame(double /*unscaledSeconds*/) {}
    virtual const char* name() const = 0;
};

}  // namespace plat

#pragma once

// The switch for the bot that steers and answers prompts (--autoplay, the script's autoplay
// command). No bot exists in this build yet: the first switch of a run says so.
class Autoplay {
public:
    void Set(bool on);
    bool on() const { return on_; }

private:
    bool on_ = false;
    bool told_ = false;
};

#pragma once

// Answers whether a tutorial sequence is showing; the tutorial implements it.
class ITutorialQuery {
public:
    virtual ~ITutorialQuery() = default;
    virtual bool IsShowingTutorial() const = 0;
};

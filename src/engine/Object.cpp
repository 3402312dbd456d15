/*
 * Creates the anchor that weak handles share on first request and nulls its pointer on
 * destruction.
 */
#include "engine/Object.h"

namespace eng {

Object::~Object() {
    if (anchor_) {
        anchor_->object = nullptr;
    }
}

std::shared_ptr<detail::Anchor> Object::Anchor() const {
    if (!anchor_) {
        anchor_ = std::make_shared<detail::Anchor>();
        anchor_->object = const_cast<Object*>(this);
    }
    return anchor_;
}

}  // namespace eng

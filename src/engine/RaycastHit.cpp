/*
 * Finds the body and transform through the hit's collider, or null when there is none.
 */
#include "engine/RaycastHit.h"

#include "engine/Collider.h"

namespace eng {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace eng

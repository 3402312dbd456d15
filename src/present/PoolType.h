#pragma once

// The pool a self-returning object goes back to.
enum class PoolType { Pool_OBJ = 0, Pool_Effect = 1, Pool_Sound = 2 };

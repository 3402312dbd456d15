#pragma once

// The states of a wandering unit's machine.
enum class UnitState { Idle = 0, Prepare = 1, Run = 2 };

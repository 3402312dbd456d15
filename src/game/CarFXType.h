#pragma once

// The world coordinate a looping car watches for its wrap.
enum class CarFXType { X = 0, Z = 1 };

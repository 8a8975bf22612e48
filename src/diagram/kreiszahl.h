// π, once for the whole program.
#pragma once

inline constexpr double pi = 3.14159265358979323846;

// Numbers as the learner reads them: fixed point, decimal comma, no trailing zeros.
#pragma once
#include <string>

// Fixed point with `stellen` decimals, right-aligned in at least `breite` characters;
// with decimals, trailing zeros and a bare point are cut; never "-0"; the point
// becomes a comma. zahltext(1, 3, 18.8495559) == "18,85".
std::string zahltext(unsigned char breite, unsigned char stellen, double wert);

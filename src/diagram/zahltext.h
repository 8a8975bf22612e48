// Numbers as the learner reads them: fixed point, decimal comma, no trailing zeros.
#pragma once
#include <string>

// Fixed point with `stellen` decimals, right-aligned in at least `breite` characters;
// with decimals, trailing zeros and a bare point are cut; never "-0"; the point
// becomes a comma. Exact halves round away from zero. The same text in every locale.
// zahltext(1, 3, 18.8495559) == "18,85", zahltext(1, 3, 0.3125) == "0,313".
std::string zahltext(unsigned char breite, unsigned char stellen, double wert);

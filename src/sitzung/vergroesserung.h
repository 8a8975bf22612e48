// The presentation zoom: the whole window, panel and diagram, drawn larger for the back
// rows at a projector, in steps of 25 % from 100 % to 250 %. It belongs to the screen the
// class looks at, not to a circuit: the window remembers it in the user's settings file,
// whose text is German, as a teacher may open it.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "diagram/auftrag.h"

namespace vergroesserung {
inline constexpr int kleinste = 100, groesste = 250, stufe = 25;  // [%]

int groesser(int prozent);  // the next step up, at most the largest
int kleiner(int prozent);   // the next step down, at least 100 %

// The largest step at which `entwurf` (device pixels at 100 %) fits into `platz`; 100 %
// where none does, since smaller than the design is not offered.
int passend(Groesse entwurf, Groesse platz);

// The settings file's text for this step, and the step read back from such a text. A
// damaged text gives nothing and says why in `fehler`, with its line.
std::string einstellungen(int prozent);
std::optional<int> lesen(std::string_view text, std::string& fehler);
}  // namespace vergroesserung

// The name the screens show for a nation: the text file's words for it, or the name the campaign
// gives it where the text file has none.
#pragma once

#include <string>

class CNation;

// The campaign's own name stands in for a name the lookup does not know and for a block that is
// empty or only the "?" of a tag the text file lacks.
std::u16string FRONTEND_GetNationNameText(const CNation& nation);

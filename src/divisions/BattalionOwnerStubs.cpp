// Neutral bodies of the operations that units ask of their battalion and that the perimeter and
// morale code of the battalion defines. Whoever writes one of them removes its body here.
#include "divisions/Battalion.h"

void CBattalion::SetLeaderLost() {}

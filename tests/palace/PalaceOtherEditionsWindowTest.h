// What the palace's window tests of the Yarv edition and of the edition without a flag share: the
// real game in a window over our tree, with the other editions' files built into it first.
//     struct MyTest : PalaceOtherEditionsWindowTest { ... };
#pragma once

#include "support/OtherEditionsWindowTest.h"

struct PalaceOtherEditionsWindowTest : TOtherEditionsWindowTest<FrontendTest>
{
};

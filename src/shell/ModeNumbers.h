// The screens are chosen by number; 0 asks the program to quit, 3 and 19 build nothing.
#pragma once

// Names for the mode numbers, which also serve as row indexes into the mode factory's class table,
// so renumbering one means moving its row. Number 19 has no name here, and MODE_BTTL is refused as
// invalid.
constexpr int MODE_QUIT = 0;
constexpr int MODE_LOGO = 1;
constexpr int MODE_INTRO = 2;
constexpr int MODE_BTTL = 3;
constexpr int MODE_BTTL3D = 4;
constexpr int MODE_TCTC = 5;
constexpr int MODE_WRLD = 6;
constexpr int MODE_AFBT = 7;
constexpr int MODE_CLOAD = 8;
constexpr int MODE_DUAL = 9;
constexpr int MODE_CREDITS = 10;
constexpr int MODE_CMENU = 11;
constexpr int MODE_DMENU = 12;
constexpr int MODE_MENU = 13;
constexpr int MODE_EXIT = 14;
constexpr int MODE_CMPGNEND = 15;
constexpr int MODE_MCONN = 16;
constexpr int MODE_MCREATEGAME = 17;
constexpr int MODE_MULTISETUP = 18;
constexpr int MODE_MISSION = 20;
constexpr int MODE_EVENT = 21;
constexpr int MODE_DEBRIEF = 22;
// The factory takes its highest valid number from this constant.
constexpr int MODE_TOURNAMENT = 23;

// The words that name each castle's town picture on the world map, by edition and castle id: the
// picture of castle n is "images\wrld\wrld_icon_city_" followed by the word of n and the
// extension. Shared by the world map, which loads the pictures, and the data tree's builder, which
// draws them.
#pragma once

#include <cstdint>

// Castle ids 1 to 29 of the Cirn edition; 28 and 29 share castle 2's town.
inline constexpr const char* CITY_ICON_WORDS_CIRN[] = {
    "Brennvost", "Dravessin", "Threbis",   "Tolmirsk",  "Dwervan",    "Ixen",      "Vosquel",  "Vosh",
    "Hemmarvik", "Sorvetin",  "Kelvastin", "Selbrik",   "Trevillosk", "Hovardel",  "Ebbervin", "Trevamorsk",
    "Dulvostra", "Pelbrusk",  "Yorm",      "Mirvolk",   "Kosvelmir",  "Pemvorast", "Tormesk",  "Voltressik",
    "Olvenk",    "Zelk",      "Domevalt",  "Dravessin", "Dravessin"};
// Castle ids 1 to 37 of the Bexa edition.
inline constexpr const char* CITY_ICON_WORDS_BEXA[] = {
    "pelmorvath", "orvask",     "vendalselvatrik", "pormelvin",   "tessvildor", "vostrel",    "wendrolisk",
    "wrelk",      "drilm",      "pelth",           "corvelmund",  "selbrunde",  "draveln",    "delvastor",
    "kelmrath",   "tullbrenna", "brelt",           "drissanvelt", "brelvosk",   "sorkenvald", "morvastendrilvelt",
    "drosmel",    "morvendask", "simbrolt",        "telm",        "zelvingor",  "brevillon",  "brenth",
    "velmorthan", "trovillen",  "treskolm",        "trevalk",     "mirtelvask", "pemmerdask", "pelmirvod",
    "plenk",      "grembolt"};
inline constexpr int32_t CITY_ICON_CIRN_COUNT = static_cast<int32_t>(sizeof(CITY_ICON_WORDS_CIRN) / sizeof(char*));
inline constexpr int32_t CITY_ICON_BEXA_COUNT = static_cast<int32_t>(sizeof(CITY_ICON_WORDS_BEXA) / sizeof(char*));
// The Cirn edition's one castle whose picture is spelt with a small extension.
inline constexpr int32_t CITY_ICON_CIRN_LOWER_EXTENSION_ID = 10;

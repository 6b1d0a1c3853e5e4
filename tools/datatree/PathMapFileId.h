// The file id of the world map's path-map picture, which the world map's builders and the
// campaign's map data read.
#pragma once

inline constexpr int FILEID_PATH_MAP = 2333;

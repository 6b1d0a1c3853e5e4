// Saves a canvas as a baseline JPEG through libjpeg, for the few pictures the game loads as ".jpg".
#pragma once

#include <string>

class CCanvas;

// False when the file cannot be written; the canvas's opacity is ignored.
bool DT_SaveJpeg(const CCanvas& canvas, const std::string& path, int quality = 90);

// Where the campaign's map structures find their files: the colour maps that the data tree ships
// and the cache files (highway graphs, nearby-vertex tables, link file, move-cost tables) that it
// ships too, or that the first start computes and writes. Paths are under the working folder (the
// game folder), by file id or by a path under the edition's folder. A campaign played with another
// edition's rules on the game's world (campaign_sim --edition) reads the game's own world where
// its edition's folder holds no such file, and writes what it computes under its edition's names.
#pragma once

#include "foundation/Edition.h"

#include <functional>
#include <string>

class CFileStream;
class CMyImage;

// The path of a file id; empty when the edition has no such file.
std::string MAPDATA_FilePath(int nFileId);
// The edition whose colours the picture of a file id is painted in: the game's own world's (the Cirn
// edition's) when the running edition's folder holds no such picture and the game's is read in its
// place, so that its colours keep their meaning (the sea stays sea under another edition's rules).
EEdition MAPDATA_PictureEdition(int nFileId);
// The path of a file under the edition's folder.
std::string MAPDATA_EditionPath(const char* pRelative);
bool MAPDATA_Exists(const std::string& path);
// The picture; false, with a log line naming the file, when it is missing or does not read.
bool MAPDATA_LoadPicture(const std::string& path, CMyImage& image);
// Opens a file present for reading; false, with a log line naming it, when it does not open.
bool MAPDATA_OpenForRead(const std::string& path, CFileStream& stream);
// The folders of a file about to be written.
void MAPDATA_MakeFolderOf(const std::string& path);
// Writes a cache file safely (parent folders made, a temporary name renamed over it); false, with
// a log line, when it cannot be written: the structures in memory stand either way.
bool MAPDATA_WriteCache(const std::string& path, const std::function<bool(CFileStream&)>& writeRecord);

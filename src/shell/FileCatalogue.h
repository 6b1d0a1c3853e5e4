// The file-id catalogue: every data file the code names is named by an integer file id, and these
// functions turn the id into a path relative to the working folder.
//
// Five tables exist, one per edition root folder ("Cirn\", "Dolv\", "Bexa\", "Yarv\") and a default
// table without a root folder for the edition with none of those flags. FILE_GetFileName chooses the
// table by the edition flags in force at every call. A path is either constant text that lives as
// long as the program, or text in the table's own buffer, valid until the next call of that same
// table (every call clears it): callers that keep a path copy it. An unknown id gives "" and a
// level-100 log line; an empty entry gives "" without one.
#pragma once

class CFileStream;

// Size of each table's path buffer.
constexpr int FILE_PATH_BUFFER_SIZE = 260;

// Ids the shell itself and its neighbours compute or name.
constexpr int FILEID_MOVIE_ENDING_VICTORY = 0;
constexpr int FILEID_MOVIE_ENDING_DEATH = 1;
constexpr int FILEID_MOVIE_INTRO = 3;
constexpr int FILEID_MOVIE_MISSION_MODE = 4;
constexpr int FILEID_MOVIE_PROMOTION = 10153;
constexpr int FILEID_NAME_LOOKUP = 5;
constexpr int FILEID_INPUT_PARAMS = 10006;
constexpr int FILEID_LOCAL_TEXT = 10008;
constexpr int FILEID_FONT_DESCRIPTION_FIRST = 9804; // + font number 0..30
constexpr int FILEID_FONT_PICTURE_FIRST = 9905;     // + font number 0..30
constexpr int FILEID_CURSOR_FIRST = 10135;          // + cursor style 0..14
constexpr int FILEID_SAVED_GAME_FIRST = 3838;       // + 5 (profile - 1) + (slot - 1)
constexpr int FILEID_SAVE_SLOT_INFO_FIRST = 3889;   // + 5 (profile - 1) + (slot - 1)
constexpr int FILEID_PORTRAIT_FIRST = 328;          // + portrait number 0..1000
constexpr int FILEID_PORTRAIT_MINI_FIRST = 1329;    // + portrait number 0..1000
constexpr int FILEID_MOVE_COST_TABLE_FIRST = 2341;  // + table number 0..500
constexpr int FILEID_UNIT_SET_FIRST = 7083;         // the unit-set range, ends included
constexpr int FILEID_UNIT_SET_LAST = 9485;

// The path of an id from the table of the edition flags in force; never null.
const char* FILE_GetFileName(int nFileId);
// The path of an id from one edition's table alone; never null.
const char* FILE_GetCirnFileName(int nFileId);
const char* FILE_GetDolvFileName(int nFileId);
const char* FILE_GetBexaFileName(int nFileId); // first or second sub-table by g_bFirstWorldMap
const char* FILE_GetYarvFileName(int nFileId);

// Opens the caller's stream on the id's path with the mode ("rb", "wb", "trb", "twb"); false when
// the id has no path or the open fails. The caller closes the stream.
bool FILE_OpenFile(CFileStream& stream, int nFileId, const char* pMode);

// The program-wide registry of bitmap fonts 0 to 30: start-up fills the two path maps, and each
// font is loaded on its first request and kept for the whole run.
#pragma once

#include "foundation/TextMaps.h"
#include "platform/WinTypes.h"

#include <vector>

class CGameFont;

class CFontManager
{
public:
    CFontManager();
    virtual ~CFontManager();
    CFontManager(const CFontManager&) = delete;
    CFontManager& operator=(const CFontManager&) = delete;

    // Loads the font when it is not loaded yet and both its paths are known; the font (kept in
    // the list whatever its load reported) or null.
    CGameFont* GetFont(int32_t nID);
    CGameFont* FindFont(int32_t nID) const;

    CIntToStrMap& GetPictureMap() { return m_picturePaths; }
    CIntToStrMap& GetLookupMap() { return m_lookupPaths; }
    void SetFontFiles(int32_t nID, const char* pPicturePath, const char* pLookupPath);
    // Releases and deletes every loaded font (shutdown); the path maps stay.
    void ClearFonts();

private:
    std::vector<CGameFont*> m_aFonts;
    CIntToStrMap m_picturePaths;
    CIntToStrMap m_lookupPaths;
};

// The one font manager of the program.
CFontManager& FONT_GetManager();

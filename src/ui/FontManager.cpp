/*
 * Finds a bitmap font by id among those already loaded, or loads it from the two paths registered
 * for that id. The manager owns its fonts, so the pointers it hands out die with ClearFonts.
 */
#include "ui/FontManager.h"

#include "ui/GameFont.h"

namespace
{
constexpr int32_t FONT_PATH_CHARS = 255;
} // namespace

CFontManager::CFontManager() = default;

CFontManager::~CFontManager()
{
    m_lookupPaths.Clear();
    m_picturePaths.Clear();
    ClearFonts();
}

void CFontManager::ClearFonts()
{
    for (CGameFont* pFont : m_aFonts)
    {
        pFont->Release();
        delete pFont;
    }
    m_aFonts.clear();
}

void CFontManager::SetFontFiles(int32_t nID, const char* pPicturePath, const char* pLookupPath)
{
    // New paths do not change a font already loaded, because GetFont looks in the list first.
    m_picturePaths.Set(nID, pPicturePath);
    m_lookupPaths.Set(nID, pLookupPath);
}

CGameFont* CFontManager::GetFont(int32_t nID)
{
    if (CGameFont* pFont = FindFont(nID))
        return pFont;
    char szPicture[FONT_PATH_CHARS + 1] = {};
    char szLookup[FONT_PATH_CHARS + 1] = {};
    // Both paths must be known; each buffer has one char beyond the limit for the terminator.
    if (!m_picturePaths.Get(nID, szPicture, FONT_PATH_CHARS) || !m_lookupPaths.Get(nID, szLookup, FONT_PATH_CHARS))
        return nullptr;
    CGameFont* pFont = new CGameFont;
    pFont->Load(nID, szPicture, szLookup);
    m_aFonts.push_back(pFont);
    return pFont;
}

CGameFont* CFontManager::FindFont(int32_t nID) const
{
    for (CGameFont* pFont : m_aFonts)
        if (pFont->GetID() == nID)
            return pFont;
    return nullptr;
}

CFontManager& FONT_GetManager()
{
    static CFontManager manager;
    return manager;
}

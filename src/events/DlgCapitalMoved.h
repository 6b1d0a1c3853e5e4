// A nation's capital was taken and its court moved to another of its castles: the nation, its old
// and new capital and the nation that took the old one, with both nations' flags. The player's own
// loss reads as his.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

class CCastle;
class CNation;

class CDlgCapitalMoved : public CDDDlgClickableImage
{
public:
    static constexpr int32_t DIALOG_TYPE = 45;
    static constexpr int32_t TEXT_MESSAGE = 0;
    static constexpr int32_t LAYOUT_STAMP_ID = 4;

    // Any of the four may be null: what is missing is left out.
    CDlgCapitalMoved(CCastle* pOldCapital, CCastle* pNewCapital, CNation* pConqueredNation, CNation* pConqueringNation);
    // "_MSG_PLAYER" when the nation that lost its capital is the player's, else "_MSG".
    static const char* GetMessageSuffix(const CNation* pConqueredNation);

    CNation* m_pConqueredNation = nullptr;
    CNation* m_pConqueringNation = nullptr;
    CCastle* m_pOldCapital = nullptr;
    CCastle* m_pNewCapital = nullptr;

private:
    void BuildContents();
    void BuildPlainLayout();
    void BuildBoxLayout();
    void AddNation(int32_t nTextID, const CNation* pNation, const CPoint2i& ptName, int32_t nFlagSet,
                   const CPoint2i& ptFlag);
    void AddCity(int32_t nTextID, const CCastle* pCastle, const CPoint2i& point);
};

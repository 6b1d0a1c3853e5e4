// A rebel founded a nation of his own: the new nation and its ruler beside the nation it broke
// from, each with its castles, capital and flag, and the new ruler's picture.
#pragma once

#include "dialogs/DDDlgClickableImage.h"

class CNation;

class CDlgNewNation : public CDDDlgClickableImage
{
public:
    static constexpr int32_t DIALOG_TYPE = 42;
    static constexpr int32_t TEXT_OLD_NAME = 1;
    static constexpr int32_t TEXT_NEW_NAME = 5;
    static constexpr int32_t TEXT_NEW_RULER = 3;
    static constexpr int32_t TEXT_NEW_CASTLES = 24;
    static constexpr int32_t TEXT_OLD_CASTLES = 29;
    static constexpr int32_t PORTRAIT_ID = 0;
    static constexpr int32_t NEW_FLAG_SET = 4;
    // Clear of the stamp's picture (6).
    static constexpr int32_t OLD_FLAG_SET = 8;

    // Either nation may be null: what is missing is left out.
    CDlgNewNation(CNation* pNation, CNation* pOldNation);

    CNation* m_pNation = nullptr;
    CNation* m_pOldNation = nullptr;

private:
    void BuildBoxLayout();
    void BuildPlainLayout();
    // The nation's castles and capital on two rows with their titles, values 160 to the right.
    void AddNationRows(const CNation& nation, int32_t nFirstTitle, int32_t nFirstValue, const CPoint2i& point);
    void AddRuler(const CNation& nation, int32_t nTextID, const CPoint2i& point);
};

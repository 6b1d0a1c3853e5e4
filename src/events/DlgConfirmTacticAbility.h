// A commander of the player's asks leave to use his tactic ability against a castle near his
// army's path: the castle with its nation's flag and name, the commander with his marks and his
// words. Yes (a click or the Y key) lets him try when the world map closes the dialog; the
// campaign rolls and tells what came of it.
#pragma once

#include "dialogs/DDDlgConfirm.h"
#include "worldmap/WrldEventHooks.h"

#include <string>

class CCastle;
class CPerson;

class CDlgConfirmTacticAbility : public CDDDlgConfirm, public CWrldEventAnswer
{
public:
    static constexpr int32_t DIALOG_TYPE = 61;
    static constexpr int32_t TEXT_TARGET_LABEL = 10;
    static constexpr int32_t TEXT_CASTLE = 11;
    static constexpr int32_t TEXT_WORDS = 12;
    static constexpr int32_t CASTLE_FLAG_ID = 20;
    static constexpr int32_t PERSON_FLAG_ID = 21;
    static constexpr int32_t PANEL_ID = 22;
    static constexpr int32_t PORTRAIT_ID = 23;
    // The commander's marks: image sets and sprites from this id on.
    static constexpr int32_t ICON_BASE = 30;

    CDlgConfirmTacticAbility(CCastle* pCastle, CPerson* pPerson);
    void ApplyAnswer(CCampaignData& campaign) const override;

    CPerson* m_pPerson = nullptr;
    CCastle* m_pCastle = nullptr;

protected:
    // The layout another ability's question shares: the target castle with its nation's flag,
    // the person with his marks and his words on a panel, his nation's flag.
    CDlgConfirmTacticAbility(CCastle* pCastle, CPerson* pPerson, const char* pBackground, const std::string& targetTag,
                             const std::string& wordsTag, int32_t nDialogType);

    // Looked up again when the answer is carried out: either may be gone by then.
    int32_t m_nPersonID = -1;
    int32_t m_nCastleID = -1;

private:
    void AddFlag(int32_t nFlagNumber, int32_t nID, const CPoint2i& point, int32_t nDepth);
};

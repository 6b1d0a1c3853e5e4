// A computer nation offers a marriage between one of its people and one of the player's: the two
// persons' pictures and nations' flags, a panel that sets the two nations side by side (rulers,
// castles, the persons, their strongest allies and enemies, their friendliness), and the question.
// 'N' marks the offer refused and leaves the dialog open to be closed by a button; the answer goes
// to the campaign as the player's answer to the offer.
#pragma once

#include "campaign/DiplomacyNotice.h"
#include "dialogs/DDDlgConfirm.h"
#include "worldmap/WrldEventHooks.h"

class CCampaignData;
class CDDMode;
class CNation;
class CPerson;

class CDlgMarriageOffer : public CDDDlgConfirm, public CWrldEventAnswer
{
public:
    static constexpr int32_t DIALOG_TYPE = 2;
    static constexpr int32_t TEXT_MESSAGE = 20;
    static constexpr int32_t INFO_PANEL_ID = 19;
    // The panel's texts of the husband's side (the wife's are WIFE_TEXT_OFFSET higher): the ruler,
    // the castles, the person, the allies' and the enemies' headings, each label one id below its
    // value.
    static constexpr int32_t HUSBAND_RULER_TEXT = 41;
    static constexpr int32_t HUSBAND_CASTLES_TEXT = 43;
    static constexpr int32_t HUSBAND_PERSON_TEXT = 45;
    static constexpr int32_t HUSBAND_ALLIES_LABEL = 46;
    static constexpr int32_t HUSBAND_ENEMIES_LABEL = 47;
    static constexpr int32_t WIFE_TEXT_OFFSET = 20;
    static constexpr int32_t FRIENDLINESS_TEXT = 81;
    // Flags of the sides' allies and enemies: husband's allies, enemies, wife's allies, enemies,
    // MAX_FLAGS apiece, each over its colour backing (the id one lower).
    static constexpr int32_t FIRST_FLAG_ID = 200;
    static constexpr int32_t MAX_FLAGS = 3;

    CDlgMarriageOffer(const STreatyOffer& offer, CCampaignData& campaign, int32_t nOfferFlag = 0,
                      CDDMode* pMode = nullptr);
    // The same question for a couple the player proposes himself (the palace): the man, the woman,
    // the message and the background are the opener's, and the opener carries out the answer.
    CDlgMarriageOffer(CPerson* pHusband, CPerson* pWife, CCampaignData& campaign, int32_t nOfferFlag,
                      const char* pMessageKey, const char* pBackground, CDDMode* pMode);
    void ApplyAnswer(CCampaignData& campaign) const override;
    // Y accepts and closes; N refuses and stays open; a release over button 0 to 4 that was
    // pressed closes with the answer of that button (yes for 0, option 2, 3 or 4 for those).
    LRESULT SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bPassOn) override;

    CPerson* m_pHusband = nullptr;
    CPerson* m_pWife = nullptr;
    int32_t m_nOfferFlag = 0;
    CDDMode* m_pMode = nullptr;
    bool m_bAccepted = false;
    bool m_bOption2 = false;
    bool m_bOption3 = false;
    bool m_bOption4 = false;
    STreatyOffer m_Offer;

private:
    void AddPerson(CPerson& person, CCampaignData& campaign, const CPoint2i& point, int32_t nFirstID);
    void AddInfoPanel(CCampaignData& campaign);
    void AddSide(CPerson& person, const CNation& nation, CCampaignData& campaign, bool bWife);
    void AddRelationFlags(const CNation& nation, CCampaignData& campaign, int32_t nMask, int32_t nFirstID,
                          const CPoint2i& at);
    void Close(int32_t nButtonID);

    int32_t m_nPressed = -1;
};

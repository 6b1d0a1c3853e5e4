// The generals' words on the battle screen: what the armies and the screen post waits in the
// battle's pop-up list until no dialog is open; then the first message that is due opens as a
// talk bubble with the speaker's portrait, and closes after its display time or a click.
// A message's subject may be a general or his division: the speaker is found by comparing it with
// the divisions of the field, never by reading it.
#include "battle/BattlePopupTable.h"
#include "battle/BattlePortraitIcons.h"
#include "battle/BattleScreenConstants.h"
#include "battle/DDModeBattle3D.h"
#include "battle/DDModeBattle3DInput.h"
#include "battle/DDModeBattle3DPopupMsg.h"

#include "army/Army.h"
#include "battlefield/Battlefield.h"
#include "divisions/DivList.h"
#include "divisions/Division.h"
#include "engine3d/3DScrollScene.h"
#include "foundation/BattleGlobals.h"
#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "persons/Person.h"
#include "persons/PersonBattleSides.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "ui/DDSprite.h"
#include "ui/Renderer.h"

#include <string>

namespace
{
const char* const TALK_BUBBLE = "Images\\bttl\\interface\\bttl_dlg_popup_talk_bubble.bmp";
const char* const GENERIC_PORTRAIT = "Images\\cmn\\portraits\\cmn_icon_Portrait0Medium.bmp";
// The edition without a flag: the general's face and bubbles (followed by the face word), and the
// plain pop-up in the corner for a speaker without a portrait on the panel.
const char* const EMOTION_FACE = "images\\bttl\\interface\\bttl_icon_IfcEmotion";
const char* const RIGHT_BUBBLE = "images\\bttl\\interface\\bttl_icon_IfcEmotionRightTalkBubble";
const char* const LEFT_BUBBLE = "images\\bttl\\interface\\bttl_icon_IfcEmotionLeftTalkBubble";
const char* const PLAIN_POPUP = "images\\bttl\\bttl_bkgnd_dlgPopup.bmp";
const char* const GENERIC_CAPTAIN_PORTRAIT = "images\\cmn\\portraits\\cmn_icon_Portrait_Generic_CaptainMini.bmp";
const CPoint2i PLAIN_POPUP_POINT(750, 490);
const CPoint2i PLAIN_POPUP_TEXT(60, 10);
// The texts that announce the loss of the reserves, and the reserves' division numbers.
constexpr int32_t LOST_RESERVES_TEXT = 2903;
constexpr int32_t LAST_RESERVES_TEXT = 2906;
constexpr int32_t RESERVE_FIRST = 12;
constexpr int32_t RESERVE_LAST = 17;

// Whose side a skill's words are told from: the battlefield knows the generals' armies.
class CPopupBattleSides : public CPersonBattleSides
{
public:
    explicit CPopupBattleSides(const CBattlefield& battlefield) : m_Battlefield(battlefield) {}
    bool HasCommanderWithRelation(const CPerson* pPerson, int32_t nRelation) const override
    {
        return m_Battlefield.HasCommanderWithRelation(pPerson, nRelation);
    }

private:
    const CBattlefield& m_Battlefield;
};

// The "Medium" picture beside a portrait file.
std::string MediumPortrait(const std::string& file)
{
    return file.size() > 4 ? file.substr(0, file.size() - 4) + "Medium.bmp" : file;
}

// The "Mini" picture beside a portrait file.
std::string MiniPortrait(const std::string& file)
{
    return file.size() > 4 ? file.substr(0, file.size() - 4) + "Mini.bmp" : file;
}
} // namespace

CDivision* CDDModeBattle3D::FindPopupDivision(const void* pSubject) const
{
    if (!pSubject)
        return nullptr;
    for (CArmy* pArmy : m_pBattle->GetArmyList())
        for (int32_t n = 0; pArmy && n <= LAST_DIVISION_NO; ++n)
            if (CDivision* pDivision = pArmy->GetDivision(n, false))
                if (pDivision == pSubject || pDivision->GetGeneral() == pSubject)
                    return pDivision;
    return nullptr;
}

bool CDDModeBattle3D::ShowNextPopup()
{
    if (m_pDialog || !m_DialogQueue.empty())
        return false;
    CPopupMsgList& list = m_pBattle->m_PopupMsgList;
    for (CArmy* pArmy : m_pBattle->GetArmyList())
        if (pArmy)
        {
            list.AppendAll(pArmy->m_PopupMsgList);
            pArmy->m_PopupMsgList.DeleteAll(false);
        }
    std::unique_ptr<CPopupMsgDataSet> pMessage(list.TakeFirstDue(g_nFrame));
    if (!pMessage)
        return false;
    DisplayPopup(*pMessage);
    return true;
}

void CDDModeBattle3D::DisplayPopup(const CPopupMsgDataSet& message)
{
    if (message.m_nMessageID == BTTL3D::POPUP_SKILL_MESSAGE)
    {
        if (g_dwEditionFlags & (EDITION_FLAG_YARV | EDITION_FLAG_BEXA | EDITION_FLAG_CIRN))
            DisplaySkillPopup(message);
        return;
    }
    int32_t nTextIndex = -1;
    const bool bFlagged = (g_dwEditionFlags & EDITION_MASK_OWN_FEATURES) != 0;
    if (!BTTL3D::GetPopupTextIndex(message.m_nMessageID, bFlagged, nTextIndex))
    {
        LOG_Message(100, "CDDModeBattle3D::DisplayPopup - no pop-up for message %d\n", message.m_nMessageID);
        return;
    }
    const CDivision* pDivision = FindPopupDivision(message.m_pSubject);
    CDlgBttlArmyPopupMsg* pDialog = GAME_GetEdition() == EDITION_JUSK
                                        ? NewPanelPopup(pDivision, message.m_nMessageID, nTextIndex)
                                        : NewTalkBubble(pDivision, nTextIndex);
    pDialog->m_dwDisplayTime = BTTL3D::GetPopupDisplayTime(message.m_nMessageID);
    pDialog->m_nSquareNumber = pDivision ? pDivision->GetDivisionNo() : -1;
    OpenOrQueueDialog(pDialog);
}

CDlgBttlArmyPopupMsg* CDDModeBattle3D::NewTalkBubble(const CDivision* pDivision, int32_t nTextIndex) const
{
    // A living general of the field speaks with his face; anyone else with the generic one.
    CPerson* pSpeaker = pDivision ? pDivision->GetGeneral() : nullptr;
    std::string portrait = GAME_GetEditionPath(GENERIC_PORTRAIT);
    if (pSpeaker && pSpeaker->m_bAlive)
        portrait = MediumPortrait(pSpeaker->GetPortraitFileName(true));
    const CPoint2i screen = g_pRenderer && g_pRenderer->GetWidth() > 0
                                ? CPoint2i(g_pRenderer->GetWidth(), g_pRenderer->GetHeight())
                                : CPoint2i(GAME_SCREEN_WIDTH, GAME_SCREEN_HEIGHT);
    const BTTL3D::SPopupLayout layout = BTTL3D::GetPopupLayout(
        screen, (g_dwEditionFlags & (EDITION_FLAG_CIRN | EDITION_FLAG_BEXA | EDITION_FLAG_DOLV)) != 0);
    return CDlgBttlArmyPopupMsg::ConstructVariant3(std::string(GAME_GetEditionPath(TALK_BUBBLE)).c_str(),
                                                   portrait.c_str(), layout.ptDialog, layout.ptPortrait, nTextIndex,
                                                   layout.ptText - layout.ptDialog);
}

CDlgBttlArmyPopupMsg* CDDModeBattle3D::NewPanelPopup(const CDivision* pDivision, int32_t nMessageID, int32_t nTextIndex)
{
    // A living general of the player's own army speaks from his portrait on the panel: his face
    // takes its place and the bubble stands beside it.
    CPerson* pSpeaker = pDivision ? pDivision->GetGeneral() : nullptr;
    const bool bAlive = pSpeaker && pSpeaker->m_bAlive;
    const CDivision* pOwn = bAlive ? FindLocalDivisionOf(*pSpeaker) : nullptr;
    const int32_t nSprite = pOwn ? BTTL3D::PORTRAIT_SPRITE_BASE + pOwn->GetDivisionNo() : -1;
    CDDSprite* pPortrait = pOwn && m_p3DScene ? m_p3DScene->GetSprite(nSprite) : nullptr;
    if (!pPortrait)
    {
        // Anyone else speaks from the plain pop-up in the corner, with his small portrait.
        const std::string portrait = bAlive ? MiniPortrait(pSpeaker->GetPortraitFileName(true))
                                            : std::string(GAME_GetEditionPath(GENERIC_CAPTAIN_PORTRAIT));
        auto* pPlain = new CDlgBttlArmyPopupMsg(std::string(GAME_GetEditionPath(PLAIN_POPUP)).c_str(), "",
                                                PLAIN_POPUP_POINT, PLAIN_POPUP_POINT, nTextIndex, PLAIN_POPUP_TEXT);
        pPlain->AddMiniPortrait(portrait.c_str());
        return pPlain;
    }
    const std::string face = BTTL3D::GetPopupFace(nMessageID);
    const BTTL3D::SJuskBubbleLayout layout = BTTL3D::GetJuskBubbleLayout(pPortrait->GetPosition().x);
    const std::string facePicture = GAME_GetEditionPath((std::string(EMOTION_FACE) + face + ".bmp").c_str());
    const std::string bubble =
        GAME_GetEditionPath((std::string(layout.bPointsRight ? RIGHT_BUBBLE : LEFT_BUBBLE) + face + ".bmp").c_str());
    return CDlgBttlArmyPopupMsg::ConstructVariant2(
        *pSpeaker, *pPortrait, nSprite, facePicture.c_str(), bubble.c_str(), layout.ptFace, layout.ptBubble, false,
        !BTTL3D::KeepsPortraitHidden(nTextIndex), nTextIndex, layout.ptText - layout.ptFace);
}

const CDivision* CDDModeBattle3D::FindLocalDivisionOf(const CPerson& general) const
{
    const CArmy* pLocal = m_pBattle->GetLocalArmy();
    if (!pLocal)
        return nullptr;
    for (const CDivision* pDivision : pLocal->m_DivList)
        if (pDivision && pDivision->GetGeneral() == &general)
            return pDivision;
    return nullptr;
}

void CDDModeBattle3D::ShowPortraitAfterPopup(const CDlgBttlArmyPopupMsg& popup)
{
    if (popup.m_nHiddenPortraitSprite < 0 || !m_p3DScene)
        return;
    if (CDDSprite* pPortrait = m_p3DScene->GetSprite(popup.m_nHiddenPortraitSprite))
        popup.ShowAnchorAfterPopup(*pPortrait);
}

void CDDModeBattle3D::ClosePopupAfterItsTime(DWORD dwNow)
{
    auto* pPopup = dynamic_cast<CDlgBttlArmyPopupMsg*>(m_pDialog);
    if (pPopup && !pPopup->m_bModal && dwNow - m_dwDialogOpenedTime > pPopup->m_dwDisplayTime)
        pPopup->m_bCloseRequested = true;
}

void CDDModeBattle3D::CloseLostReserveDivisions(const CDlgBttlArmyPopupMsg& popup)
{
    // The words that the reserves are lost take their portraits off the panel. The division's
    // state is the battle's: the screen only stops showing it.
    if (popup.m_nTextIndex != LOST_RESERVES_TEXT && popup.m_nTextIndex != LAST_RESERVES_TEXT)
        return;
    const int32_t nSquare = popup.m_nSquareNumber;
    if (nSquare < RESERVE_FIRST || nSquare > RESERVE_LAST || !m_p3DScene)
        return;
    // Only a reserve division of the player's own army has a portrait on the panel to take off.
    const CArmy* pLocal = m_pBattle->GetLocalArmy();
    if (!pLocal)
        return;
    CDivList reserves;
    pLocal->CollectReserveDivisions(reserves, false, false, true);
    if (!reserves.GetDivision(nSquare, false, false))
        return;
    m_PortraitTops.erase(nSquare);
    for (int32_t nBase : {BTTL3D::PORTRAIT_SPRITE_BASE, CDDModeBattle3DInput::WOUNDED_MARKER_FIRST,
                          CDDModeBattle3DInput::DEAD_MARKER_FIRST})
        if (CDDSprite* pSprite = m_p3DScene->GetSprite(nBase + nSquare))
            pSprite->SetVisible(false);
}

void CDDModeBattle3D::DisplaySkillPopup(const CPopupMsgDataSet& message)
{
    if (message.m_nMessageID != BTTL3D::POPUP_SKILL_MESSAGE)
        return;
    CDivision* pDivision = FindPopupDivision(message.m_pSubject);
    CPerson* pSpeaker = pDivision ? pDivision->GetGeneral() : nullptr;
    // A skill's own message names its bit and which of its words (use, success, failure, end); the
    // worded ones carry their text.
    int32_t nTextIndex = message.m_nParam2;
    if (message.m_nParam1 > 0)
    {
        const CPopupBattleSides sides(*m_pBattle->GetBattlefield());
        nTextIndex = CPerson::GetSkillMessageText(message.m_nParam1, message.m_nParam2, &sides, pSpeaker);
    }
    const CArmy* pLocal = m_pBattle->GetLocalArmy();
    const bool bOwnNation = pSpeaker && pLocal && pSpeaker->m_nNationID == pLocal->m_nNationID;
    int32_t nShown = -1;
    if (nTextIndex < 0 ||
        !BTTL3D::GetSkillPopupText(nTextIndex, pSpeaker != nullptr, pSpeaker && pSpeaker->m_bAlive, bOwnNation, nShown))
        return;
    // A fallen general's words come from nobody's face.
    const bool bAlive = pSpeaker && pSpeaker->m_bAlive;
    CDlgBttlArmyPopupMsg* pDialog = NewTalkBubble(bAlive ? pDivision : nullptr, nShown);
    pDialog->m_dwDisplayTime = BTTL3D::GetPopupDisplayTime(BTTL3D::POPUP_SKILL_MESSAGE);
    pDialog->m_nSquareNumber = pDivision ? pDivision->GetDivisionNo() : -1;
    OpenOrQueueDialog(pDialog);
}

// The set-up lobby's army buttons and the own slot's colour: refilling and disbanding the army, the
// capitals' soldier stocks the army is raised from, a general's own dialog opened from his card,
// and the colour arrows with the slots' swatches. Each change of the army is sent to the partner
// at once, so that both programs fight with the army the player sees.
#include "campaign/CampaignData.h"
#include "campaigndialogs/DDDlgPersonnelInfo.h"
#include "campaigndialogs/DDDlgYarvGeneralInfo.h"
#include "castles/Castle.h"
#include "foundation/ColorConversionDB.h"
#include "foundation/Edition.h"
#include "foundation/FileStream.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/SysClock.h"
#include "lobby/DDModeMultiSetup.h"
#include "lobby/LobbyCapitalTroops.h"
#include "lobby/LobbyScreenParts.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/NationColorName.h"
#include "ui/DDSprite.h"
#include "ui/ImageSet.h"
#include "ui/MyImage.h"
#include "ui/Scene.h"

#include <cstdio>
#include <map>

namespace
{
// A press tops each general up by at most this share of a full division.
constexpr int32_t BUTTONS_REFILL_PERCENT = 25;
// A card's sprite id is its general's id plus this, so general 5 has card 49. The army panel makes
// the cards with an offset of the same value; if the two differed, a click would find the wrong
// general or none.
constexpr int32_t BUTTONS_CARD_OFFSET = 44;
const CPoint2i BUTTONS_GENERAL_INFO_AT(162, 88);
const CPoint2i BUTTONS_PERSON_CARD_AT(213, 171);
constexpr const char* BUTTONS_PERSON_CARD_BACKGROUND = "Images\\multi\\dlgPersonalInfo_bkgnd.bmp";
// The colour swatches: image set 11 + colour, sprite 100051 + 18 x slot + colour.
constexpr int32_t BUTTONS_SWATCH_SET = 11;
constexpr int32_t BUTTONS_SWATCH_FIRST = 100051;
constexpr const char* BUTTONS_SWATCH_PICTURE = "Images\\multi\\multisetup_icon_CivColorGeneric.bmp";
constexpr const char* BUTTONS_COLOUR_TABLE = "data\\cmn\\cmn_data_PurpleToAll18.cdb";
constexpr int32_t BUTTONS_SWATCH_X = 631;

// Decides two things together: whether a refill costs gold, and which dialog shows a general. The
// three editions named here refill from the capital's stocks and use the general-info pop-up.
bool ButtonsBuysTroops()
{
    const EEdition eEdition = GAME_GetEdition();
    return eEdition != EDITION_CIRN && eEdition != EDITION_BEXA && eEdition != EDITION_DOLV;
}

// The swatch picture in the colour: the table's pairs replace the picture's purples one by one.
void ButtonsRecolour(CDDImageSet* pSet, const CColorConversionDB& table, int32_t nColour)
{
    // A picture that failed to load gives a null image, which leaves the entry null as well, so
    // the function returns without touching anything.
    CMyImage* pImage = pSet ? pSet->GetImage() : nullptr;
    char name[64] = {};
    // The table is searched by this exact name. A name too long for the buffer is cut and still
    // terminated, and would then not match its entry.
    std::snprintf(name, sizeof(name), "Purple To %s", GAME_GetNationColorName(nColour));
    const CColorConversion* pEntry = pImage ? table.GetEntry(table.FindByName(name)) : nullptr;
    if (!pEntry)
        return;
    for (int32_t i = 0; i < pEntry->GetPairCount(); ++i)
        pImage->ReplaceColor(static_cast<DWORD>(pEntry->GetSourceColor(i)),
                             static_cast<DWORD>(pEntry->GetTargetColor(i)));
}
} // namespace

// Null when any link is absent: the session, the local player's slot, the campaign, his nation in
// it, or that nation's capital. Callers must test the result.
CCastle* CDDModeMultiSetup::FindLocalCapital() const
{
    const CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    const CNation* pNation = pLocal && m_pCampaign ? m_pCampaign->FindNation(pLocal->m_nNation) : nullptr;
    return pNation ? pNation->GetCapital() : nullptr;
}

void CDDModeMultiSetup::ResetCapitalTroops()
{
    if (m_pCampaign)
        CLobbyCapitalTroops::ResetCapitalTroops(*m_pCampaign);
}

// Changes only this program's army and stocks. Sending the army and redrawing the gold are left to
// the caller, as PressDisband does.
void CDDModeMultiSetup::DisbandArmy()
{
    CLobbyArmy& army = m_Armies.GetLocalArmy();
    // The soldiers go back before the generals are dismissed, because the return is worked out
    // from the list of generals. Without a capital to take them, the stocks of the campaign are
    // reset instead.
    if (CCastle* pCapital = FindLocalCapital())
        CLobbyCapitalTroops::ReturnTroops(army.GetGenerals(), *pCapital);
    else
        ResetCapitalTroops();
    army.DisbandArmy(m_SetupInfo.m_gameInfo.m_nGold);
    LOG_Message(200, "CDDModeMultiSetup: the army is disbanded, %d gold\n", army.GetGold());
}

void CDDModeMultiSetup::PressDisband()
{
    const CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    // A player who has marked himself ready can no longer change his army. A local player found
    // here also proves that the session exists, which the send below relies on.
    if (!pLocal || pLocal->m_bFlag)
        return;
    DisbandArmy();
    LOG_Message(200, "CDDModeMultiSetup: the player disbands his army\n");
    UpdateGoldText();
    m_pSession->GetMessenger().SendArmy(MULTISETUP_ALL_PLAYERS, -1, SYS_GetTime());
}

void CDDModeMultiSetup::RefillArmy()
{
    const CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    CLobbyArmy& army = m_Armies.GetLocalArmy();
    CCastle* pCapital = FindLocalCapital();
    // With no general to fill, or no capital to fill him from, nothing is changed and nothing is
    // sent.
    if (!pLocal || pLocal->m_bFlag || !pCapital || army.GetGenerals().GetCount() == 0)
        return;
    if (ButtonsBuysTroops())
    {
        // The purchase works on a copy of the gold, and what is left is written back, never below
        // zero: a remainder of -5 would be stored as 0.
        int32_t nGold = army.GetGold();
        pCapital->BuyArmyTroops(army.GetGenerals(), nGold, BUTTONS_REFILL_PERCENT, pLocal->m_nValue);
        army.SetGold(std::max(0, nGold));
    }
    else
        pCapital->RefillArmyTroops(army.GetGenerals(), BUTTONS_REFILL_PERCENT);
    // The sum serves the log line only; a null entry counts as no soldiers. At 25 percent a press,
    // an empty division needs at least four presses to fill.
    int32_t nTroops = 0;
    for (const CPerson* pGeneral : army.GetGenerals())
        nTroops += pGeneral ? pGeneral->m_nTroops : 0;
    LOG_Message(200, "CDDModeMultiSetup: the army is refilled to %d soldiers, %d gold\n", nTroops, army.GetGold());
    UpdateGoldText();
    m_pSession->GetMessenger().SendArmy(MULTISETUP_ALL_PLAYERS, -1, SYS_GetTime());
}

void CDDModeMultiSetup::ShowGeneralInfo(CPerson& general)
{
    // One dialog at a time: a request made while another is open is dropped, not queued.
    if (m_pDialog)
        return;
    if (!ButtonsBuysTroops())
    {
        CDDDlgYarvGeneralInfo::SOptions options;
        options.bMultiPlay = true;
        NewDialog(new CDDDlgYarvGeneralInfo(BUTTONS_GENERAL_INFO_AT, &general, m_Armies.GetLocalArmy().GetGenerals(),
                                            m_pCampaign.get(), options));
    }
    else
    {
        CDDDlgPersonnelInfo::SOptions options;
        options.bMultiplayer = true;
        NewDialog(new CDDDlgPersonnelInfo(GAME_GetEditionPath(BUTTONS_PERSON_CARD_BACKGROUND), BUTTONS_PERSON_CARD_AT,
                                          &general, options));
    }
    LOG_Message(200, "CDDModeMultiSetup: the dialog of general %d is open\n", general.GetID());
}

// True only when a card was hit and its general found in the local army, so the caller can tell
// whether the click was used.
bool CDDModeMultiSetup::OpenCardInfo(const CPoint2i& point)
{
    // Testing for an open dialog here, before the card's bars are hidden, keeps ShowGeneralInfo
    // from refusing and leaving the card without them.
    if (m_pDialog || m_nDraggedCard != -1)
        return false;
    for (int32_t nCard : m_CardIDs)
        if (CLobbyScreenParts::IsOn(m_pScene, nCard, point))
            if (CPerson* pGeneral = m_Armies.GetLocalArmy().GetGenerals().FindByID(nCard - BUTTONS_CARD_OFFSET))
            {
                // The bars go while the pop-up shows him; the card is redrawn when it closes.
                m_pScene->GetSprite(nCard)->SetChildrenVisible(false);
                ShowGeneralInfo(*pGeneral);
                return true;
            }
    return false;
}

void CDDModeMultiSetup::ChangeColour(bool bUp)
{
    CMultiPlayerInfo* pLocal = m_pSession ? m_pSession->GetSlots().GetLocalPlayer() : nullptr;
    if (!pLocal || pLocal->m_bFlag)
        return;
    // The slot's own record is changed in place, so the log line, the record sent to the partner
    // and the redrawn slots all show the new colour.
    m_pSession->GetSlots().ChangeColour(*pLocal, bUp);
    LOG_Message(200, "CDDModeMultiSetup: the local player takes colour %d\n", pLocal->m_nColour);
    SendOwnRecord();
    RefreshSlots();
}

void CDDModeMultiSetup::BuildColourSwatches()
{
    CColorConversionDB table;
    CFileStream stream;
    // A table that cannot be opened does not stop the work: the swatches are still made, in the
    // picture's own colours.
    if (stream.Open(GAME_GetEditionPath(BUTTONS_COLOUR_TABLE), "rb"))
    {
        if (!table.Read(stream))
            LOG_Message(100, "CDDModeMultiSetup: the colour table cannot be read; the swatches stay purple\n");
        stream.Close();
    }
    for (int32_t nColour = 0; nColour < MULTISETUP_COLOUR_COUNT; ++nColour)
    {
        // Each colour loads the picture into a set of its own, since recolouring alters the image
        // itself; one shared set could not hold several colours.
        CDDImageSet* pSet = m_pScene->NewImageSet(GAME_GetEditionPath(BUTTONS_SWATCH_PICTURE),
                                                  BUTTONS_SWATCH_SET + nColour, 1, 1, nullptr, true);
        ButtonsRecolour(pSet, table, nColour);
        // One hidden swatch per slot, at the same place for every colour. Slot 1 with colour 3
        // gets sprite 100051 + 18 + 3 = 100072 at height 84 + 40 = 124. The step of 18 keeps the
        // slots' ids apart only while there are at most 18 colours.
        for (int32_t k = 0; pSet && k < MULTISETUP_SLOT_COUNT; ++k)
            if (CDDSprite* pSwatch = m_pScene->NewSprite2(pSet, BUTTONS_SWATCH_FIRST + 18 * k + nColour,
                                                          BUTTONS_SWATCH_X, 84 + 40 * k, 2))
                pSwatch->SetVisible(false);
    }
}

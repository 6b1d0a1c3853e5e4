/*
 * Announces that a castle's holder has rebelled, with picture, message and voice all following
 * from one notice. The constructor chooses the background, works out the message key and keeps it,
 * then adds the portrait and calls AddGovernorBox for the labelled rows and the two flags. People,
 * castles and nations are looked up in the campaign by the ids in the notice, and a failed lookup
 * leaves a gap instead of stopping the build. The voice comes later: the first UpdateRollover
 * derives its file from the stored message key.
 */
#include "events/DlgRebellion.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "events/EventDialogParts.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/Game.h"
#include "shell/NationColorName.h"
#include "shell/SoundX.h"

#include <cstdio>

namespace
{
const CPoint2i REBELLION_AT(213, 171);
constexpr int32_t REBELLION_STAMP_SET = 16;
constexpr int32_t REBELLION_PORTRAIT_SET = 0;
// The governor box and its rows, the values 140 right of their labels.
const CPoint2i GOVERNOR_BOX_AT(275, 148);
constexpr int32_t VALUE_OFFSET = 140;
const CPoint2i FORMER_FLAG_OFFSET(4, 72);
const CPoint2i NEW_FLAG_OFFSET(232, 76);
constexpr int32_t FLAG_DEPTH = 32667;

// A founded nation never counts as joining the player, even if its id equals his. Picture and
// message both rely on this test, so the two cannot disagree.
bool RebellionJoinsPlayer(const SRebellionNotice& notice, int32_t nPlayerNationID)
{
    return !notice.bFoundedNation && notice.nNationID == nPlayerNationID;
}

// The messages the voices speak, in the order they are matched; any other has the plain voice.
struct SVoice
{
    const char* pMessage;
    const char* pFile;
};
// Each name must be spelled as in GetMessageKey, because GetVoiceFile compares complete keys. A
// message changed in one place alone would fall back to the plain voice.
constexpr SVoice VOICES[] = {
    {"WRLD_REBELLIONDLG_MSG_JOIN_US", "sound\\dlg\\sfx_jusk_wrld_rebelliondlg_msg_join_us.wav"},
    {"WRLD_REBELLIONDLG_MSG_DEFECT_TO_ENEMY", "sound\\dlg\\sfx_jusk_wrld_rebelliondlg_msg_defect_to_enemy.wav"},
    {"WRLD_REBELLIONDLG_MSG_JOIN", "sound\\dlg\\sfx_jusk_wrld_rebelliondlg_msg_join.wav"},
    {"WRLD_REBELLIONDLG_MSG_DEFECT_TO_NEW_NATION",
     "sound\\dlg\\sfx_jusk_wrld_rebelliondlg_msg_defect_to_new_nation.wav"},
};
const char* const PLAIN_VOICE = "sound\\dlg\\sfx_jusk_wrld_rebelliondlg_msg.wav";

std::string FullKey(const char* pName)
{
    return GAME_MakeTextKey(pName, false);
}
} // namespace

// GetPicture is called for the base's argument, before any member of this dialog exists, so it has
// to work from the notice and the player's nation id alone.
CDlgRebellion::CDlgRebellion(const SRebellionNotice& notice, CCampaignData& campaign)
    : CDDDlgClickableImage(GAME_GetEditionPath(GetPicture(notice, campaign.m_nPlayerNationID)), REBELLION_AT, true)
{
    m_nDialogID = DIALOG_TYPE;
    m_pPerson = campaign.FindPerson(notice.nRebelID);
    // Kept as a member because UpdateRollover needs the same key to choose the voice.
    m_strMessageTag = GetMessageKey(notice, campaign.m_nPlayerNationID).c_str();
    NewImageSetSprite(GAME_GetEditionPath(DIALOG_STAMP_IMAGE), REBELLION_STAMP_SET, REBELLION_STAMP_SET, 1, 1, 30, 25,
                      1, true);
    EVT_AddText(*this, TEXT_MESSAGE, m_strMessageTag.GetText(), CPoint2i(65, 27));
    // The rebel may not be found; the portrait here and the name in the box are then left out.
    if (m_pPerson)
        EVT_AddMediumPortrait(*this, *m_pPerson, REBELLION_PORTRAIT_SET, CPoint2i(36, 65), false);
    AddGovernorBox(notice, campaign);
}

void CDlgRebellion::AddGovernorBox(const SRebellionNotice& notice, CCampaignData& campaign)
{
    const CPoint2i& b = GOVERNOR_BOX_AT;
    NewImageSetSprite(GAME_GetEditionPath("images\\cmn\\cmn_governor_rebel_box.BMP"), GOVERNOR_BOX_ID, GOVERNOR_BOX_ID,
                      1, 1, b.x, b.y, 1, true);
    // Adds a label and returns where its value goes, 140 to the right on the same line. For the
    // offset (10, 5) the label stands at (285, 153) and the value at (425, 153).
    auto label = [&](int32_t nID, const char* pName, const CPoint2i& offset)
    {
        EVT_AddText(*this, nID, FullKey(pName), b + offset);
        return b + offset + CPoint2i(VALUE_OFFSET, 0);
    };
    const CPoint2i governorAt = label(TEXT_GOVERNOR_LABEL, "WRLD_REBELLIONDLG_GOV_LABEL", CPoint2i(10, 5));
    if (m_pPerson)
        EVT_AddPlainText(*this, TEXT_REBEL, m_pPerson->GetLocalizedName(), governorAt, 0);
    const CPoint2i castleAt = label(TEXT_CITY_LABEL, "WRLD_REBELLIONDLG_REBELLING_CASTLE_LABEL", CPoint2i(10, 25));
    if (const CCastle* pCastle = campaign.FindCastle(notice.nCastleID))
        EVT_AddCityName(*this, TEXT_CITY, *pCastle, castleAt);
    // Looked up once and used twice, for the name on this row and for the flag at the end; the new
    // nation is handled likewise.
    const CNation* pFormer = campaign.FindNation(notice.nFormerNationID);
    const CPoint2i formerAt = label(TEXT_FORMER_NATION_LABEL, "WRLD_REBELLIONDLG_FORMER_CLAN_LABEL", CPoint2i(10, 50));
    if (pFormer)
        EVT_AddNationName(*this, TEXT_FORMER_NATION, *pFormer, formerAt);
    // A nation that could not be founded leaves its name out; the notice is shown all the same.
    const CNation* pNation = campaign.FindNation(notice.nNationID);
    const CPoint2i nationAt =
        label(TEXT_NATION_LABEL,
              notice.bFoundedNation ? "WRLD_REBELLIONDLG_NEW_CLAN_LABEL" : "WRLD_REBELLIONDLG_NEW_CLAN_JOIN_LABEL",
              CPoint2i(10, 115));
    if (pNation)
        EVT_AddNationName(*this, TEXT_NATION, *pNation, nationAt);
    // Both calls accept null, so a nation that was not found simply has no flag.
    AddFlag(pFormer, FORMER_FLAG_ID, b + FORMER_FLAG_OFFSET);
    AddFlag(pNation, NEW_FLAG_ID, b + NEW_FLAG_OFFSET);
}

// Draws two sprites at one point, the coloured ground and then the flag. It uses nFlagID and the
// id just below it, as set and as sprite, so flag ids must be at least two apart.
void CDlgRebellion::AddFlag(const CNation* pNation, int32_t nFlagID, const CPoint2i& at)
{
    if (!pNation)
        return;
    char path[256];
    std::snprintf(path, sizeof(path), "images\\cmn\\nationflags\\cmn_btn_NationFlagBkgnd%sMini.bmp",
                  GAME_GetNationColorName(pNation->m_nColorIndex));
    // The ground lies one depth step from the flag, 32666 against 32667, which keeps the two in a
    // fixed order although they share a position.
    NewImageSetSprite(GAME_GetEditionPath(path), nFlagID - 1, nFlagID - 1, 1, 3, at.x, at.y, FLAG_DEPTH - 1, false);
    // A negative flag id means the nation has no numbered flag, and a stand-by number fills the
    // file name instead.
    const int32_t nNumber = pNation->m_nNationFlagID < 0 ? FLAG_WITHOUT_NUMBER : pNation->m_nNationFlagID;
    // The number is padded to three digits, so flag 7 reads "cmn_btn_NationFlag007.bmp". The path
    // buffer is free to be reused, as the ground's sprite has already been made from it.
    std::snprintf(path, sizeof(path), "images\\cmn\\nationflags\\cmn_btn_NationFlag%.3d.bmp", nNumber);
    NewImageSetSprite(GAME_GetEditionPath(path), nFlagID, nFlagID, 1, 3, at.x, at.y, FLAG_DEPTH, false);
}

HRESULT CDlgRebellion::UpdateRollover()
{
    // The voice starts with the first rollover update rather than in the constructor, so building
    // the dialog makes no sound.
    if (!m_bVoicePlayed)
    {
        // Set before the attempt, so a missing sound manager or a sound that fails to load is not
        // tried again on each update.
        m_bVoicePlayed = true;
        if (g_pSoundManager &&
            g_pSoundManager->NewSound(GAME_GetEditionPath(GetVoiceFile(m_strMessageTag.GetText())), VOICE_SOUND_ID))
            g_pSoundManager->Play(VOICE_SOUND_ID, 0, 10000, 10000, CPoint2i());
    }
    return CDDDlgClickableImage::UpdateRollover();
}

// Compares whole keys, so "..._MSG_JOIN_US" is not mistaken for "..._MSG_JOIN". The plain
// "..._MSG" has no entry and gets PLAIN_VOICE.
const char* CDlgRebellion::GetVoiceFile(const std::string& messageTag)
{
    for (const SVoice& voice : VOICES)
        if (messageTag == FullKey(voice.pMessage))
            return voice.pFile;
    return PLAIN_VOICE;
}

// Picks among five messages by whether a nation was founded and where the player stands. If the
// player is nation 3, a rebel going from 3 to 5 gives DEFECT_TO_ENEMY, from 4 to 3 JOIN_US and
// from 4 to 5 JOIN.
std::string CDlgRebellion::GetMessageKey(const SRebellionNotice& notice, int32_t nPlayerNationID)
{
    const bool bPlayersLeader = notice.nFormerNationID == nPlayerNationID;
    // Founding is settled first, so the tests below deal with rebels who join an existing nation.
    if (notice.bFoundedNation)
        return FullKey(bPlayersLeader ? "WRLD_REBELLIONDLG_MSG_DEFECT_TO_NEW_NATION" : "WRLD_REBELLIONDLG_MSG");
    // Tested before the former nation is considered, so joining the player wins even if the
    // rebel's former nation was the player's too.
    if (RebellionJoinsPlayer(notice, nPlayerNationID))
        return FullKey("WRLD_REBELLIONDLG_MSG_JOIN_US");
    return FullKey(bPlayersLeader ? "WRLD_REBELLIONDLG_MSG_DEFECT_TO_ENEMY" : "WRLD_REBELLIONDLG_MSG_JOIN");
}

// Only a rebel who joins the player gets the special picture; a founded nation and a move to
// another nation share the general one.
const char* CDlgRebellion::GetPicture(const SRebellionNotice& notice, int32_t nPlayerNationID)
{
    return RebellionJoinsPlayer(notice, nPlayerNationID) ? "images\\wrld\\dlgEventWithOptions_bkgndRiseNationJoinUs.bmp"
                                                         : "images\\wrld\\dlgEventWithOptions_bkgndRiseNation.bmp";
}

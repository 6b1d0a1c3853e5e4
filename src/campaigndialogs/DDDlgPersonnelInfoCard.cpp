// What the person card shows and where: the portrait with its stars and family icon, the first
// column of labelled values, the skills, the battle record with its icons, the two buttons and the
// biography box.
#include "campaign/CampaignData.h"
#include "campaigndialogs/CampaignDialogFonts.h"
#include "campaigndialogs/DDDlgCapturedCityPersonnelChoice.h"
#include "campaigndialogs/DDDlgPersonnelInfo.h"
#include "castles/Castle.h"
#include "castles/CastleList.h"
#include "dialogs/DialogHelpers.h"
#include "foundation/FlagWords.h"
#include "foundation/StringConversion.h"
#include "persons/Person.h"
#include "persons/PersonJobText.h"
#include "persons/PersonList.h"
#include "persons/PersonNameText.h"
#include "persons/PersonWorld.h"
#include "shell/EditionPaths.h"
#include "shell/EditionTexts.h"
#include "shell/TextFitting.h"
#include "shell/TextStartup.h"
#include "ui/TextBlock.h"

#include <string>

namespace
{
// The portrait's corner is also the origin of the first column: its x places the labels, and its y
// plus the portrait's height places the first row.
const CPoint2i CARD_PORTRAIT_AT(14, 26);
constexpr int32_t CARD_PORTRAIT_DEPTH = 5;
constexpr int32_t CARD_VALUE_FONT = 28;
constexpr int32_t ROW_STEP = 15;
// Distance from a label to its value. The second column keeps the same distance, 312 + 125 = 437,
// but has its own constants, so a change here must be repeated there.
constexpr int32_t CARD_VALUE_DX = 125;
constexpr int32_t SECOND_LABEL_X = 312;
constexpr int32_t SECOND_VALUE_X = 437;
constexpr int32_t SKILL_Y = 164;
constexpr int32_t RECORD_Y = 295;
constexpr int32_t TOOLTIP_WIDTH = 744;
// Both the number of cells in the star picture and the cap on the stars shown.
constexpr int32_t STAR_FRAMES = 5;
constexpr int32_t NAME_BUFFER = 770;
constexpr int32_t RULER_JOB = 16;
// Bravery is shown in hundreds of points.
constexpr int32_t BRAVERY_UNIT = 100;
const CPoint2i CARD_DESCRIPTION_AT(13, 240);
const CPoint2i HEADS_CUT_AT(515, 243);
const CPoint2i CARD_MORE_AT(260, 300);
constexpr int32_t SET_PORTRAIT = 7;
constexpr int32_t SET_STARS = 21;
constexpr int32_t SET_HEADS_CUT = 40;
constexpr int32_t SET_CARD_MORE = 41;
// Icon i takes image set FIRST_ICON_SET + i, so the nine listed icons use 31 to 39. A tenth would
// take 40, which is SET_HEADS_CUT.
constexpr int32_t FIRST_ICON_SET = 31;

// One icon of the card: its place, its picture below the edition's directory and the text tag of
// its tooltip.
struct SIcon
{
    int32_t x, y;
    const char* pImage;
    const char* pToolTip;
};
// A row's index gives both its image set and its sprite number, so moving a row renumbers the
// icon. The first five rows stand above the skill values and the last four above the battle
// record; the numbers below them have their own x values and must be moved along with the icons.
constexpr SIcon ICONS[CDDDlgPersonnelInfo::ICON_COUNT] = {
    {314, 115, "Images\\wrld\\wrld_icon_symbol_cavalry.BMP", "LOCALTEXT_Jusk_TOOLTIP_CITY_STATUS_CAVALRY"},
    {371, 115, "Images\\wrld\\wrld_icon_symbol_Linfantry.BMP", "LOCALTEXT_Jusk_TOOLTIP_CITY_STATUS_ASHI"},
    {428, 115, "Images\\wrld\\wrld_icon_symbol_Hinfantry.BMP", "LOCALTEXT_Jusk_TOOLTIP_CITY_STATUS_KSAM"},
    {485, 115, "Images\\wrld\\wrld_icon_symbol_archer.BMP", "LOCALTEXT_Jusk_TOOLTIP_CITY_STATUS_ARCHERS"},
    {540, 115, "Images\\wrld\\wrld_icon_symbol_rifle.BMP", "LOCALTEXT_Jusk_TOOLTIP_CITY_STATUS_RIFLEMEN"},
    {314, 250, "Images\\wrld\\wrld_icon_symbol_battlefield.BMP", "LOCALTEXT_Jusk_TOOLTIP_PERSONNEL_INFO_NUM_BTTL"},
    {371, 250, "Images\\wrld\\wrld_icon_symbol_bravery.BMP", "LOCALTEXT_Jusk_TOOLTIP_PERSONNEL_INFO_BRAVERY"},
    {428, 250, "Images\\wrld\\wrld_icon_symbol_flag.BMP", "LOCALTEXT_Jusk_TOOLTIP_PERSONNEL_INFO_FLAGS_CUT"},
    {485, 250, "Images\\wrld\\wrld_icon_symbol_head.BMP", "LOCALTEXT_Jusk_TOOLTIP_PERSONNEL_INFO_HEAD_CUT"},
};

// The division types of the five skill values, left to right under the icons.
constexpr int32_t SKILL_TYPES[] = {2, 0, 1, 4, 3};
// Paired index by index with SKILL_TYPES, whose size bounds the loop that reads both, so this
// array needs at least as many entries.
constexpr int32_t SKILL_X[] = {334, 391, 448, 505, 558};

// Indexed by the icon's sprite number minus SPRITE_RULER_ICON. The sprite numbers for ruler,
// spouse, child and other family must therefore be consecutive and in this order.
constexpr const char* FAMILY_ICONS[] = {"Images\\cmn\\cmn_icon_bigRuler.bmp", "Images\\cmn\\cmn_icon_bigSpouse.bmp",
                                        "Images\\cmn\\cmn_icon_bigChild.bmp",
                                        "Images\\cmn\\cmn_icon_bigOtherRoyalFamilyMember.bmp"};

// A null text gives an empty string. The buffer starts zeroed and the converter is told of one
// character less than it holds, which leaves room for the terminator.
std::u16string WidenPersonText(const char* pText)
{
    WCHAR buffer[CPerson::TEXT_SIZE] = {};
    STR_NarrowToWide(buffer, pText ? pText : "", CPerson::TEXT_SIZE - 1);
    return buffer;
}

// The name text of a key; "--" when the lookup knows no such person.
std::u16string NameTextOrDashes(const char* pKey, const CPerson& person)
{
    WCHAR buffer[NAME_BUFFER] = {};
    PERSON_GetNameText(pKey, &person, buffer, NAME_BUFFER);
    const std::u16string text = buffer;
    // An unknown person is recognised by the text that comes back, not by a result code: the word
    // may stand anywhere in it, and its case matters.
    return text.find(u"Unknown") != std::u16string::npos ? u"--" : text;
}

// Puts the text of a tag on a sprite as its tooltip. Without the sprite or the template nothing is
// added, so callers can pass the result of a failed creation straight in.
void AddToolTip(CDDDialog& dialog, CDDSprite* pSprite, const char* pTag)
{
    CTextBlock* pTemplate = DLG_GetTextTemplate(pTag);
    if (!pSprite || !pTemplate)
        return;
    CTextBlock tip;
    // Font and width are changed on a copy, so the template keeps its own for its other users.
    tip.CopyFrom(*pTemplate);
    tip.m_nFontID = CARD_VALUE_FONT;
    tip.m_nWidth = TOOLTIP_WIDTH;
    dialog.NewToolTip(pSprite, &tip, 0, 0);
}
} // namespace

// Builds the card from the back forwards. The portrait has to come before the first column, which
// starts below it. Without a person only the background is made, and that early return is what
// lets the methods called below use m_pPerson unchecked.
void CDDDlgPersonnelInfo::BuildCard(const char* pBackground)
{
    NewBackground(pBackground);
    if (!m_pPerson)
        return;
    AddPortrait();
    const CDDSprite* pPortrait = GetSprite(SPRITE_PORTRAIT);
    // One pixel is left under the portrait: a height of 100 puts the first row at 26 + 100 + 1 =
    // 127. Without a portrait sprite the column starts at 27.
    AddFirstColumn(CARD_PORTRAIT_AT.y + (pPortrait ? pPortrait->m_nHeight : 0) + 1);
    AddSecondColumn();
    AddIconsAndRecord();
    AddButtonsAndDescription();
}

// The stars and the family icon are slave sprites of the portrait, so neither is made when the
// portrait could not be.
void CDDDlgPersonnelInfo::AddPortrait()
{
    // The medium portrait: the base one is so tall that the first column's last row would run into
    // the biography box.
    const std::string portrait = CDDDlgCapturedCityPersonnelChoice::GetSizedPortraitPath(*m_pPerson, "Medium");
    CDDSprite* pPortrait = NewLabeledImageSprite(portrait.c_str(), m_pPerson->GetName(), SET_PORTRAIT, SPRITE_PORTRAIT,
                                                 NAME_FONT, 1, 1, CARD_PORTRAIT_AT.x, CARD_PORTRAIT_AT.y,
                                                 m_nContext + CARD_PORTRAIT_DEPTH, false, CPoint2i(-1, -1), true);
    if (!pPortrait)
        return;
    // The star picture holds one to five stars side by side.
    const int32_t nStars = m_pPerson->GetRewardStars();
    // Cells count from zero, so three stars select column 2. A count above five is held at column
    // 4, the last one, and a person without stars gets no sprite at all.
    if (nStars >= 1)
        if (CDDSprite* pStars =
                NewImageSetSlaveSprite(pPortrait, GAME_GetEditionPath("Images\\cmn\\cmn_icon_GoldRewardStar.bmp"),
                                       SET_STARS, SPRITE_STARS, 1, STAR_FRAMES, 5, 53, 1, true))
            pStars->SetCellColumn(std::min(nStars, STAR_FRAMES) - 1);
    if (!m_bMultiplayer && m_bShowFamilyIcon)
        AddFamilyIcon(pPortrait);
}

// Picks the sprite number of the one family icon a person gets, or -1 for none. The tests run from
// the closest tie to the loosest, and the first match wins. The ruler is known by his job alone,
// so he gets his icon even without a world to search.
int32_t CDDDlgPersonnelInfo::GetFamilyIconID() const
{
    if (m_pPerson->GetJob() == RULER_JOB)
        return SPRITE_RULER_ICON;
    const CPersonWorld* pWorld = m_pPerson->GetWorld();
    if (!pWorld)
        return -1;
    const int32_t nNation = m_pPerson->GetNationID();
    CPersonList family;
    pWorld->CollectRulerFamily(nNation, family, true, false, true);
    // Membership of the ruler's family is settled first; the spouse and child tests below only
    // choose which icon a member gets.
    if (!family.FindByID(m_pPerson->GetID()))
        return -1;
    const CPerson* pRuler = pWorld->GetRuler(nNation, false);
    // With no ruler to compare with, a family member still gets the general family icon.
    if (!pRuler)
        return SPRITE_FAMILY_ICON;
    if (pRuler->m_nSpouseID == m_pPerson->GetID())
        return SPRITE_SPOUSE_ICON;
    return m_pPerson->IsChildOf(pRuler->GetID()) ? SPRITE_CHILD_ICON : SPRITE_FAMILY_ICON;
}

void CDDDlgPersonnelInfo::AddFamilyIcon(CDDSprite* pPortrait)
{
    const int32_t nIcon = GetFamilyIconID();
    if (nIcon < 0)
        return;
    // An icon made earlier is found by its number and reused, so a repeated call only brings its
    // visibility back in line with the portrait's.
    CDDSprite* pIcon = GetSprite(nIcon);
    if (!pIcon)
        pIcon = NewImageSetSlaveSprite(pPortrait, GAME_GetEditionPath(FAMILY_ICONS[nIcon - SPRITE_RULER_ICON]), nIcon,
                                       nIcon, 1, 1, 2, 2, 1, true);
    if (pIcon)
        pIcon->SetVisible(pPortrait->IsVisible());
}

void CDDDlgPersonnelInfo::AddLabel(int32_t nID, const char* pTag, const CPoint2i& at)
{
    NewTextBlock(nID, DLG_GetTextTemplate(pTag), at);
}

// Shows ready text in the card's own value font, whereas AddLabel looks up a tag and takes the
// look of its template.
void CDDDlgPersonnelInfo::AddValue(int32_t nID, const std::u16string& text, const CPoint2i& at)
{
    NewTextBlockFromText(nID, CARD_VALUE_FONT, text.c_str(), at);
}

void CDDDlgPersonnelInfo::AddNumber(int32_t nID, int32_t nValue, const CPoint2i& at)
{
    AddValue(nID, WidenPersonText(std::to_string(nValue).c_str()), at);
}

// Adds a label and, CARD_VALUE_DX to its right, the name found under pKey. With bDisplayName set,
// editions with text variants show the person's GetName() instead, but a name that came out as
// dashes stays as dashes.
void CDDDlgPersonnelInfo::AddNameRow(int32_t nLabelID, const char* pLabelTag, int32_t nValueID, const char* pKey,
                                     bool bDisplayName, const CPoint2i& at)
{
    AddLabel(nLabelID, pLabelTag, at);
    std::u16string name = NameTextOrDashes(pKey, *m_pPerson);
    if (bDisplayName && name != u"--" && (g_dwEditionFlags & EDITION_FLAG_TEXT_VARIANTS) != 0)
        name = m_pPerson->GetName();
    // The value block is made from the label's own template, so that both look alike, and then has
    // its text replaced by the name.
    if (CTextBlock* pValue = NewTextBlock(nValueID, DLG_GetTextTemplate(pLabelTag), at + CPoint2i(CARD_VALUE_DX, 0)))
        pValue->SetText(name);
}

// Lays out the rows from nTop downwards, ROW_STEP apart, by moving one point along. From 127 the
// full name stands at 127, the other name at 142, the age at 157 and so on to the influence at
// 217. A row put in between pushes all later ones down.
void CDDDlgPersonnelInfo::AddFirstColumn(int32_t nTop)
{
    CPoint2i at(CARD_PORTRAIT_AT.x, nTop);
    const CPoint2i value(CARD_VALUE_DX, 0);
    const CPoint2i step(0, ROW_STEP);
    // Only the listed persons have name texts under their keys; a person made during the campaign
    // is looked up by his own names, as in the other editions (his key would show "--").
    const bool bKeyed = DLG_IsYarvBexaCirn() && m_pPerson->m_bListed;
    const std::string nameKey = bKeyed ? m_pPerson->GetNameTextKey() : m_pPerson->GetFullName();
    AddNameRow(1, "LOCALTEXT_Jusk_PERSONNEL_INFO_FULL_NAME", TEXT_FULL_NAME, nameKey.c_str(), true, at);
    at = at + step;
    const std::string otherKey = bKeyed ? m_pPerson->GetOtherNameKey() : m_pPerson->m_szOtherName;
    AddNameRow(3, "LOCALTEXT_Jusk_PERSONNEL_INFO_OTHER_NAME", TEXT_OTHER_NAME, otherKey.c_str(), false, at);
    at = at + step;
    AddLabel(16, "LOCALTEXT_Jusk_PERSONNEL_INFO_AGE", at);
    // The campaign's year gives the age; the person falls back to his own year without one.
    if (m_bMultiplayer)
        AddValue(TEXT_AGE, u"?", at + value);
    else
        AddNumber(TEXT_AGE, m_pPerson->GetAge(m_pCampaign ? m_pCampaign->GetCurrentYear() : CPerson::CURRENT_YEAR),
                  at + value);
    at = at + step;
    AddLabel(18, "LOCALTEXT_Jusk_PERSONNEL_INFO_JOB", at);
    NewTextBlock(TEXT_JOB, DLG_GetTextTemplate(GAME_GetPersonJobTextIndex(m_pPerson, GetCastleList())), at + value);
    at = at + step;
    AddLabel(109, "LOCALTEXT_Jusk_PERSONNEL_INFO_IDENTITY", at);
    NewTextBlock(TEXT_IDENTITY, GAME_GetPalaceRankTitle(m_pPerson->m_nTitleRank), at + value);
    at = at + step;
    AddLabel(8, "LOCALTEXT_Jusk_PERSONNEL_INFO_LOYALTY", at);
    // A ruler who has a nation shows dashes for his loyalty; everyone else shows the number.
    if (m_pPerson->GetNation() && m_pPerson->IsRuler())
        AddValue(TEXT_LOYALTY, u"--", at + value);
    else
        AddNumber(TEXT_LOYALTY, m_pPerson->GetLoyalty(), at + value);
    at = at + step;
    AddLabel(9, "LOCALTEXT_Jusk_PERSONNEL_INFO_INFLUENCE", at);
    AddNumber(TEXT_INFLUENCE, m_pPerson->GetPopularity(), at + value);
    // AddBaseCityRow reads the castle list through m_pCampaign without checking it, so the row
    // exists only when there is a campaign.
    if (m_pCampaign)
        AddBaseCityRow(at + step);
}

void CDDDlgPersonnelInfo::AddBaseCityRow(const CPoint2i& at)
{
    AddLabel(TEXT_BASE_CITY_LABEL, "LOCALTEXT_Jusk_PERSONNEL_INFO_BASE_CITY", at);
    const CPoint2i valueAt = at + CPoint2i(CARD_VALUE_DX, 0);
    // The base city is held as an ID. When no castle has that ID the row stays, with a question
    // mark for its value.
    if (const CCastle* pCastle = m_pCampaign->GetCastleList().FindByID(m_pPerson->m_nBaseCityID))
    {
        NewTextBlock(TEXT_BASE_CITY, DLG_GetTextTemplate(GAME_LookupCityNameId(CMyString(pCastle->GetName()))),
                     valueAt);
        return;
    }
    // Block 16 is the age label, which AddFirstColumn has made by now. Its font is borrowed for
    // the question mark, and the value font serves if the block is absent.
    const CTextBlock* pAgeLabel = GetTextBlock(16);
    NewTextBlockFromText(TEXT_BASE_CITY, pAgeLabel ? pAgeLabel->m_nFontID : CARD_VALUE_FONT, u"?", valueAt);
}

// Unlike the first column, this one stands at fixed heights and does not depend on the portrait.
void CDDDlgPersonnelInfo::AddSecondColumn()
{
    AddLabel(112, "LOCALTEXT_Jusk_PERSONNEL_INFO_POLITICAL_SKILL", CPoint2i(SECOND_LABEL_X, 26));
    AddNumber(TEXT_POLITICAL_SKILL, m_pPerson->m_nPoliticalSkill, CPoint2i(SECOND_VALUE_X, 26));
    AddLabel(114, "LOCALTEXT_Jusk_PERSONNEL_INFO_LEADERSHIP", CPoint2i(SECOND_LABEL_X, 41));
    AddNumber(TEXT_LEADERSHIP, m_pPerson->GetLeadership(false), CPoint2i(SECOND_VALUE_X, 41));
    AddLabel(116, "LOCALTEXT_Jusk_PERSONNEL_INFO_COMBAT_SKILL", CPoint2i(SECOND_LABEL_X, 56));
    AddNumber(TEXT_COMBAT_SKILL, m_pPerson->GetCombatSkill(false), CPoint2i(SECOND_VALUE_X, 56));
    AddLabel(120, "LOCALTEXT_Jusk_PERSONNEL_INFO_UNIT_SKILL", CPoint2i(SECOND_LABEL_X, 100));
    AddLabel(121, "LOCALTEXT_Jusk_PERSONNEL_INFO_SKILL", CPoint2i(SECOND_LABEL_X, 151));
    // The first value, for division type 2, goes to x 334 below the first icon at 314. The text
    // numbers run on from FIRST_SKILL_TEXT in screen order, not in the order of the types.
    for (size_t i = 0; i < std::size(SKILL_TYPES); ++i)
        AddNumber(FIRST_SKILL_TEXT + static_cast<int32_t>(i), m_pPerson->GetDivisionTypeSkill(SKILL_TYPES[i]),
                  CPoint2i(SKILL_X[i], SKILL_Y));
}

void CDDDlgPersonnelInfo::AddIconsAndRecord()
{
    for (int32_t i = 0; i < ICON_COUNT; ++i)
    {
        const SIcon& icon = ICONS[i];
        CDDSprite* pIcon =
            NewImageSetSprite(GAME_GetEditionPath(icon.pImage), FIRST_ICON_SET + i, FIRST_ICON_SPRITE + i, 1, 1, icon.x,
                              icon.y, m_nContext + CARD_PORTRAIT_DEPTH, true);
        AddToolTip(*this, pIcon, icon.pToolTip);
    }
    AddLabel(127, "LOCALTEXT_Jusk_PERSONNEL_INFO_BTTL_PERFORMANCE", CPoint2i(SECOND_LABEL_X, 225));
    const CReward& reward = m_pPerson->GetReward();
    // The battles shown are the sum of two separate counters.
    AddNumber(TEXT_BATTLES, reward.m_nBattlesA + reward.m_nBattlesB, CPoint2i(323, RECORD_Y));
    // Whole-number division drops the rest: a score of 250 shows 2, and one of 99 shows 0.
    AddNumber(TEXT_BRAVERY, reward.GetScore(true) / BRAVERY_UNIT, CPoint2i(380, RECORD_Y));
    AddNumber(TEXT_FLAGS, reward.m_anCounters[CReward::COUNTER_FLAGS_TAKEN], CPoint2i(437, RECORD_Y));
    // The figure is the length of the history list, the same count that decides whether the heads
    // button is shown.
    AddNumber(TEXT_HEADS, m_pPerson->m_lstHistory.GetCount(), CPoint2i(494, RECORD_Y));
}

void CDDDlgPersonnelInfo::AddButtonsAndDescription()
{
    CDDImageSet* pHeadsSet = NewButtonImageSet(GAME_GetEditionPath("Images\\cmn\\dlgPersonalInfo_heads_cut_btn.bmp"),
                                               SET_HEADS_CUT, 2, false);
    CDDCmdBtn* pHeads = NewCmb1(pHeadsSet, BUTTON_HEADS_CUT, HEADS_CUT_AT.x, HEADS_CUT_AT.y, 1);
    AddToolTip(*this, pHeads, "LOCALTEXT_Jusk_TOOLTIP_PERSONNEL_INFO_SEE_HEADS_CUT_DETAILS");
    // The button is always made but shown only outside multiplayer, and only when the history has
    // at least one entry.
    if (pHeads)
        pHeads->SetVisible(!m_bMultiplayer && m_pPerson->m_lstHistory.GetCount() > 0);
    CDDImageSet* pMoreSet =
        NewButtonImageSet(GAME_GetEditionPath("Images\\cmn\\cmn_btn_more.bmp"), SET_CARD_MORE, 2, false);
    CDDCmdBtn* pMore = NewCmb1(pMoreSet, BUTTON_MORE, CARD_MORE_AT.x, CARD_MORE_AT.y, 1);
    AddToolTip(*this, pMore, "LOCALTEXT_Jusk_TOOLTIP_PERSONNEL_INFO_SEE_ENTIRE_DESCRIPTION");
    // The button starts hidden. It has to exist before ShowDescription runs, because that method
    // finds it by its number and shows it when the text is too long.
    if (pMore)
        pMore->SetVisible(false);
    ShowDescription();
}

// Puts the biography into its box. Text that fits is left as it is, with the More button hidden;
// longer text is fitted to the box and the button shown.
void CDDDlgPersonnelInfo::ShowDescription()
{
    const std::string key = GetDescriptionKey();
    CTextBlock* pText = NewTextBlock(TEXT_DESCRIPTION, DLG_GetTextTemplate(key.c_str()), CARD_DESCRIPTION_AT);
    if (!pText)
        return;
    // The block gets the box's size before the test, and the test comes before the fitting, which
    // works on this same block.
    pText->m_nWidth = DESCRIPTION_WIDTH;
    pText->m_nHeight = DESCRIPTION_HEIGHT;
    if (DescriptionFits(pText))
        return;
    GAME_FitTextToWidth(pText, DESCRIPTION_WIDTH, DESCRIPTION_HEIGHT, 3);
    if (CDDSprite* pMore = GetSprite(BUTTON_MORE))
        pMore->SetVisible(true);
}

// The selected castle's figures in the status area at the right of the panel strip: its name over
// the rows of nation, governor, generals, population and armies on the left and the soldier and
// supply stocks against what the castle holds on the right. A castle the player's nation cannot
// see shows its name and owner and "??" for the rest.
#include "worldmap/DDModeWrld.h"

#include "campaign/CampaignData.h"
#include "castles/Castle.h"
#include "dialogs/DialogHelpers.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/TextFitting.h"
#include "shell/TextStartup.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/LocalTextManager.h"
#include "ui/TextBlock.h"

#include <cstdio>

namespace
{
// Builds the status area as one background sprite with invisible row sprites slaved to it, then
// fills those rows with text. ShowCastlePicture creates the background, and BuildCityInfoPanel can
// add rows only once that sprite exists. Afterwards the update, header, foreign and clear methods
// share no state but the sprite ids: they reach a row through SetPanelText, which looks the sprite
// up in the scene and replaces the text of its label. The name helpers turn campaign names into
// display text, falling back step by step when the text file has no entry.
constexpr int32_t STATUS_AREA_FILE = 2843;
constexpr int32_t ROW_SET = 3017;
constexpr const char* ROW_PATH = "images\\options\\options_btn_MenuItem.bmp";
// The status area lies on the strip, its top over the map's foot, and rides above the management
// panel when that slides up.
constexpr int32_t STATUS_AREA_HEIGHT = 177;
// Used both as the width of a row and as the limit the governor's name is fitted to. A value in
// the left column starts at x 162 and so ends at 307, just short of the right column's labels at
// 312.
constexpr int32_t VALUE_WIDTH = 145;
constexpr int32_t VALUE_FONT = 28;
constexpr int32_t NAME_FONT = 0;
// x is 0 because the title row is widened to the whole status area and its text centred in it.
const CPoint2i TITLE_AT(0, 23);

// A fixed caption. The position is an offset from the status area's corner, since the row is a
// slave of that sprite; pKey names the text template to copy and nTextID becomes the id of the
// copy.
struct SInfoLabel
{
    int32_t nSpriteID;
    CPoint2i at;
    const char* pKey;
    int32_t nTextID;
};
// Rows stand 19 pixels apart (50, 69, 88, 107, 126) and are 18 high, which leaves one pixel
// between them. The order of entries is free, because rows are found by sprite id.
const SInfoLabel INFO_LABELS[] = {
    {104100, CPoint2i(27, 50), "LOCALTEXT_CITY_INFO_NATION_LABEL", 22},
    {104101, CPoint2i(27, 69), "LOCALTEXT_CITY_INFO_GOVERNOR_LABEL", 23},
    {104107, CPoint2i(312, 126), "LOCALTEXT_CITY_INFO_SUPPLIES_LABEL", 27},
    {104103, CPoint2i(27, 88), "LOCALTEXT_CITY_INFO_GENERALS_LABEL", 25},
    {104106, CPoint2i(27, 107), "LOCALTEXT_CITY_INFO_POPULATION_LABEL", 34},
    {104104, CPoint2i(27, 126), "LOCALTEXT_CITY_INFO_ARMIES_LABEL", 26},
    {104108, CPoint2i(312, 50), "LOCALTEXT_CITY_INFO_LIGHT_INFANTRY_LABEL", 28},
    {104109, CPoint2i(312, 69), "LOCALTEXT_CITY_INFO_HEAVY_INFANTRY_LABEL", 29},
    {104112, CPoint2i(312, 107), "LOCALTEXT_CITY_INFO_CAVALRY_LABEL", 32},
    {104110, CPoint2i(312, 88), "LOCALTEXT_CITY_INFO_ARCHER_LABEL", 30},
};

// A cell whose text changes with the castle. It has no template key: it starts as an empty text
// block and is written later by sprite id.
struct SInfoValue
{
    int32_t nSpriteID;
    CPoint2i at;
    int32_t nTextID;
    int32_t nFont;
    int32_t nAlignment;
};
// Sprite ids of the value cells, shared by the table that builds them and the methods that write
// them. They must stay distinct from the caption ids above, as both live in the same scene.
enum : int32_t
{
    NATION_VALUE = 104113,
    GOVERNOR_VALUE = 104114,
    GENERALS_VALUE = 104116,
    ARMIES_VALUE = 104117,
    POPULATION_VALUE = 104119,
    SUPPLIES_VALUE = 104120,
    LIGHT_INFANTRY_VALUE = 104121,
    HEAVY_INFANTRY_VALUE = 104122,
    ARCHERS_VALUE = 104123,
    CAVALRY_VALUE = 104125,
};
// The y of an entry must match that of its caption in INFO_LABELS, for instance 126 for both the
// supplies caption and the supplies value.
const SInfoValue INFO_VALUES[] = {
    {NATION_VALUE, CPoint2i(162, 50), 35, NAME_FONT, TEXT_ALIGN_LEFT},
    {GOVERNOR_VALUE, CPoint2i(162, 69), 36, NAME_FONT, TEXT_ALIGN_LEFT},
    {SUPPLIES_VALUE, CPoint2i(452, 126), 37, VALUE_FONT, TEXT_ALIGN_LEFT},
    {GENERALS_VALUE, CPoint2i(162, 88), 39, VALUE_FONT, TEXT_ALIGN_LEFT},
    {POPULATION_VALUE, CPoint2i(162, 107), 42, VALUE_FONT, TEXT_ALIGN_LEFT},
    {ARMIES_VALUE, CPoint2i(162, 126), 40, VALUE_FONT, TEXT_ALIGN_LEFT},
    {LIGHT_INFANTRY_VALUE, CPoint2i(452, 50), 44, VALUE_FONT, TEXT_ALIGN_CENTRE},
    {HEAVY_INFANTRY_VALUE, CPoint2i(452, 69), 45, VALUE_FONT, TEXT_ALIGN_CENTRE},
    {ARCHERS_VALUE, CPoint2i(452, 88), 46, VALUE_FONT, TEXT_ALIGN_CENTRE},
    {CAVALRY_VALUE, CPoint2i(452, 107), 48, VALUE_FONT, TEXT_ALIGN_CENTRE},
};

// The stock lines: sprite and resource category.
const std::pair<int32_t, int32_t> RESOURCE_LINES[] = {
    {SUPPLIES_VALUE, CASTLE_CATEGORY_SUPPLIES},
    {LIGHT_INFANTRY_VALUE, 1},
    {HEAVY_INFANTRY_VALUE, 0},
    {ARCHERS_VALUE, 3},
    {CAVALRY_VALUE, 2},
};

// Turns each byte into one UTF-16 unit of the same number, so it suits single-byte text and does
// not decode multi-byte sequences. A null pointer gives an empty string.
std::u16string Widen(const char* p)
{
    std::u16string text;
    // The step through unsigned char matters where char is signed: byte 0xE9 must become 0x00E9,
    // not 0xFFE9.
    for (; p && *p; ++p)
        text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return text;
}

// The localised text of a name's block, or the name as the campaign writes it when the text file
// has no block for it.
std::u16string LocalisedName(int32_t nIndex, int32_t nUnknownIndex, const char* pName)
{
    // An index of zero or below means no block, and the index of the "unknown" entry is refused
    // too, so that the campaign's own name is shown instead of a general placeholder.
    const CTextBlock* pBlock = nIndex > 0 && nIndex != nUnknownIndex ? DLG_GetTextTemplate(nIndex) : nullptr;
    return pBlock && !pBlock->GetTextString().empty() ? pBlock->GetTextString() : Widen(pName);
}

std::u16string NationName(const CNation* pNation)
{
    if (!pNation)
        return u"??";
    return CDDModeWrld::GetNationDisplayName(*pNation);
}
} // namespace

std::u16string CDDModeWrld::GetNationDisplayName(const CNation& nation)
{
    // The name's text block; a nation whose name the text file does not know is known by its
    // ruler, and one without a ruler by the name the campaign writes.
    const CMyString name = nation.GetName();
    const int32_t nIndex = GAME_LookupNationNameId(name.GetText());
    // The same test as in LocalisedName, written out here because the ruler's name has to be tried
    // before the raw campaign name.
    const CTextBlock* pBlock =
        nIndex > 0 && nIndex != UNKNOWN_NATION_NAME_INDEX ? DLG_GetTextTemplate(nIndex) : nullptr;
    if (pBlock && !pBlock->GetTextString().empty())
        return pBlock->GetTextString();
    // Both a null and an empty ruler name are passed over, so the cell does not end up blank while
    // the campaign name is still available.
    if (CPerson* pRuler = nation.GetRuler(false); pRuler && pRuler->GetLocalizedName() && *pRuler->GetLocalizedName())
        return pRuler->GetLocalizedName();
    return Widen(name.GetText());
}

std::u16string CDDModeWrld::GetCastleDisplayName(const CCastle& castle)
{
    // Without a text manager the unknown index is -1. That can't equal a positive index, so only
    // the "greater than zero" test is left in LocalisedName.
    const int32_t nUnknown =
        g_pLocalTextManager ? g_pLocalTextManager->GetTextIndex("LOCALTEXT_Jusk_CASTLENAME_UNKNOWN") : -1;
    return LocalisedName(GAME_LookupCityNameId(CMyString(castle.GetName())), nUnknown, castle.GetName());
}

// Does nothing when the scene, the sprite or a text label is absent, so callers may write to rows
// that have not been built. The cast also yields null for a label that is not a text block.
void CDDModeWrld::SetPanelText(int32_t nSpriteID, const std::u16string& text)
{
    const CDDSprite* pSprite = m_pScene ? m_pScene->GetSprite(nSpriteID) : nullptr;
    if (auto* pText = pSprite ? dynamic_cast<CTextBlock*>(pSprite->GetLabel()) : nullptr)
        pText->SetText(text);
}

// For plain char text such as snprintf output; a null pointer blanks the cell. Literals written
// u"..." go to the other overload.
void CDDModeWrld::SetPanelText(int32_t nSpriteID, const char* pText)
{
    SetPanelText(nSpriteID, Widen(pText));
}

void CDDModeWrld::AttachLabel(CDDSprite* pSprite, int32_t nTextID, const char* pKey)
{
    if (!pSprite)
        return;
    // The sprite's present label is freed here and its pointer is stale until SetLabel replaces
    // it, so nothing that touches the label may come between the two lines. The label must
    // therefore be a heap block of the sprite's own, which is why the template is copied and not
    // attached itself.
    delete pSprite->GetLabel();
    pSprite->SetLabel(DLG_CopyTextBlock(DLG_GetTextTemplate(pKey), nTextID, CPoint2i(0, 0), pSprite->m_nDepth + 1));
}

// Gives the sprite an empty text block to be filled by SetPanelText, replacing and freeing the
// label it had. A null sprite is accepted, so a failed row creation can be passed straight in.
void CDDModeWrld::AttachValue(CDDSprite* pSprite, int32_t nTextID, int32_t nFont, int32_t nAlignment, int32_t nWidth)
{
    if (!pSprite)
        return;
    auto* pValue = new CTextBlock;
    pValue->m_nID = nTextID;
    pValue->m_nFontID = nFont;
    pValue->m_nAlignment = nAlignment;
    pValue->m_nWidth = nWidth;
    pValue->m_nHeight = 18;
    pValue->m_nDepth = pSprite->m_nDepth + 1;
    delete pSprite->GetLabel();
    pSprite->SetLabel(pValue);
}

// Creates the status area on first use and keeps it for later castles. A null castle empties the
// values but still leaves the area standing.
void CDDModeWrld::ShowCastlePicture(const CCastle* pCastle)
{
    CDDScrollScene* pScene = GetScrollScene();
    if (!pScene)
        return;
    if (!pScene->GetSprite(CITY_STATUS_AREA_SPRITE))
    {
        const CDDSprite* pFrame = pScene->GetSprite(MINIMAP_FRAME_SPRITE);
        const int32_t nDepth = (pFrame ? pFrame->m_nDepth : SCROLL_OVERLAY_DEPTH) + 1;
        // The area's foot meets the top of the closed management panel. SlideCityPanel places the
        // area with its own constant of 177; if the two differed, the area would jump at the first
        // step of a slide.
        pScene->NewOverlayImageSprite(FILE_GetFileName(STATUS_AREA_FILE), CITY_STATUS_AREA_SET, CITY_STATUS_AREA_SPRITE,
                                      1, 1, CITY_PANEL_X, CITY_PANEL_CLOSED_Y - STATUS_AREA_HEIGHT, nDepth, true);
    }
    if (!pCastle)
        ClearCityInfoPanel();
    SetCityStatusFrame(pCastle);
}

void CDDModeWrld::BuildCityInfoPanel()
{
    CDDScrollScene* pScene = GetScrollScene();
    CDDSprite* pArea = pScene ? pScene->GetSprite(CITY_STATUS_AREA_SPRITE) : nullptr;
    if (!pArea)
        return;
    if (!pScene->GetImageSet(ROW_SET))
        pScene->NewImageSet(GAME_GetEditionPath(ROW_PATH), ROW_SET, 1, 3, nullptr, true);
    // The rows only carry their texts: the status area's picture is their background.
    auto newRow = [&](int32_t nID, const CPoint2i& at)
    {
        // Slaved to the area, so the offsets in the tables are relative to it.
        CDDSprite* pRow = pScene->NewOverlaySlaveSprite1(pArea, ROW_SET, nID, at.x, at.y, 1);
        if (pRow)
        {
            pRow->SetTranslucent(true, false);
            pRow->SetAlpha(0.0f);
            // The row takes this size in place of the picture's cell size.
            pRow->m_nWidth = VALUE_WIDTH;
            pRow->m_nHeight = 18;
        }
        return pRow;
    };
    if (CDDSprite* pTitle = newRow(CITY_NAME_SPRITE, TITLE_AT))
    {
        // AttachValue gives the block an ordinary value's width, so the text and the row are both
        // widened below; otherwise the name would be centred in a narrow cell at the left.
        AttachValue(pTitle, CITY_NAME_TEXT, 11, TEXT_ALIGN_CENTRE);
        if (auto* pText = dynamic_cast<CTextBlock*>(pTitle->GetLabel()))
            pText->m_nWidth = pArea->m_nWidth;
        pTitle->m_nWidth = pArea->m_nWidth;
    }
    for (const SInfoLabel& label : INFO_LABELS)
        AttachLabel(newRow(label.nSpriteID, label.at), label.nTextID, label.pKey);
    for (const SInfoValue& value : INFO_VALUES)
        AttachValue(newRow(value.nSpriteID, value.at), value.nTextID, value.nFont, value.nAlignment);
}

void CDDModeWrld::ShowCityPanelHeader(const CCastle* pCastle)
{
    if (!pCastle || !m_pScene)
        return;
    // The capital is the ruler's: his name stands where a governor's would.
    CPerson* pLeader = pCastle->GetLeader();
    SetPanelText(GOVERNOR_VALUE, pLeader && pLeader->GetName() ? std::u16string(pLeader->GetName()) : u"??");
    // Fitting has to follow the SetPanelText above, because it works on the text the block holds
    // at that moment.
    if (const CDDSprite* pGovernor = m_pScene->GetSprite(GOVERNOR_VALUE))
        if (auto* pText = dynamic_cast<CTextBlock*>(pGovernor->GetLabel()))
            GAME_FitTextToWidth(pText, VALUE_WIDTH, -1, 1);
    SetPanelText(NATION_VALUE, NationName(pCastle->GetNation()));
    for (int32_t nSpriteID : {SUPPLIES_VALUE, GENERALS_VALUE, ARMIES_VALUE, POPULATION_VALUE, LIGHT_INFANTRY_VALUE,
                              HEAVY_INFANTRY_VALUE, ARCHERS_VALUE, CAVALRY_VALUE})
        SetPanelText(nSpriteID, u"??");
}

// The full view, with actual figures. A null castle leaves the cells as they were.
void CDDModeWrld::UpdateCityInfoPanel(const CCastle* pCastle)
{
    if (!pCastle || !m_pScene)
        return;
    ShowCityPanelHeader(pCastle);
    char szText[64];
    std::snprintf(szText, sizeof(szText), "%d", pCastle->m_GeneralList.GetCount());
    SetPanelText(GENERALS_VALUE, szText);
    std::snprintf(szText, sizeof(szText), "%d", pCastle->m_WorldArmyList.GetCount());
    SetPanelText(ARMIES_VALUE, szText);
    // Shown in whole thousands, rounded down: 54900 gives 54, and anything under 1000 gives 0.
    std::snprintf(szText, sizeof(szText), "%d", pCastle->GetPopulation() / 1000);
    SetPanelText(POPULATION_VALUE, szText);
    for (const auto& [nSpriteID, nCategory] : RESOURCE_LINES)
    {
        // Stock against capacity, each padded to five places: 850 of 3000 reads "  850 /  3000".
        // Longer numbers widen the text and are not cut.
        std::snprintf(szText, sizeof(szText), "%5d / %5d",
                      pCastle->GetResourceTotal(nCategory, false, false, false, false),
                      pCastle->GetResourceCapacity(nCategory, true));
        SetPanelText(nSpriteID, szText);
    }
}

// The restricted view: unlike ShowCityPanelHeader it hides the governor as well, leaving the
// nation as the one value written. The title row is not touched.
void CDDModeWrld::ShowForeignCastleInfo(const CCastle* pCastle)
{
    if (!pCastle)
        return;
    SetPanelText(NATION_VALUE, NationName(pCastle->GetNation()));
    for (int32_t nSpriteID : {GOVERNOR_VALUE, GENERALS_VALUE, ARMIES_VALUE, POPULATION_VALUE})
        SetPanelText(nSpriteID, u"??");
    for (const auto& line : RESOURCE_LINES)
        SetPanelText(line.first, u"??");
}

void CDDModeWrld::ClearCityInfoPanel()
{
    if (!m_pScene)
        return;
    // The title is hidden, not emptied. SetPanelText does not change visibility, so writing a new
    // name is not enough to bring it back.
    if (CDDSprite* pTitle = m_pScene->GetSprite(CITY_NAME_SPRITE))
        pTitle->SetVisible(false);
    for (int32_t nSpriteID : {NATION_VALUE, GOVERNOR_VALUE, GENERALS_VALUE, ARMIES_VALUE, POPULATION_VALUE})
        SetPanelText(nSpriteID, u"");
    for (const auto& line : RESOURCE_LINES)
        SetPanelText(line.first, u"");
}

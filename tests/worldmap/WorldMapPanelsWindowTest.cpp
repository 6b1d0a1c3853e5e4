// The player's panels in a real window on the sample campaign, driven by input: a click on his
// capital selects it, C raises its management panel, whose figures are read against what the
// campaign dump tool prints for that castle of the same campaign saved; the army button raises the
// army-management panel with the castle's persons; a tab's click turns the table to its second page
// and the down arrow scrolls it. The pictures are saved in <build>/tests/screens/ for a person to
// look at.
#include "frontend/FrontendFixture.h"

#include "campaign/CampaignData.h"
#include "castles/ArmyOrder.h"
#include "castles/Castle.h"
#include "dialogs/DlgHelp.h"
#include "dialogs/SaveSlotFiles.h"
#include "frontend/NewCampaign.h"
#include "persons/Person.h"
#include "shell/OptionsInfo.h"
#include "support/GameWindowTest.h"
#include "support/PersonSheetRows.h"
#include "ui/DDDialog.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr int32_t PANELS_CAMPAIGN = 2;
constexpr int32_t PANELS_NATION = 5;
constexpr int32_t PANELS_SAVE_SLOT = 1;

using WorldMapPanelsWindowTest = TGameWindowTest<FrontendTest>;

std::string PanelText(const CDDModeWrld& map, int32_t nSpriteID)
{
    const CDDSprite* pSprite = map.GetScrollScene()->GetSprite(nSpriteID);
    const auto* pText = pSprite ? dynamic_cast<const CTextBlock*>(pSprite->GetLabel()) : nullptr;
    return pText ? std::string(pText->GetTextString().begin(), pText->GetTextString().end()) : "<none>";
}

// A person's name as a cell shows it: whole, or cut short with a dot to fit its column.
bool ShowsName(const std::string& text, CPerson& person)
{
    const std::u16string wide(person.GetLocalizedName());
    const std::string name(wide.begin(), wide.end());
    if (text == name)
        return true;
    return text.size() > 1 && text.back() == '.' && name.compare(0, text.size() - 1, text, 0, text.size() - 1) == 0;
}

// The figures the dump tool prints for the castle ("population 12000 soldiers ... supplies 900 ..."),
// by name; empty when the tool or the castle's line is missing.
std::map<std::string, std::string> DumpedCastle(const std::string& file, int32_t nCastleID)
{
    std::map<std::string, std::string> figures;
    const std::string command = std::string(GAME_CAMPAIGN_DUMP) + " '" + file + "' 2>/dev/null";
    FILE* pPipe = popen(command.c_str(), "r");
    if (!pPipe)
        return figures;
    const std::string head = "  castle " + std::to_string(nCastleID) + " ";
    char szLine[2048];
    while (std::fgets(szLine, sizeof(szLine), pPipe))
    {
        const std::string line(szLine);
        if (line.rfind(head, 0) != 0)
            continue;
        std::istringstream words(line.substr(line.find(" population ")));
        std::string name;
        std::string value;
        while (words >> name >> value && name != "governor")
            figures[name] = value;
    }
    pclose(pPipe);
    return figures;
}

TEST_F(WorldMapPanelsWindowTest, TheCapitalsPanelShowsTheCampaignsFiguresAndTheArmyPanelItsPersons)
{
    if (!g_pOptionsInfo)
        g_pOptionsInfo = new COptionsInfo;
    g_pOptionsInfo->m_abHelpShown[CDlgHelp::HELP_WORLD_MAP] = 1;
    CCampaignData* pCampaign = FRONTEND_TakeStartCampaign(PANELS_CAMPAIGN);
    ASSERT_NE(pCampaign, nullptr);
    FRONTEND_PrepareNewCampaign(*pCampaign, PANELS_NATION, 2);
    auto* pRecord = new CDDInterModeData;
    pRecord->m_pData = CWorldInfo::NewCampaign(pCampaign, PANELS_CAMPAIGN);
    ASSERT_GE(GAME_Init(pRecord, MODE_WRLD), 0);
    auto* pMap = dynamic_cast<CDDModeWrld*>(g_pCurrentMode);
    ASSERT_NE(pMap, nullptr);
    PutAwayOpeningDialogs(*pMap);
    CCastle* pCapital = pMap->GetCampaignData()->GetCastleList().FindCapitalOf(PANELS_NATION);
    ASSERT_NE(pCapital, nullptr);
    pMap->GetScrollScene()->CenterOn(pCapital->GetMapPoint());
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    Play(2);

    // The player clicks his capital and raises its panel.
    const CPoint2i at = pCapital->GetMapPoint() - pMap->GetScrollScene()->m_rcView.GetTopLeft();
    Click(at.x, at.y);
    ASSERT_EQ(pMap->m_nSelectedCastleID, pCapital->m_nCastleID) << "the click did not select the capital";
    Send(WM_MOUSEMOVE, 0, At(512, 40));
    Send(WM_CHAR, 'c', 0);
    Play(25);
    ASSERT_TRUE(pMap->m_bCityPanelOpen);
    ASSERT_FALSE(pMap->m_bCityPanelMoving);
    TEST_SaveFrame(Play(2), "screens", "WorldMapPanelRows.png");

    // The same campaign saved and dumped: the panel's figures are the dump's for that castle.
    ASSERT_TRUE(pMap->SaveCampaign(PANELS_SAVE_SLOT, "Panels"));
    const std::map<std::string, std::string> dumped =
        DumpedCastle(CSaveSlotFiles::GetCampaignPath(PANELS_SAVE_SLOT), pCapital->m_nCastleID);
    ASSERT_EQ(dumped.count("supplies"), 1u) << "the dump has no line for castle " << pCapital->m_nCastleID;
    EXPECT_EQ(PanelText(*pMap, 104183), dumped.at("supplies"));
    char szStock[32];
    std::snprintf(szStock, sizeof(szStock), "%5d / ", std::stoi(dumped.at("supplies")));
    EXPECT_EQ(PanelText(*pMap, 104120).substr(0, 8), szStock);
    EXPECT_EQ(PanelText(*pMap, 104116), dumped.at("generals"));
    EXPECT_EQ(PanelText(*pMap, 104119), std::to_string(std::stoi(dumped.at("population")) / 1000));

    // The army button raises the army-management panel on the capital's persons, first by rank.
    ClickSprite(pMap->GetScrollScene()->GetSprite(CDDModeWrld::OPEN_ARMY_PANEL_BUTTON));
    Play(3);
    ASSERT_TRUE(pMap->m_bArmyPanelOpen);
    const int32_t nPersons = pMap->m_PersonList.GetCount();
    ASSERT_GT(nPersons, 0);
    CPerson* pFirst = pMap->m_PersonList.GetAt(1);
    EXPECT_TRUE(ShowsName(SHEET_CellText(*pMap, 0, 0), *pFirst));
    // Each row of the window begins with its person's tiny portrait, inside the row, the name after it.
    for (int32_t r = 0; r < std::min(nPersons, CDDModeWrld::ARMY_VISIBLE_ROWS); ++r)
    {
        const CDDSprite* pRow = SHEET_RowSprite(*pMap, r);
        ASSERT_NE(pRow, nullptr) << "row " << r;
        const CDDSprite* pFace = pMap->GetScrollScene()->GetSprite(CDDModeWrld::SPREADSHEET_TINY_PORTRAIT_BASE +
                                                                   pMap->GetPersonInWindowRow(r)->GetID());
        ASSERT_NE(pFace, nullptr) << "row " << r;
        EXPECT_TRUE(pFace->IsVisible()) << "row " << r;
        EXPECT_GT(pFace->m_nWidth, 4) << "a blank face in row " << r;
        EXPECT_LE(pFace->m_nY + pFace->m_nHeight, pRow->m_nY + pRow->m_nHeight) << "row " << r;
        EXPECT_GT(SHEET_Cell(*pMap, r, 0)->m_nX, pFace->m_nX + pFace->m_nWidth) << "row " << r;
    }
    TEST_SaveFrame(Play(2), "screens", "WorldMapArmyManagement.png");

    // The second tab: the military skills' headers and cells.
    ClickSprite(pMap->GetScrollScene()->GetSprite(CDDModeWrld::ARMY_PAGE_SPRITE + 2));
    EXPECT_EQ(pMap->m_nArmyPanelTab, 2);
    EXPECT_TRUE(pMap->GetScrollScene()->GetSprite(104230)->IsVisible());
    EXPECT_FALSE(pMap->GetScrollScene()->GetSprite(104218)->IsVisible());
    EXPECT_EQ(SHEET_CellText(*pMap, 0, 1), std::to_string(pFirst->GetLeadership(true)));
    TEST_SaveFrame(Play(2), "screens", "WorldMapPersonSheetPage2.png");

    // The down arrow shows the next twelve, while there are more than twelve.
    const CDDSprite* pDown = pMap->GetScrollScene()->GetSprite(CDDModeWrld::ARMY_SCROLL_DOWN_BUTTON);
    ASSERT_NE(pDown, nullptr);
    ASSERT_EQ(pDown->IsVisible(), nPersons > CDDModeWrld::ARMY_VISIBLE_ROWS);
    if (nPersons > CDDModeWrld::ARMY_VISIBLE_ROWS)
    {
        ClickSprite(pMap->GetScrollScene()->GetSprite(CDDModeWrld::ARMY_SCROLL_DOWN_BUTTON));
        EXPECT_GT(pMap->m_nPersonListTop, 0);
        EXPECT_TRUE(ShowsName(SHEET_CellText(*pMap, 0, 0), *pMap->m_PersonList.GetAt(pMap->m_nPersonListTop + 1)));
        TEST_SaveFrame(Play(2), "screens", "WorldMapPersonSheetScrolled.png");
        ClickSprite(pMap->GetScrollScene()->GetSprite(CDDModeWrld::ARMY_SCROLL_UP_BUTTON));
    }

    // Two persons free to serve chosen by their rows: their portraits stand in the row, the second
    // being equipped, named with his skills.
    ClickSprite(pMap->GetScrollScene()->GetSprite(CDDModeWrld::ARMY_PAGE_SPRITE + 1));
    std::vector<CPerson*> chosen;
    for (int32_t r = 0; r < CDDModeWrld::ARMY_VISIBLE_ROWS && chosen.size() < 2u; ++r)
    {
        CPerson* pPerson = pMap->GetPersonInWindowRow(r);
        if (pPerson && pCapital->GetArmyJoinFlags(*pPerson, nullptr) == ARMY_JOIN_FREE)
        {
            ClickSprite(SHEET_RowSprite(*pMap, r));
            chosen.push_back(pPerson);
        }
    }
    ASSERT_EQ(chosen.size(), 2u);
    for (const CPerson* pPerson : chosen)
        EXPECT_TRUE(pMap->GetScrollScene()
                        ->GetSprite(CDDModeWrld::CHOSEN_OFFICER_PORTRAIT_BASE + pPerson->GetID())
                        ->IsVisible());
    EXPECT_TRUE(
        ShowsName(PanelText(*pMap, CDDModeWrld::UNIT_SELECTION_FIRST + CDDModeWrld::UNIT_SELECTION_NAME), *chosen[1]));
    EXPECT_EQ(PanelText(*pMap, CDDModeWrld::UNIT_SELECTION_FIRST + CDDModeWrld::UNIT_SELECTION_CAVALRY),
              std::to_string(chosen[1]->m_tblSkills.m_nSkillCavalry));
    TEST_SaveFrame(Play(2), "screens", "WorldMapArmyOfficersChosen.png");

    // The officer equipped shows his face on the unit-type panel; the cavalry's picture makes him a
    // horseman and takes its pressed look.
    const CDDSprite* pLargeFace =
        pMap->GetScrollScene()->GetSprite(CDDModeWrld::UNIT_SELECTION_PORTRAIT_BASE + chosen[1]->GetID());
    ASSERT_NE(pLargeFace, nullptr);
    EXPECT_TRUE(pLargeFace->IsVisible());
    const CDDSprite* pCavalry = pMap->GetScrollScene()->GetSprite(CDDModeWrld::GetUnitTypeSpriteID(2));
    ASSERT_NE(pCavalry, nullptr);
    if (pCapital->IsDivTypeAvailable(2))
    {
        ClickSprite(pCavalry);
        ASSERT_FALSE(pMap->m_ChosenOfficers.empty());
        EXPECT_EQ(pMap->m_ChosenOfficers.back().nUnitType, 2);
        EXPECT_EQ(pCavalry->m_nColumn, 2);
        TEST_SaveFrame(Play(2), "screens", "WorldMapUnitTypeCavalry.png");
    }

    // The abilities' tab names each ability over its column.
    ClickSprite(pMap->GetScrollScene()->GetSprite(CDDModeWrld::ARMY_PAGE_SPRITE + 4));
    EXPECT_EQ(PanelText(*pMap, 104252), "Wind");
    EXPECT_EQ(PanelText(*pMap, 104259), "Stun");
    TEST_SaveFrame(Play(2), "screens", "WorldMapPersonSheetPage4.png");

    // The second abilities' tab, the world's arts.
    ClickSprite(pMap->GetScrollScene()->GetSprite(CDDModeWrld::ARMY_PAGE_SPRITE + 5));
    EXPECT_EQ(pMap->m_nArmyPanelTab, 5);
    EXPECT_EQ(PanelText(*pMap, 104264), "Propag.");
    TEST_SaveFrame(Play(2), "screens", "WorldMapPersonSheetPage5.png");

    // The fame tab names each row's spouse, an unmarried person's cell left empty; the third row's
    // person, sent on an errand of two turns, shows the road's mark beside his status.
    pMap->m_PersonList.GetAt(3)->m_nAwayState = 2;
    ClickSprite(pMap->GetScrollScene()->GetSprite(CDDModeWrld::ARMY_PAGE_SPRITE + 3));
    EXPECT_EQ(pMap->m_nArmyPanelTab, 3);
    EXPECT_EQ(SHEET_StatusLook(*pMap, 2), CDDModeWrld::ARMY_STATUS_LOOK_TRAVELLING);
    EXPECT_EQ(SHEET_StatusLook(*pMap, 0), CDDModeWrld::ARMY_STATUS_LOOK_AT_CASTLE);
    for (int32_t r = 0; r < std::min(nPersons, CDDModeWrld::ARMY_VISIBLE_ROWS); ++r)
    {
        const CPerson* pPerson = pMap->GetPersonInWindowRow(r);
        ASSERT_NE(pPerson, nullptr);
        CPerson* pSpouse =
            pPerson->m_nSpouseID != -1 ? pMap->GetCampaignData()->FindPerson(pPerson->m_nSpouseID) : nullptr;
        const std::string cell = SHEET_CellText(*pMap, r, 7);
        EXPECT_TRUE(pSpouse ? ShowsName(cell, *pSpouse) : cell == "<none>") << "row " << r << ": " << cell;
        // A spouse's face stands before his name.
        const CDDSprite* pFace =
            pSpouse
                ? pMap->GetScrollScene()->GetSprite(CDDModeWrld::SPREADSHEET_SPOUSE_PORTRAIT_BASE + pSpouse->GetID())
                : nullptr;
        EXPECT_TRUE(!pSpouse || (pFace && pFace->IsVisible())) << "row " << r;
    }
    TEST_SaveFrame(Play(2), "screens", "WorldMapPersonSheetPage3.png");
}
} // namespace

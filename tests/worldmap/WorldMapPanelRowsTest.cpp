// The figure rows of the player's capital's management panel, read from the screen: each kind of
// soldier beside the armies' soldiers of the same kind, the stock, the most the castle holds, the
// month's recruits and the shares; the supplies row; the buildings standing and being built; the
// status area's head naming the ruler at the capital. Then the army panel's rules: the unit-type
// buttons, the sliders held while the army edited is away, the ruler or governor among the chosen.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "castles/Territory.h"
#include "nations/Nation.h"
#include "persons/Person.h"
#include "support/PersonSheetRows.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <string>
#include <vector>

namespace
{
constexpr DWORD PANEL_ROWS_FRAME_MS = 40;

struct WorldMapPanelRowsTest : WorldMapTest
{
    void SetUp() override
    {
        WorldMapTest::SetUp();
        m_pMap = Open(NewCampaignRecord());
        ASSERT_NE(m_pMap, nullptr);
        m_pData = m_pMap->GetCampaignData();
        m_pCapital = m_pData->GetCastleList().FindCapitalOf(WORLD_TEST_NATION);
        ASSERT_NE(m_pCapital, nullptr);
        for (int32_t i = 0; i < m_pCapital->GetMaxDevelopments(); ++i)
            m_pCapital->DestroyDevelopment(i);
        Send(WM_MOUSEMOVE, 0, At(500, 300));
    }
    std::string Text(int32_t nSpriteID) const
    {
        const CDDSprite* pSprite = m_pMap->GetScrollScene()->GetSprite(nSpriteID);
        const auto* pText = pSprite ? dynamic_cast<const CTextBlock*>(pSprite->GetLabel()) : nullptr;
        return pText ? std::string(pText->GetTextString().begin(), pText->GetTextString().end()) : "<none>";
    }
    void OpenCityPanel()
    {
        m_pMap->SelectCastle(m_pCapital->m_nCastleID);
        Send(WM_CHAR, 'c', 0);
        for (int i = 0; i < 30 && m_pMap->m_bCityPanelMoving; ++i)
            Pass(PANEL_ROWS_FRAME_MS);
        ASSERT_TRUE(m_pMap->m_bCityPanelOpen);
    }
    // Two free generals of the capital raised as an army of spearmen and swordsmen.
    CWorldArmy* RaiseArmy()
    {
        std::vector<const CPerson*> generals;
        for (const CPerson* pPerson : m_pCapital->m_GeneralList)
            if (pPerson && m_pCapital->GetArmyJoinFlags(*pPerson, nullptr) == ARMY_JOIN_FREE &&
                !m_pCapital->MustCommandArmy(*pPerson))
                generals.push_back(pPerson);
        if (generals.size() < 2)
            return nullptr;
        m_pCapital->m_Resource.m_nSoldiers0 = 500;
        m_pCapital->m_Resource.m_nSoldiers1 = 500;
        SArmyOrder order;
        order.officers = {{generals[0]->GetID(), 0, 60}, {generals[1]->GetID(), 1, 40}};
        order.nMarshalID = generals[0]->GetID();
        CWorldArmy* pArmy = nullptr;
        return m_pCapital->FormArmy(order, &pArmy) == EArmyOrderResult::Done ? pArmy : nullptr;
    }
    // The person's name as the field shows it: whole, or cut short with a dot to fit.
    static bool IsShownAs(CPerson& person, const std::string& text)
    {
        const std::u16string wide(person.GetName() ? person.GetName() : u"");
        const std::string name(wide.begin(), wide.end());
        if (text.empty() || text == "??")
            return false;
        if (text == name)
            return true;
        return text.back() == '.' && name.compare(0, text.size() - 1, text, 0, text.size() - 1) == 0;
    }
    static std::string Number(const char* pFormat, int32_t a, int32_t b = 0)
    {
        char sz[64];
        std::snprintf(sz, sizeof(sz), pFormat, a, b);
        return sz;
    }

    CDDModeWrld* m_pMap = nullptr;
    CCampaignData* m_pData = nullptr;
    CCastle* m_pCapital = nullptr;
};

TEST_F(WorldMapPanelRowsTest, EachSoldierRowShowsItsKindInTheArmiesTheStockAndTheMonthsRecruits)
{
    const CWorldArmy* pArmy = RaiseArmy();
    ASSERT_NE(pArmy, nullptr);
    // A stock of its own for each kind, so that a row showing another kind's figures shows.
    for (int32_t c = 0; c < 4; ++c)
        *m_pCapital->GetCategoryStock(c) = 111 * (c + 1);
    OpenCityPanel();
    // Row by row: the castle's category, the armies' category of the same soldiers, first cell.
    struct SRow
    {
        int32_t nCastleCategory;
        int32_t nArmyCategory;
        int32_t nFirstSprite;
    };
    const SRow rows[] = {{1, 0, 104148}, {0, 1, 104155}, {3, 3, 104162}, {2, 2, 104169}};
    int32_t nInArmies = 0;
    bool bSharesDiffer = false;
    for (const SRow& row : rows)
    {
        const int32_t c = row.nCastleCategory;
        nInArmies += pArmy->GetSoldiers(row.nArmyCategory);
        EXPECT_EQ(Text(row.nFirstSprite), Number("%d", pArmy->GetSoldiers(row.nArmyCategory))) << c;
        EXPECT_EQ(Text(row.nFirstSprite + 1), Number("%d", 111 * (c + 1))) << c;
        EXPECT_EQ(Text(row.nFirstSprite + 2), Number("%d", m_pCapital->GetResourceCapacity(c, true))) << c;
        EXPECT_EQ(Text(row.nFirstSprite + 5), Number("+%d", m_pCapital->GetOutput(c))) << c;
        EXPECT_EQ(Text(row.nFirstSprite + 6),
                  Number("+%d / +%d", m_pCapital->GetOutputWithGovernor(c), m_pCapital->GetDevelopmentBonus(c)))
            << c;
        bSharesDiffer |= m_pCapital->GetOutput(c) != m_pCapital->GetOutputWithGovernor(c);
        // The separators between the first three cells.
        EXPECT_EQ(Text(row.nFirstSprite + 3), "/");
        EXPECT_EQ(Text(row.nFirstSprite + 4), "/");
    }
    // The army's spearmen and swordsmen are all counted, each in his own kind's row.
    EXPECT_EQ(nInArmies, pArmy->GetSoldiers(-1) - 2);
    EXPECT_GT(pArmy->GetSoldiers(0), 0);
    EXPECT_GT(pArmy->GetSoldiers(1), 0);
    EXPECT_NE(pArmy->GetSoldiers(0), pArmy->GetSoldiers(1));
    // The month's recruits and the governor's figure differ somewhere, or the test could not tell
    // them apart.
    EXPECT_TRUE(bSharesDiffer);
}

TEST_F(WorldMapPanelRowsTest, TheSuppliesAndBuildingRowsCountWhatStandsAndWhatIsBeingBuilt)
{
    m_pCapital->m_Resource.m_nSupplies = 4321;
    // Two barracks standing and one being built; one farm being built.
    for (int32_t nSlot : {0, 1, 2})
    {
        CTerritory* pBarrack = m_pCapital->OrderDevelopment(1, nSlot, true);
        ASSERT_NE(pBarrack, nullptr) << nSlot;
        pBarrack->m_nProgress = nSlot < 2 ? 100 : 40;
    }
    ASSERT_NE(m_pCapital->OrderDevelopment(8, 3, true), nullptr);
    OpenCityPanel();
    EXPECT_EQ(Text(104183), "4321");
    EXPECT_EQ(Text(104184), Number("%d", m_pCapital->GetResourceCapacity(CASTLE_CATEGORY_SUPPLIES, true)));
    EXPECT_EQ(Text(104185), "/");
    EXPECT_EQ(Text(104186), Number("+%d", m_pCapital->GetOutput(CASTLE_CATEGORY_SUPPLIES)));
    EXPECT_EQ(Text(104187), Number("+%d / +%d", m_pCapital->GetOutputWithGovernor(CASTLE_CATEGORY_SUPPLIES),
                                   m_pCapital->GetDevelopmentBonus(CASTLE_CATEGORY_SUPPLIES)));
    // Barrack, blacksmith, research, farm, hotel, lumber mill, market, stable.
    const std::string expected[] = {"+2 (1)", "+0 (0)", "+0 (0)", "+0 (1)", "+0 (0)", "+0 (0)", "+0 (0)", "+0 (0)"};
    for (int32_t i = 0; i < 8; ++i)
        EXPECT_EQ(Text(104197 + i), expected[i]) << i;
    // Each row stands 19 pixels below the last, level with its building's name.
    const CDDSprite* pFrame = m_pMap->GetScrollScene()->GetSprite(CDDModeWrld::CITY_MANAGEMENT_FRAME_SPRITE);
    EXPECT_EQ(m_pMap->GetScrollScene()->GetSprite(104200)->m_nY - pFrame->m_nY, 213 + 3 * 19);
    EXPECT_EQ(m_pMap->GetScrollScene()->GetSprite(104200)->m_nY, m_pMap->GetScrollScene()->GetSprite(104192)->m_nY);

    // A building finished while the panel is up: the rows follow the castle.
    m_pCapital->FindDevelopmentInSlot(2)->m_nProgress = 100;
    m_pCapital->m_Resource.m_nSupplies = 17;
    m_pMap->RefreshCityPanelRows();
    EXPECT_EQ(Text(104197), "+3 (0)");
    EXPECT_EQ(Text(104183), "17");
}

TEST_F(WorldMapPanelRowsTest, TheStatusAreaNamesTheRulerAtTheCapitalAndTheGovernorElsewhere)
{
    CPerson* pRuler = m_pData->GetNationRuler(WORLD_TEST_NATION, false);
    ASSERT_NE(pRuler, nullptr);
    m_pMap->SelectCastle(m_pCapital->m_nCastleID);
    EXPECT_TRUE(IsShownAs(*pRuler, Text(104114))) << Text(104114);
    // A castle of the nation that is not its capital: its own governor, or "??" without one.
    for (CCastle* pCastle : m_pData->m_CastleList)
    {
        CPerson* pGovernor = pCastle->GetGovernor();
        if (pCastle->GetNationID() != WORLD_TEST_NATION || pCastle == m_pCapital || !pGovernor || pGovernor == pRuler)
            continue;
        m_pMap->SelectCastle(pCastle->m_nCastleID);
        EXPECT_TRUE(IsShownAs(*pGovernor, Text(104114))) << Text(104114);
        pCastle->m_pGovernor = nullptr;
        m_pMap->SelectCastle(m_pCapital->m_nCastleID);
        m_pMap->SelectCastle(pCastle->m_nCastleID);
        EXPECT_EQ(Text(104114), "??") << pCastle->m_nCastleID;
        pCastle->m_pGovernor = pGovernor;
        return;
    }
    FAIL() << "the nation holds no governed castle but its capital";
}

TEST_F(WorldMapPanelRowsTest, EachUnitTypeHasItsButtonAndNoOtherValueHasOne)
{
    const std::pair<int32_t, int32_t> cases[] = {{-1, -1},    {0, 904296}, {1, 904297}, {2, 904298},
                                                 {3, 904299}, {4, 904300}, {5, -1},     {100, -1}};
    for (const auto& [nType, nButton] : cases)
        EXPECT_EQ(CDDModeWrld::GetUnitTypeSpriteID(nType), nButton) << nType;
}

// The supplies knob goes as far as the army can carry (six turns of its food), starts there, and
// shows it; the army formed keeps all it took at the turn's end, and the castle keeps the rest.
TEST_F(WorldMapPanelRowsTest, TheSuppliesKnobShowsWhatTheArmyCarriesAndKeeps)
{
    m_pCapital->m_Resource.m_nSupplies = 50000;
    m_pCapital->m_Resource.m_nSoldiers0 = 500;
    m_pMap->SelectCastle(m_pCapital->m_nCastleID);
    m_pMap->OpenArmyPanel();
    ASSERT_TRUE(m_pMap->m_bArmyPanelOpen);
    int32_t nChosen = 0;
    for (CPerson* pPerson : m_pCapital->m_GeneralList)
        if (pPerson && nChosen < 2 && m_pCapital->GetArmyJoinFlags(*pPerson, nullptr) == ARMY_JOIN_FREE &&
            !m_pCapital->MustCommandArmy(*pPerson))
        {
            m_pMap->TogglePersonChosen(*pPerson);
            ++nChosen;
        }
    ASSERT_EQ(nChosen, 2);
    const SArmyOrder order = m_pMap->GetArmyOrder();
    const int32_t nRoom = m_pCapital->GetArmySupplyRoom(order, nullptr);
    ASSERT_GT(nRoom, 0);
    ASSERT_LT(nRoom, 50000) << "six turns of two officers' food are less than the store";
    EXPECT_EQ(m_pMap->m_nArmySupplies, nRoom) << "the knob does not start at what the army can carry";
    EXPECT_EQ(Text(CDDModeWrld::ARMY_SUPPLY_TEXT_SPRITE), std::to_string(nRoom) + " / " + std::to_string(nRoom));
    m_pMap->SetArmySupplies(50000);
    EXPECT_EQ(m_pMap->m_nArmySupplies, nRoom) << "the knob goes past what the army can carry";

    SArmyOrder greedy = order;
    greedy.nSupplies = 50000;
    CWorldArmy* pArmy = nullptr;
    ASSERT_EQ(m_pCapital->FormArmy(greedy, &pArmy), EArmyOrderResult::Done);
    ASSERT_NE(pArmy, nullptr);
    EXPECT_EQ(pArmy->m_nSupplies, nRoom);
    EXPECT_EQ(m_pCapital->m_Resource.m_nSupplies, 50000 - nRoom) << "the castle keeps what the army cannot carry";
    EXPECT_LE(pArmy->m_nSupplies, 6 * pArmy->GetFoodConsumption(true)) << "the turn's end would cut it";
}

TEST_F(WorldMapPanelRowsTest, TheSlidersHoldWhileTheArmyEditedIsAwayFromItsCastle)
{
    CWorldArmy* pArmy = RaiseArmy();
    ASSERT_NE(pArmy, nullptr);
    m_pMap->SelectCastle(m_pCapital->m_nCastleID);
    m_pMap->OpenArmyPanel();
    ASSERT_TRUE(m_pMap->m_bArmyPanelOpen);
    // A new army takes what the castle holds.
    EXPECT_TRUE(m_pMap->CanChangeArmyTroops(m_pCapital));
    m_pMap->OpenArmyForEditing(pArmy->GetID());
    ASSERT_EQ(m_pMap->m_nEditedArmyID, pArmy->GetID());
    EXPECT_TRUE(m_pMap->CanChangeArmyTroops(m_pCapital)) << "at its castle";
    // An army of another castle is not this castle's to change.
    CCastle* pOther = nullptr;
    for (CCastle* pCastle : m_pData->m_CastleList)
        if (pCastle != m_pCapital)
            pOther = pCastle;
    ASSERT_NE(pOther, nullptr);
    EXPECT_FALSE(m_pMap->CanChangeArmyTroops(pOther));

    // Two cells away: held. The supply knob dragged across its bar changes nothing.
    pArmy->m_ptPosition = m_pCapital->GetMapPoint() + CPoint2i(400, 0);
    ASSERT_FALSE(pArmy->IsNearCastle(m_pCapital, 1));
    EXPECT_FALSE(m_pMap->CanChangeArmyTroops(m_pCapital));
    const int32_t nSupplies = m_pMap->m_nArmySupplies;
    const CDDSprite* pBar = m_pMap->GetScrollScene()->GetSprite(CDDModeWrld::SUPPLY_SLIDER_BAR);
    const CDDSprite* pKnob = m_pMap->GetScrollScene()->GetSprite(CDDModeWrld::SUPPLY_SLIDER_KNOB);
    ASSERT_NE(pBar, nullptr);
    ASSERT_NE(pKnob, nullptr);
    m_pCapital->m_Resource.m_nSupplies = 1000;
    Send(WM_MOUSEMOVE, 0, At(pKnob->m_nX + 5, pKnob->m_nY + 5));
    Send(WM_LBUTTONDOWN, 0, At(pKnob->m_nX + 5, pKnob->m_nY + 5));
    Send(WM_MOUSEMOVE, 0, At(pBar->m_nX + pBar->m_nWidth / 2, pKnob->m_nY + 5));
    Send(WM_LBUTTONUP, 0, At(pBar->m_nX + pBar->m_nWidth / 2, pKnob->m_nY + 5));
    EXPECT_EQ(m_pMap->m_nArmySupplies, nSupplies);

    // Back at the castle the same drag moves the supplies.
    pArmy->m_ptPosition = m_pCapital->GetMapPoint();
    Send(WM_MOUSEMOVE, 0, At(pKnob->m_nX + 5, pKnob->m_nY + 5));
    Send(WM_LBUTTONDOWN, 0, At(pKnob->m_nX + 5, pKnob->m_nY + 5));
    Send(WM_MOUSEMOVE, 0, At(pBar->m_nX + pBar->m_nWidth / 2, pKnob->m_nY + 5));
    Send(WM_LBUTTONUP, 0, At(pBar->m_nX + pBar->m_nWidth / 2, pKnob->m_nY + 5));
    // Half the bar is half of what the army can still carry from the castle.
    const int32_t nRoom = m_pMap->GetArmySupplyRoom();
    ASSERT_GT(nRoom, 20);
    EXPECT_GT(m_pMap->m_nArmySupplies, nRoom * 4 / 10);
    EXPECT_LT(m_pMap->m_nArmySupplies, nRoom * 6 / 10);
}

TEST_F(WorldMapPanelRowsTest, TheRulerOrAGovernorAmongTheChosenMustLead)
{
    m_pMap->SelectCastle(m_pCapital->m_nCastleID);
    m_pMap->OpenArmyPanel();
    ASSERT_TRUE(m_pMap->m_bArmyPanelOpen);
    EXPECT_FALSE(m_pMap->HasRulerOrGovernorChosen()) << "nobody chosen";
    const CPerson* pRuler = m_pData->GetNationRuler(WORLD_TEST_NATION, false);
    const CPerson* pGeneral = nullptr;
    for (const CPerson* pPerson : m_pMap->m_PersonList)
        if (pPerson && !m_pCapital->MustCommandArmy(*pPerson))
            pGeneral = pPerson;
    ASSERT_NE(pRuler, nullptr);
    ASSERT_NE(pGeneral, nullptr);
    m_pMap->m_ChosenOfficers = {{pGeneral->GetID(), 0, 10}};
    EXPECT_FALSE(m_pMap->HasRulerOrGovernorChosen());
    m_pMap->m_ChosenOfficers.push_back({pRuler->GetID(), 0, 10});
    EXPECT_TRUE(m_pMap->HasRulerOrGovernorChosen());
    EXPECT_EQ(m_pMap->FindChosenRulerOrGovernor(-1), pRuler);
    EXPECT_EQ(m_pMap->FindChosenRulerOrGovernor(pRuler->GetID()), nullptr) << "himself excepted";

    // The panel closed: nothing stays chosen, and it opens again at its start.
    m_pMap->m_nEditedOfficerID = pGeneral->GetID();
    m_pMap->CloseArmyPanel();
    EXPECT_TRUE(m_pMap->m_ChosenOfficers.empty());
    EXPECT_EQ(m_pMap->m_nEditedOfficerID, -1);
    EXPECT_EQ(m_pMap->m_PersonList.GetCount(), 0);
    EXPECT_FALSE(m_pMap->HasRulerOrGovernorChosen());
}
} // namespace

namespace
{
TEST_F(WorldMapPanelRowsTest, TheStatusColumnTellsTheRoadWithItsTurnsTheArmyOrTheCastle)
{
    CWorldArmy* pArmy = RaiseArmy();
    ASSERT_NE(pArmy, nullptr);
    CPerson* pOfficer = pArmy->m_Officers.GetAt(1);
    ASSERT_NE(pOfficer, nullptr);
    // Persons of the capital not in the army, one for each case.
    std::vector<CPerson*> persons;
    for (CPerson* pPerson : m_pCapital->m_PersonList)
        if (pPerson && pPerson->m_nWorldArmyID == -1 && pPerson->m_nAwayState == 0)
            persons.push_back(pPerson);
    ASSERT_GE(persons.size(), 4u);
    const int32_t nYear = m_pData->GetCurrentYear();
    struct SCase
    {
        CPerson* pPerson;
        int32_t nArmyID;
        int32_t nAway;
        int32_t nAge;
        const char* pExpected;
    };
    const SCase cases[] = {
        // Bound for an army that does not count him yet: on the road, even with no turns left.
        {persons[0], pArmy->GetID(), 0, 30, "away 0"},
        {persons[1], -1, 3, 30, "away 3"},
        // A child away with his family is at the castle for the table; so is one of 15 not away.
        {persons[2], -1, 2, 14, "at home"},
        {persons[3], -1, 0, 15, "at home"},
        {pOfficer, pArmy->GetID(), 0, pOfficer->GetAge(nYear), "in army"},
    };
    for (const SCase& c : cases)
    {
        c.pPerson->m_nWorldArmyID = c.nArmyID;
        c.pPerson->m_nAwayState = c.nAway;
        c.pPerson->m_nBirthYear = nYear - c.nAge;
        const std::u16string text = m_pMap->GetSpreadsheetStatusText(*c.pPerson);
        EXPECT_EQ(std::string(text.begin(), text.end()), c.pExpected) << c.pPerson->GetID();
    }
    // The table's status column shows the same for the row of the first case.
    m_pMap->SelectCastle(m_pCapital->m_nCastleID);
    m_pMap->OpenArmyPanel();
    ASSERT_TRUE(m_pMap->m_bArmyPanelOpen);
    // Each row's status mark has the look of its person's case, on every tab: road, castle or army.
    int32_t nMarked = 0;
    for (const int32_t nTab : {1, 2})
    {
        m_pMap->SetArmyPanelTab(nTab);
        for (int32_t r = 0; r < CDDModeWrld::ARMY_VISIBLE_ROWS; ++r)
            for (const SCase& c : cases)
                if (m_pMap->GetPersonInWindowRow(r) == c.pPerson)
                {
                    const std::string expected = c.pExpected;
                    const int32_t nLook = expected.rfind("away", 0) == 0 ? CDDModeWrld::ARMY_STATUS_LOOK_TRAVELLING
                                          : expected == "in army"        ? CDDModeWrld::ARMY_STATUS_LOOK_IN_ARMY
                                                                         : CDDModeWrld::ARMY_STATUS_LOOK_AT_CASTLE;
                    bool bOne = false;
                    EXPECT_EQ(SHEET_StatusLook(*m_pMap, r, &bOne), nLook) << c.pExpected << " on tab " << nTab;
                    EXPECT_TRUE(bOne) << "row " << r << " shows more than one mark";
                    ++nMarked;
                }
    }
    EXPECT_GE(nMarked, 6) << "the cases on the road and at home stand in the first rows";
    m_pMap->SetArmyPanelTab(1);
    for (int32_t r = 0; r < CDDModeWrld::ARMY_VISIBLE_ROWS; ++r)
        if (m_pMap->GetPersonInWindowRow(r) == persons[1])
        {
            // After its mark the cell counts the turns left on the road.
            EXPECT_EQ(SHEET_CellText(*m_pMap, r, 10), "3");
            return;
        }
    ADD_FAILURE() << "the person away is not among the first rows";
}
} // namespace

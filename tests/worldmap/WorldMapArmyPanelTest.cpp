// The army panel of the player's capital, driven by clicks as the player drives it: the castle
// panel's army button opens it with the castle's persons, the tabs turn with the arrow keys, a
// header's click sorts the table and a second click reverses it; two generals chosen and
// confirmed stand as a new army at the castle with the castle's soldiers; an army opened from its
// icon gives an officer back or is disbanded into the castle; an army picked on the map opens for
// change through its refill button; a refused order says why in the status line and changes
// nothing.
#include "WorldMapFixture.h"

#include "campaign/CampaignData.h"
#include "campaign/WorldArmy.h"
#include "castles/Castle.h"
#include "persons/Person.h"
#include "platform/VirtualKeys.h"
#include "support/PersonSheetRows.h"
#include "ui/DDScrollScene.h"
#include "ui/DDSprite.h"
#include "ui/TextBlock.h"
#include "worldmap/DDModeWrld.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int32_t ARMY_PANEL_NATION = WORLD_TEST_NATION;
constexpr DWORD ARMY_PANEL_FRAME_MS = 40;
constexpr int32_t NAME_HEADER_TAB_1 = 104218;
constexpr int32_t AGE_HEADER_TAB_1 = 104220;

struct WorldMapArmyPanelTest : WorldMapTest
{
    void SetUp() override
    {
        WorldMapTest::SetUp();
        m_pMap = Open(NewCampaignRecord());
        ASSERT_NE(m_pMap, nullptr);
        m_pData = m_pMap->GetCampaignData();
        m_pCapital = m_pData->GetCastleList().FindCapitalOf(ARMY_PANEL_NATION);
        ASSERT_NE(m_pCapital, nullptr);
        m_pCapital->m_Resource.m_nSoldiers0 = 500;
        m_pCapital->m_Resource.m_nSupplies = 1000;
        Send(WM_MOUSEMOVE, 0, At(500, 300));
    }
    CDDSprite* Sprite(int32_t nID) const { return m_pMap->GetScrollScene()->GetSprite(nID); }
    std::string Text(int32_t nSpriteID) const
    {
        const CDDSprite* pSprite = Sprite(nSpriteID);
        const auto* pText = pSprite ? dynamic_cast<const CTextBlock*>(pSprite->GetLabel()) : nullptr;
        return pText ? std::string(pText->GetTextString().begin(), pText->GetTextString().end()) : "<none>";
    }
    std::string StatusLine() const
    {
        const CTextBlock* pText = m_pMap->GetScrollScene()->GetTextBlock(CDDModeWrld::INFO_SLOT_TEXT);
        return pText ? std::string(pText->GetTextString().begin(), pText->GetTextString().end()) : "<none>";
    }
    // Through the castle's management panel and its army button.
    void OpenArmyPanel()
    {
        m_pMap->SelectCastle(m_pCapital->m_nCastleID);
        Send(WM_CHAR, 'c', 0);
        for (int i = 0; i < 30 && m_pMap->m_bCityPanelMoving; ++i)
            Pass(ARMY_PANEL_FRAME_MS);
        ASSERT_TRUE(m_pMap->m_bCityPanelOpen);
        ClickSprite(Sprite(CDDModeWrld::OPEN_ARMY_PANEL_BUTTON));
        ASSERT_TRUE(m_pMap->m_bArmyPanelOpen);
        ASSERT_NE(Sprite(CDDModeWrld::ARMY_PANEL_FRAME_SPRITE), nullptr);
    }
    // Scrolls the person's row into view and clicks it.
    void ClickPerson(const CPerson& person)
    {
        int32_t nIndex = -1;
        for (int32_t i = 0; i < m_pMap->m_PersonList.GetCount(); ++i)
            if (m_pMap->m_PersonList.GetAt(i + 1) == &person)
                nIndex = i;
        ASSERT_GE(nIndex, 0) << "person " << person.GetID() << " is not in the table";
        while (nIndex >= m_pMap->m_nPersonListTop + CDDModeWrld::ARMY_VISIBLE_ROWS)
            ClickSprite(Sprite(CDDModeWrld::ARMY_SCROLL_DOWN_BUTTON));
        while (nIndex < m_pMap->m_nPersonListTop)
            ClickSprite(Sprite(CDDModeWrld::ARMY_SCROLL_UP_BUTTON));
        ClickSprite(SHEET_RowSprite(*m_pMap, nIndex - m_pMap->m_nPersonListTop));
    }
    // Generals of the capital at home among its generals, free to join, who are neither its ruler
    // nor its governor.
    std::vector<CPerson*> FreeGenerals() const
    {
        std::vector<CPerson*> generals;
        for (CPerson* pPerson : m_pMap->m_PersonList)
            if (pPerson && m_pCapital->GetArmyJoinFlags(*pPerson, nullptr) == ARMY_JOIN_FREE &&
                !m_pCapital->MustCommandArmy(*pPerson) && pPerson->GetJob() == PERSON_JOB_GENERAL &&
                m_pCapital->m_GeneralList.FindByID(pPerson->GetID()))
                generals.push_back(pPerson);
        return generals;
    }
    int32_t Stock() const { return m_pCapital->m_Resource.m_nSoldiers0; }
    // The name the panel gives a person, as his card and the table give it.
    static std::string ShownName(CPerson& person)
    {
        const std::u16string wide(person.GetLocalizedName());
        return std::string(wide.begin(), wide.end());
    }

    CDDModeWrld* m_pMap = nullptr;
    CCampaignData* m_pData = nullptr;
    CCastle* m_pCapital = nullptr;
};

TEST_F(WorldMapArmyPanelTest, TheCastlePanelsArmyButtonOpensTheTableOfTheCastlesPersons)
{
    OpenArmyPanel();
    // Every appointable adult of the castle who is no guest has his row, rank by rank.
    const int32_t nPersons = m_pMap->m_PersonList.GetCount();
    ASSERT_GT(nPersons, 2);
    for (const CPerson* pPerson : m_pMap->m_PersonList)
        EXPECT_EQ(pPerson->m_nBaseCityID, m_pCapital->m_nCastleID);
    // Each person has his own row, the first twelve shown.
    for (int32_t i = 0; i < nPersons; ++i)
    {
        const CDDSprite* pRow = Sprite(CDDModeWrld::SPREADSHEET_ROW_BASE + m_pMap->m_PersonList.GetAt(i + 1)->GetID());
        ASSERT_NE(pRow, nullptr) << i;
        EXPECT_EQ(pRow->IsVisible(), i < CDDModeWrld::ARMY_VISIBLE_ROWS) << i;
    }
    EXPECT_FALSE(m_pMap->IsMapFree());
    EXPECT_TRUE(Sprite(NAME_HEADER_TAB_1)->IsVisible());
    EXPECT_FALSE(Sprite(104230)->IsVisible()) << "the second tab's headers wait";
    // The tabs read their labels by their numbers in the text table.
    const char* const tabLabels[] = {"Persons", "Military", "Fame", "Abilities I", "Abilities II"};
    for (int32_t k = 1; k <= CDDModeWrld::ARMY_TAB_COUNT; ++k)
        EXPECT_EQ(Text(CDDModeWrld::ARMY_PAGE_SPRITE + k), tabLabels[k - 1]) << "tab " << k;

    // The arrow keys turn the tabs, wrapping at both ends.
    Key(VK_RIGHT);
    EXPECT_EQ(m_pMap->m_nArmyPanelTab, 2);
    EXPECT_TRUE(Sprite(104230)->IsVisible());
    EXPECT_FALSE(Sprite(NAME_HEADER_TAB_1)->IsVisible());
    EXPECT_EQ(Sprite(CDDModeWrld::ARMY_PAGE_SPRITE + 2)->m_nColumn, 2);
    Key(VK_LEFT);
    Key(VK_LEFT);
    EXPECT_EQ(m_pMap->m_nArmyPanelTab, 5);
    Key(VK_RIGHT);
    EXPECT_EQ(m_pMap->m_nArmyPanelTab, 1);
    // The tab turns as the key goes down; its coming up turns nothing more.
    Send(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(m_pMap->m_nArmyPanelTab, 2);
    Send(WM_KEYUP, VK_RIGHT, 0);
    EXPECT_EQ(m_pMap->m_nArmyPanelTab, 2);
    ClickSprite(Sprite(CDDModeWrld::ARMY_PAGE_SPRITE + 3));
    EXPECT_EQ(m_pMap->m_nArmyPanelTab, 3);

    // Esc puts the panel away and frees the map.
    Key(VK_ESCAPE);
    EXPECT_FALSE(m_pMap->m_bArmyPanelOpen);
    EXPECT_EQ(Sprite(CDDModeWrld::ARMY_PANEL_FRAME_SPRITE), nullptr);
    for (int i = 0; i < 30 && m_pMap->m_bCityPanelMoving; ++i)
        Pass(ARMY_PANEL_FRAME_MS);
    EXPECT_TRUE(m_pMap->IsMapFree());
}

TEST_F(WorldMapArmyPanelTest, AHeaderSortsTheTableAndASecondClickReversesIt)
{
    OpenArmyPanel();
    auto names = [this]
    {
        std::vector<std::u16string> list;
        for (CPerson* pPerson : m_pMap->m_PersonList)
            list.emplace_back(pPerson->GetLocalizedName());
        return list;
    };
    auto ages = [this]
    {
        std::vector<int32_t> list;
        for (const CPerson* pPerson : m_pMap->m_PersonList)
            list.push_back(pPerson->GetAge());
        return list;
    };
    ClickSprite(Sprite(NAME_HEADER_TAB_1));
    std::vector<std::u16string> sorted = names();
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    EXPECT_EQ(m_pMap->m_nSortKey, 0);
    ClickSprite(Sprite(NAME_HEADER_TAB_1));
    sorted = names();
    EXPECT_TRUE(std::is_sorted(sorted.rbegin(), sorted.rend()));
    // The first row shows the first person's name.
    EXPECT_EQ(SHEET_CellText(*m_pMap, 0, 0), std::string(sorted.front().begin(), sorted.front().end()));
    // Another header, then the name again: A to Z once more.
    ClickSprite(Sprite(AGE_HEADER_TAB_1));
    const std::vector<int32_t> age = ages();
    EXPECT_TRUE(std::is_sorted(age.rbegin(), age.rend())) << "the oldest first";
    ClickSprite(Sprite(NAME_HEADER_TAB_1));
    sorted = names();
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
}

TEST_F(WorldMapArmyPanelTest, TwoGeneralsChosenAndConfirmedStandAsANewArmyAtTheCastle)
{
    OpenArmyPanel();
    const std::vector<CPerson*> generals = FreeGenerals();
    ASSERT_GE(generals.size(), 2u);
    const int32_t nArmies = m_pCapital->m_WorldArmyList.GetCount();
    const int32_t nGenerals = m_pCapital->m_GeneralList.GetCount();
    const int32_t nHeld = (generals[0]->m_nUnitType == 0 ? generals[0]->m_nTroops - 1 : 0) +
                          (generals[1]->m_nUnitType == 0 ? generals[1]->m_nTroops - 1 : 0);
    const int32_t nStock = Stock() + std::max(0, nHeld);
    // Nothing chosen: the order button does nothing.
    ClickSprite(Sprite(CDDModeWrld::ARMY_OK_BUTTON));
    EXPECT_TRUE(m_pMap->m_bArmyPanelOpen);
    EXPECT_EQ(m_pCapital->m_WorldArmyList.GetCount(), nArmies);

    ClickPerson(*generals[0]);
    ClickSprite(Sprite(CDDModeWrld::UNIT_TYPE_BUTTON_FIRST));
    ClickPerson(*generals[1]);
    ClickSprite(Sprite(CDDModeWrld::UNIT_TYPE_BUTTON_FIRST));
    ASSERT_EQ(m_pMap->m_ChosenOfficers.size(), 2u);
    // Each is filled with a full division of spearmen from the stock of 500: 80 with himself.
    EXPECT_EQ(m_pMap->m_ChosenOfficers[1].nTroops, 80);
    EXPECT_EQ(Text(CDDModeWrld::ARMY_TROOP_TEXT_SPRITE), "80 / 80");
    EXPECT_EQ(Stock(), 500) << "nothing moves before the order";
    // The troop knob dragged to the bar's middle: 40.
    const CDDSprite* pBar = Sprite(CDDModeWrld::TROOP_SLIDER_BAR);
    const CDDSprite* pKnob = Sprite(CDDModeWrld::TROOP_SLIDER_KNOB);
    Send(WM_MOUSEMOVE, 0, At(pKnob->m_nX + 5, pKnob->m_nY + 5));
    Send(WM_LBUTTONDOWN, 0, At(pKnob->m_nX + 5, pKnob->m_nY + 5));
    Send(WM_MOUSEMOVE, 0, At(pBar->m_nX + pBar->m_nWidth / 2, pKnob->m_nY + 5));
    Send(WM_LBUTTONUP, 0, At(pBar->m_nX + pBar->m_nWidth / 2, pKnob->m_nY + 5));
    EXPECT_EQ(m_pMap->m_ChosenOfficers[1].nTroops, 40);

    ClickSprite(Sprite(CDDModeWrld::ARMY_OK_BUTTON));
    EXPECT_FALSE(m_pMap->m_bArmyPanelOpen);
    ASSERT_EQ(m_pCapital->m_WorldArmyList.GetCount(), nArmies + 1);
    const CWorldArmy* pArmy = m_pCapital->m_WorldArmyList.GetAt(m_pCapital->m_WorldArmyList.GetCount());
    ASSERT_NE(pArmy, nullptr);
    EXPECT_EQ(pArmy->m_Officers.GetCount(), 2);
    EXPECT_EQ(pArmy->GetCommander(), generals[0]) << "the first chosen commands";
    EXPECT_EQ(Stock(), nStock - 79 - 39);
    EXPECT_EQ(m_pCapital->m_GeneralList.GetCount(), nGenerals - 2);
    EXPECT_EQ(pArmy->GetPosition(true), m_pCapital->GetMapPoint());
    EXPECT_NE(Sprite(CDDModeWrld::ARMY_SYMBOL_SPRITE_BASE + pArmy->GetID()), nullptr) << "the army is on the map";
    EXPECT_NE(StatusLine().find("raised"), std::string::npos) << StatusLine();
}

TEST_F(WorldMapArmyPanelTest, TheUnitTypePanelOpensForTheChosenOfficerAndItsTypeFillsHisSoldiers)
{
    OpenArmyPanel();
    const CDDSprite* pPanel = Sprite(CDDModeWrld::UNIT_TYPE_PANEL_SPRITE);
    ASSERT_NE(pPanel, nullptr);
    EXPECT_FALSE(pPanel->IsVisible()) << "no officer is being equipped";
    const std::vector<CPerson*> generals = FreeGenerals();
    ASSERT_FALSE(generals.empty());
    ClickPerson(*generals[0]);
    ASSERT_TRUE(pPanel->IsVisible());
    // Its captions and buttons stand inside it: the unit type's over its buttons, the soldiers'
    // over their slider.
    const auto inside = [pPanel](const CDDSprite* pSprite)
    {
        return pSprite && pSprite->IsVisible() && pSprite->m_nX >= pPanel->m_nX && pSprite->m_nY >= pPanel->m_nY &&
               pSprite->m_nX + pSprite->m_nWidth <= pPanel->m_nX + pPanel->m_nWidth &&
               pSprite->m_nY + pSprite->m_nHeight <= pPanel->m_nY + pPanel->m_nHeight;
    };
    EXPECT_EQ(Text(CDDModeWrld::UNIT_SELECTION_FIRST + CDDModeWrld::UNIT_SELECTION_UNIT_TYPE), "Unit type");
    EXPECT_TRUE(inside(Sprite(CDDModeWrld::UNIT_SELECTION_FIRST + CDDModeWrld::UNIT_SELECTION_UNIT_TYPE)));
    EXPECT_EQ(Text(CDDModeWrld::ARMY_TROOP_LABEL_SPRITE), "Soldiers");
    EXPECT_TRUE(inside(Sprite(CDDModeWrld::ARMY_TROOP_LABEL_SPRITE)));
    EXPECT_TRUE(inside(Sprite(CDDModeWrld::TROOP_SLIDER_BAR)));
    // One picture a unit type; the riflemen's only in the editions that know riflemen.
    for (int32_t k = 0; k < CCastle::ARMY_UNIT_TYPE_COUNT; ++k)
    {
        if (k == 3)
            continue;
        EXPECT_TRUE(inside(Sprite(CDDModeWrld::GetUnitTypeSpriteID(k)))) << k;
    }
    EXPECT_EQ(Sprite(CDDModeWrld::GetUnitTypeSpriteID(3)), nullptr) << "riflemen in this edition";
    // The spearmen's button gives him a full division of them from the castle's stock.
    ClickSprite(Sprite(CDDModeWrld::GetUnitTypeSpriteID(0)));
    ASSERT_EQ(m_pMap->m_ChosenOfficers.size(), 1u);
    EXPECT_EQ(m_pMap->m_ChosenOfficers[0].nUnitType, 0);
    EXPECT_EQ(m_pMap->m_ChosenOfficers[0].nTroops, CCastle::GetDivisionFullStrength(0));
    // Put aside, he takes the panel with him.
    ClickPerson(*generals[0]);
    EXPECT_FALSE(pPanel->IsVisible());
}

TEST_F(WorldMapArmyPanelTest, TheOfficerBeingEquippedIsNamedWithHisSkillForEachKindOfTroops)
{
    OpenArmyPanel();
    const std::vector<CPerson*> generals = FreeGenerals();
    ASSERT_GE(generals.size(), 2u);
    const std::string title = Text(CDDModeWrld::ARMY_TITLE_SPRITE);
    const auto set = [](CPerson& person, int8_t nCavalry, int8_t nSwords, int8_t nSpears, int8_t nArchers)
    {
        person.m_tblSkills.m_nSkillCavalry = nCavalry;
        person.m_tblSkills.m_nSkillLightInfantry = nSwords;
        person.m_tblSkills.m_nSkillHeavyInfantry = nSpears;
        person.m_tblSkills.m_nSkillArcher = nArchers;
    };
    set(*generals[0], 71, 52, 33, 14);
    set(*generals[1], 8, 19, 64, 90);
    const auto cell = [&](int32_t nOffset) { return Text(CDDModeWrld::UNIT_SELECTION_FIRST + nOffset); };
    const auto expectShown =
        [&](const char* pName, const char* pCavalry, const char* pSwords, const char* pSpears, const char* pArchers)
    {
        EXPECT_EQ(cell(CDDModeWrld::UNIT_SELECTION_NAME), pName);
        EXPECT_EQ(cell(CDDModeWrld::UNIT_SELECTION_CAVALRY), pCavalry);
        EXPECT_EQ(cell(CDDModeWrld::UNIT_SELECTION_SWORDSMEN), pSwords);
        EXPECT_EQ(cell(CDDModeWrld::UNIT_SELECTION_SPEARMEN), pSpears);
        EXPECT_EQ(cell(CDDModeWrld::UNIT_SELECTION_ARCHERS), pArchers);
    };
    expectShown("", "", "", "", "");
    EXPECT_EQ(cell(1), "Officer") << "the captions stand from the start";

    ClickPerson(*generals[0]);
    const std::string first = ShownName(*generals[0]);
    expectShown(first.c_str(), "71", "52", "33", "14");
    ClickPerson(*generals[1]);
    const std::string second = ShownName(*generals[1]);
    expectShown(second.c_str(), "8", "19", "64", "90");
    // The panel's own texts keep theirs: the block's cells are not the title's or the troops'.
    EXPECT_EQ(Text(CDDModeWrld::ARMY_TITLE_SPRITE), title);
    EXPECT_NE(Text(CDDModeWrld::ARMY_OFFICERS_TEXT_SPRITE).find(second), std::string::npos);

    // Put aside, the second gives the block back to the first; with none left it empties.
    ClickPerson(*generals[1]);
    expectShown(first.c_str(), "71", "52", "33", "14");
    ClickPerson(*generals[0]);
    expectShown("", "", "", "", "");
}

TEST_F(WorldMapArmyPanelTest, TheChosenOfficersStandAsPortraitsAndAPressEquipsTheOnePressed)
{
    OpenArmyPanel();
    const std::vector<CPerson*> generals = FreeGenerals();
    ASSERT_GE(generals.size(), 2u);
    const auto portrait = [&](const CPerson& person)
    { return Sprite(CDDModeWrld::CHOSEN_OFFICER_PORTRAIT_BASE + person.GetID()); };
    ClickPerson(*generals[0]);
    ClickPerson(*generals[1]);
    ASSERT_NE(portrait(*generals[0]), nullptr);
    ASSERT_NE(portrait(*generals[1]), nullptr);
    EXPECT_TRUE(portrait(*generals[0])->IsVisible());
    EXPECT_TRUE(portrait(*generals[1])->IsVisible());
    EXPECT_LT(portrait(*generals[0])->m_nX, portrait(*generals[1])->m_nX) << "in the order chosen";
    // The last chosen is equipped: he stands out, the other is dimmed.
    EXPECT_FALSE(portrait(*generals[1])->IsTranslucent());
    EXPECT_TRUE(portrait(*generals[0])->IsTranslucent());
    ClickSprite(portrait(*generals[0]));
    EXPECT_EQ(m_pMap->m_nEditedOfficerID, generals[0]->GetID());
    EXPECT_FALSE(portrait(*generals[0])->IsTranslucent());
    EXPECT_EQ(Text(CDDModeWrld::UNIT_SELECTION_FIRST + CDDModeWrld::UNIT_SELECTION_NAME), ShownName(*generals[0]));
    EXPECT_FALSE(Sprite(CDDModeWrld::CHOSEN_PAGE_NEXT_BUTTON)->IsVisible()) << "one page only";
    // Put aside, his portrait leaves the row.
    ClickPerson(*generals[1]);
    ClickPerson(*generals[1]);
    EXPECT_FALSE(portrait(*generals[1])->IsVisible());
    EXPECT_TRUE(portrait(*generals[0])->IsVisible());
}

TEST_F(WorldMapArmyPanelTest, FifteenChosenOfficersFillTwoPagesOfPortraits)
{
    OpenArmyPanel();
    // The row shows whom the panel holds chosen: fifteen of the table's persons.
    std::vector<CPerson*> persons;
    for (CPerson* pPerson : m_pMap->m_PersonList)
        if (persons.size() < 15u)
            persons.push_back(pPerson);
    if (persons.size() < 15u)
        GTEST_SKIP() << "the capital holds " << persons.size() << " persons";
    for (CPerson* pPerson : persons)
        m_pMap->m_ChosenOfficers.push_back({pPerson->GetID(), 0, 1});
    m_pMap->m_nEditedOfficerID = persons[0]->GetID();
    m_pMap->RefreshArmyCreationControls();
    const auto shown = [&](const CPerson* pPerson)
    { return Sprite(CDDModeWrld::CHOSEN_OFFICER_PORTRAIT_BASE + pPerson->GetID())->IsVisible(); };
    for (size_t i = 0; i < 14; ++i)
        EXPECT_TRUE(shown(persons[i])) << i;
    EXPECT_FALSE(shown(persons[14]));
    EXPECT_FALSE(Sprite(CDDModeWrld::CHOSEN_PAGE_PREVIOUS_BUTTON)->IsVisible());
    ClickSprite(Sprite(CDDModeWrld::CHOSEN_PAGE_NEXT_BUTTON));
    EXPECT_TRUE(shown(persons[14])) << "the fifteenth alone on the second page";
    EXPECT_FALSE(shown(persons[0]));
    EXPECT_EQ(Sprite(CDDModeWrld::CHOSEN_OFFICER_PORTRAIT_BASE + persons[14]->GetID())->m_nX,
              Sprite(CDDModeWrld::CHOSEN_OFFICER_PORTRAIT_BASE + persons[0]->GetID())->m_nX)
        << "every page starts at the row's left end";
    EXPECT_FALSE(Sprite(CDDModeWrld::CHOSEN_PAGE_NEXT_BUTTON)->IsVisible());
    ClickSprite(Sprite(CDDModeWrld::CHOSEN_PAGE_PREVIOUS_BUTTON));
    EXPECT_TRUE(shown(persons[0]));
    // Equipping the fifteenth turns the row to his page.
    ClickSprite(Sprite(CDDModeWrld::CHOSEN_PAGE_NEXT_BUTTON));
    ClickSprite(Sprite(CDDModeWrld::CHOSEN_OFFICER_PORTRAIT_BASE + persons[14]->GetID()));
    EXPECT_EQ(m_pMap->m_nEditedOfficerID, persons[14]->GetID());
    EXPECT_TRUE(shown(persons[14]));
}

TEST_F(WorldMapArmyPanelTest, AnArmyOpenedFromItsIconGivesAnOfficerBackOrIsDisbanded)
{
    OpenArmyPanel();
    const std::vector<CPerson*> generals = FreeGenerals();
    ASSERT_GE(generals.size(), 2u);
    const int32_t nGenerals = m_pCapital->m_GeneralList.GetCount();
    SArmyOrder order;
    order.officers = {{generals[0]->GetID(), 0, 50}, {generals[1]->GetID(), 0, 30}};
    order.nMarshalID = generals[0]->GetID();
    CWorldArmy* pArmy = nullptr;
    ASSERT_EQ(m_pCapital->FormArmy(order, &pArmy), EArmyOrderResult::Done);
    const int32_t nArmyID = pArmy->GetID();
    const int32_t nStock = Stock();
    m_pMap->CloseArmyPanel();
    m_pMap->OpenArmyPanel();
    ASSERT_EQ(m_pMap->m_anArmyIconIDs[0] == nArmyID || m_pMap->m_anArmyIconIDs[1] == nArmyID ||
                  m_pMap->m_anArmyIconIDs[2] == nArmyID || m_pMap->m_anArmyIconIDs[3] == nArmyID,
              true);
    const int32_t nIcon =
        static_cast<int32_t>(std::find(m_pMap->m_anArmyIconIDs.begin(), m_pMap->m_anArmyIconIDs.end(), nArmyID) -
                             m_pMap->m_anArmyIconIDs.begin());
    ClickSprite(Sprite(CDDModeWrld::ARMY_ICON_FIRST + nIcon));
    EXPECT_EQ(m_pMap->m_nEditedArmyID, nArmyID);
    ASSERT_EQ(m_pMap->m_ChosenOfficers.size(), 2u);
    EXPECT_TRUE(Sprite(CDDModeWrld::ARMY_DISBAND_BUTTON)->IsVisible());
    // The second officer's row put aside, the change confirmed: he is home with his 29 soldiers.
    ClickPerson(*generals[1]);
    ClickPerson(*generals[1]);
    ASSERT_EQ(m_pMap->m_ChosenOfficers.size(), 1u);
    ClickSprite(Sprite(CDDModeWrld::ARMY_OK_BUTTON));
    ASSERT_NE(m_pData->FindWorldArmy(nArmyID), nullptr);
    EXPECT_EQ(pArmy->m_Officers.GetCount(), 1);
    EXPECT_EQ(Stock(), nStock + 29);
    EXPECT_EQ(m_pCapital->m_GeneralList.GetCount(), nGenerals - 1);

    // Opened again and disbanded: the army is gone, its soldiers and general back.
    m_pMap->OpenArmyPanel();
    ClickSprite(Sprite(CDDModeWrld::ARMY_ICON_FIRST + nIcon));
    ClickSprite(Sprite(CDDModeWrld::ARMY_DISBAND_BUTTON));
    EXPECT_EQ(m_pData->FindWorldArmy(nArmyID), nullptr);
    EXPECT_EQ(Stock(), nStock + 29 + 49);
    EXPECT_FALSE(m_pMap->m_bArmyPanelOpen);
    EXPECT_EQ(Sprite(CDDModeWrld::ARMY_SYMBOL_SPRITE_BASE + nArmyID), nullptr);
}

TEST_F(WorldMapArmyPanelTest, TheRefillButtonOpensAnArmyOnTheMapForChangeAndItsNewMarshalCommands)
{
    OpenArmyPanel();
    const std::vector<CPerson*> generals = FreeGenerals();
    ASSERT_GE(generals.size(), 3u);
    SArmyOrder order;
    order.officers = {{generals[0]->GetID(), 0, 50}, {generals[1]->GetID(), 0, 30}};
    order.nMarshalID = generals[0]->GetID();
    CWorldArmy* pArmy = nullptr;
    ASSERT_EQ(m_pCapital->FormArmy(order, &pArmy), EArmyOrderResult::Done);
    const int32_t nArmyID = pArmy->GetID();
    pArmy->m_bComputerControlled = false;
    m_pMap->CloseArmyPanel();
    m_pMap->CreateMissingArmySprites();
    m_pMap->PickWorldArmy(nArmyID);
    ASSERT_TRUE(m_pMap->m_bArmySelected);
    CDDSprite* pRefill = Sprite(CDDModeWrld::ARMY_MENU_REFILL_BUTTON);
    ASSERT_NE(pRefill, nullptr);
    ASSERT_TRUE(pRefill->IsVisible()) << "the army stands at its castle";

    ClickSprite(pRefill);
    ASSERT_TRUE(m_pMap->m_bArmyPanelOpen) << "the army opens in its castle's panel";
    EXPECT_FALSE(m_pMap->m_bArmySelected);
    EXPECT_EQ(m_pMap->m_nEditedArmyID, nArmyID);
    EXPECT_EQ(m_pMap->m_nMarshalID, generals[0]->GetID());
    ASSERT_EQ(m_pMap->m_ChosenOfficers.size(), 2u);
    EXPECT_EQ(pArmy->m_Officers.GetCount(), 2) << "nothing changes before the order";

    // A third general joins and the second takes the command.
    ClickPerson(*generals[2]);
    ASSERT_EQ(m_pMap->m_ChosenOfficers.size(), 3u);
    ClickSprite(Sprite(CDDModeWrld::CHOSEN_OFFICER_PORTRAIT_BASE + generals[1]->GetID()));
    ASSERT_EQ(m_pMap->m_nEditedOfficerID, generals[1]->GetID());
    ClickSprite(Sprite(CDDModeWrld::ARMY_MARSHAL_BUTTON));
    EXPECT_EQ(m_pMap->m_nMarshalID, generals[1]->GetID());
    ClickSprite(Sprite(CDDModeWrld::ARMY_OK_BUTTON));
    EXPECT_FALSE(m_pMap->m_bArmyPanelOpen);
    ASSERT_EQ(m_pData->FindWorldArmy(nArmyID), pArmy);
    EXPECT_EQ(pArmy->m_Officers.GetCount(), 3);
    EXPECT_EQ(pArmy->m_nCommanderID, generals[1]->GetID());
    EXPECT_EQ(pArmy->m_Officers.GetAt(1), generals[1]) << "the commander leads the officers";
    EXPECT_EQ(generals[0]->m_nCommanderID, generals[1]->GetID());
    EXPECT_EQ(generals[2]->m_nCommanderID, generals[1]->GetID());
    EXPECT_EQ(generals[2]->m_nWorldArmyID, nArmyID);
}

TEST_F(WorldMapArmyPanelTest, TheOrderControlsShowOnlyWhileAnArmyIsFormedOrChanged)
{
    OpenArmyPanel();
    const std::vector<CPerson*> generals = FreeGenerals();
    ASSERT_GE(generals.size(), 2u);
    const int32_t controls[] = {CDDModeWrld::ARMY_OK_BUTTON,      CDDModeWrld::ARMY_CANCEL_BUTTON,
                                CDDModeWrld::ARMY_MARSHAL_BUTTON, CDDModeWrld::SUPPLY_SLIDER_BAR,
                                CDDModeWrld::SUPPLY_SLIDER_KNOB,  CDDModeWrld::ARMY_SUPPLY_TEXT_SPRITE};
    const auto expectMode = [&](bool bOn, const char* pStep)
    {
        EXPECT_EQ(m_pMap->m_bCreateArmyMode, bOn) << pStep;
        for (int32_t nID : controls)
        {
            ASSERT_NE(Sprite(nID), nullptr) << nID;
            EXPECT_EQ(Sprite(nID)->IsVisible(), bOn) << pStep << ": sprite " << nID;
        }
    };
    struct SStep
    {
        const char* pName;
        std::function<void()> act;
        bool bOn;
    };
    const std::vector<SStep> steps = {
        {"opened", [] {}, false},
        {"one officer chosen", [&] { ClickPerson(*generals[0]); }, true},
        {"a second chosen", [&] { ClickPerson(*generals[1]); }, true},
        {"both put aside",
         [&]
         {
             ClickPerson(*generals[1]);
             ClickPerson(*generals[0]);
         },
         false},
        {"chosen again", [&] { ClickPerson(*generals[0]); }, true},
        {"cancelled", [&] { ClickSprite(Sprite(CDDModeWrld::ARMY_CANCEL_BUTTON)); }, false},
    };
    for (const SStep& step : steps)
    {
        step.act();
        expectMode(step.bOn, step.pName);
    }
    EXPECT_TRUE(m_pMap->m_ChosenOfficers.empty());

    // An army of the castle opened for change: the controls stand even with every officer put
    // aside, as the order then disbands it.
    SArmyOrder order;
    order.officers = {{generals[0]->GetID(), 0, 20}};
    order.nMarshalID = generals[0]->GetID();
    CWorldArmy* pArmy = nullptr;
    ASSERT_EQ(m_pCapital->FormArmy(order, &pArmy), EArmyOrderResult::Done);
    m_pMap->OpenArmyForEditing(pArmy->GetID());
    expectMode(true, "army opened");
    ClickPerson(*generals[0]);
    ASSERT_TRUE(m_pMap->m_ChosenOfficers.empty());
    expectMode(true, "its officer put aside");
}

TEST_F(WorldMapArmyPanelTest, ARefusedOrderSaysWhyAndLeavesTheCampaignAsItWas)
{
    OpenArmyPanel();
    const std::vector<CPerson*> generals = FreeGenerals();
    ASSERT_GE(generals.size(), 1u);
    ClickPerson(*generals[0]);
    // Four armies already stand at the castle: a fifth is refused.
    while (m_pCapital->m_WorldArmyList.CountOfKind(CWorldArmy::KIND_LAND) < CCastle::MAX_CASTLE_ARMIES)
    {
        CWorldArmy* pFiller = m_pData->CreateWorldArmy(-1);
        pFiller->Init(m_pCapital->m_nCastleID, m_pCapital->GetMapPoint(), -1, CWorldArmy::KIND_LAND);
        m_pCapital->m_WorldArmyList.Add(pFiller);
    }
    const int32_t nArmies = m_pData->m_WorldArmyList.GetCount();
    const int32_t nStock = Stock();
    const int32_t nSupplies = m_pCapital->m_Resource.m_nSupplies;
    ClickSprite(Sprite(CDDModeWrld::ARMY_OK_BUTTON));
    EXPECT_TRUE(m_pMap->m_bArmyPanelOpen) << "the panel stays for the player to change his choice";
    EXPECT_EQ(m_pData->m_WorldArmyList.GetCount(), nArmies);
    EXPECT_EQ(Stock(), nStock);
    EXPECT_EQ(m_pCapital->m_Resource.m_nSupplies, nSupplies);
    EXPECT_EQ(generals[0]->m_nWorldArmyID, -1);
    EXPECT_NE(StatusLine().find("four armies"), std::string::npos) << StatusLine();

    // Cancel puts the choice aside.
    ClickSprite(Sprite(CDDModeWrld::ARMY_CANCEL_BUTTON));
    EXPECT_TRUE(m_pMap->m_ChosenOfficers.empty());
    EXPECT_EQ(SHEET_RowSprite(*m_pMap, 0)->m_nColumn, 0);
}
} // namespace

namespace
{
TEST_F(WorldMapArmyPanelTest, TheUnitTypeButtonUnderThePointerLightsUpUnlessItIsChosenOrDimmed)
{
    OpenArmyPanel();
    const std::vector<CPerson*> generals = FreeGenerals();
    ASSERT_FALSE(generals.empty());
    ClickPerson(*generals[0]);
    auto hover = [](const CDDSprite& sprite)
    { Send(WM_MOUSEMOVE, 0, At(sprite.m_nX + sprite.m_nWidth / 2, sprite.m_nY + sprite.m_nHeight / 2)); };
    // The unit types of this edition, riflemen not among them.
    std::vector<CDDSprite*> buttons;
    for (const int32_t k : {0, 1, 2, 4})
        buttons.push_back(Sprite(CDDModeWrld::GetUnitTypeSpriteID(k)));
    ASSERT_TRUE(std::all_of(buttons.begin(), buttons.end(), [](const CDDSprite* p) { return p != nullptr; }));
    // The officer is given the first unit type the castle can raise: its button shows pressed.
    const auto chosen =
        std::find_if(buttons.begin(), buttons.end(), [](const CDDSprite* p) { return !p->IsTranslucent(); });
    ASSERT_NE(chosen, buttons.end()) << "no unit type can be given";
    ClickSprite(*chosen);
    ASSERT_EQ((*chosen)->m_nColumn, 2);
    int nLit = 0;
    for (CDDSprite* pButton : buttons)
    {
        hover(*pButton);
        // Lit when plain and active; the chosen one stays pressed, a dimmed one stays plain.
        const int32_t nExpected = pButton == *chosen ? 2 : pButton->IsTranslucent() ? 0 : 1;
        EXPECT_EQ(pButton->m_nColumn, nExpected) << "button " << pButton->m_nID;
        nLit += nExpected == 1;
        for (const CDDSprite* pOther : buttons)
        {
            if (pOther == pButton)
                continue;
            EXPECT_EQ(pOther->m_nColumn, pOther == *chosen ? 2 : 0) << "button " << pOther->m_nID;
        }
    }
    EXPECT_GT(nLit, 0) << "no active unit type besides the chosen one";
    // Away from the buttons every look is plain again, the chosen one's pressed.
    const CDDSprite* pFrame = Sprite(CDDModeWrld::ARMY_PANEL_FRAME_SPRITE);
    Send(WM_MOUSEMOVE, 0, At(pFrame->m_nX + 4, pFrame->m_nY + 4));
    for (const CDDSprite* pButton : buttons)
        EXPECT_EQ(pButton->m_nColumn, pButton == *chosen ? 2 : 0) << "button " << pButton->m_nID;
}
} // namespace

namespace
{
TEST_F(WorldMapArmyPanelTest, TheTableShowsTwelveRowsFromItsScrollOnEveryPage)
{
    OpenArmyPanel();
    const int32_t nPersons = m_pMap->m_PersonList.GetCount();
    ASSERT_GT(nPersons, CDDModeWrld::ARMY_VISIBLE_ROWS) << "the capital's table fits one window";
    const auto nameCell = [this](int32_t r) { return SHEET_CellText(*m_pMap, r, 0); };
    const int32_t nLast = nPersons - CDDModeWrld::ARMY_VISIBLE_ROWS;
    // The window asked for and where it stands: the last full window at most, the first at least.
    const std::pair<int32_t, int32_t> tops[] = {
        {0, 0}, {12, std::min(12, nLast)}, {nLast, nLast}, {nPersons + 5, nLast}, {-3, 0}};
    for (const auto& [nAsked, nTop] : tops)
        for (int32_t nTab = 1; nTab <= CDDModeWrld::ARMY_TAB_COUNT; ++nTab)
        {
            m_pMap->SetArmyPanelTab(nTab);
            m_pMap->ScrollPersonList(nAsked);
            ASSERT_EQ(m_pMap->m_nPersonListTop, nTop) << "asked " << nAsked;
            for (int32_t r = 0; r < CDDModeWrld::ARMY_VISIBLE_ROWS; ++r)
            {
                EXPECT_TRUE(SHEET_RowSprite(*m_pMap, r)->IsVisible()) << "row " << r;
                // Every page begins with the name of the person of its row, whole or cut short
                // with a dot to fit its column.
                const std::string name = ShownName(*m_pMap->m_PersonList.GetAt(nTop + r + 1));
                const std::string shown = nameCell(r);
                const bool bCut =
                    shown.size() > 1 && shown.back() == '.' && name.rfind(shown.substr(0, shown.size() - 1), 0) == 0;
                EXPECT_TRUE(shown == name || bCut)
                    << shown << " for " << name << ", tab " << nTab << " top " << nTop << " row " << r;
            }
            // A page turned keeps the window where it was.
            m_pMap->SetArmyPanelTab(nTab == CDDModeWrld::ARMY_TAB_COUNT ? 1 : nTab + 1);
            EXPECT_EQ(m_pMap->m_nPersonListTop, nTop);
            EXPECT_EQ(nameCell(0), ShownName(*m_pMap->m_PersonList.GetAt(nTop + 1))) << "tab " << nTab;
        }
    // The scroll buttons show where there is more to see.
    m_pMap->ScrollPersonList(0);
    EXPECT_FALSE(Sprite(CDDModeWrld::ARMY_SCROLL_UP_BUTTON)->IsVisible());
    EXPECT_TRUE(Sprite(CDDModeWrld::ARMY_SCROLL_DOWN_BUTTON)->IsVisible());
    m_pMap->ScrollPersonList(nLast);
    EXPECT_TRUE(Sprite(CDDModeWrld::ARMY_SCROLL_UP_BUTTON)->IsVisible());
    EXPECT_FALSE(Sprite(CDDModeWrld::ARMY_SCROLL_DOWN_BUTTON)->IsVisible());
}
} // namespace

namespace
{
// What a cell of a page shows of its row's person, read from the campaign's person.
struct SPersonCellCase
{
    int32_t nTab;
    int32_t nColumn;
    const char* pWhat;
    std::function<std::string(const CPerson&, const CCampaignData&)> expected;
};

// A cell too narrow for its text shows it cut short with a full stop.
bool ShowsCellText(const std::string& shown, const std::string& full)
{
    return shown == full || (shown.size() > 1 && shown.back() == '.' &&
                             full.compare(0, shown.size() - 1, shown, 0, shown.size() - 1) == 0);
}

std::string CellFigure(int32_t n)
{
    return std::to_string(n);
}

std::string AbilityMark(const CPerson& person, int32_t nBit)
{
    return (person.GetAbilityFlags() & nBit) != 0 ? "yes" : "";
}

std::string SpouseName(const CPerson& person, const CCampaignData& data)
{
    CPerson* pSpouse = person.m_nSpouseID != -1 ? data.FindPerson(person.m_nSpouseID) : nullptr;
    // An unmarried person's row has no spouse cell.
    if (!pSpouse)
        return "<none>";
    const std::u16string wide(pSpouse->GetLocalizedName());
    return std::string(wide.begin(), wide.end());
}

TEST_F(WorldMapArmyPanelTest, EachPageShowsItsRowsPersonsFiguresAndPutsAwayTheCellsOfThePageBefore)
{
    OpenArmyPanel();
    ASSERT_GE(m_pMap->m_PersonList.GetCount(), 3);
    CPerson* pFirst = m_pMap->m_PersonList.GetAt(1);
    CPerson* pSecond = m_pMap->m_PersonList.GetAt(2);
    CPerson* pThird = m_pMap->m_PersonList.GetAt(3);
    // The first two wed, the third single; the first holds a wind, a drums and a trick ability
    // and has fought; the rows show what the campaign holds.
    pFirst->m_nSpouseID = pSecond->GetID();
    pSecond->m_nSpouseID = pFirst->GetID();
    pThird->m_nSpouseID = -1;
    pFirst->m_dwAbilities = 0x1 | 0x10000 | 0x4000;
    pSecond->m_dwAbilities = 0x2;
    CReward& reward = pFirst->GetReward();
    reward.m_nBattlesA = 4;
    reward.m_nBattlesB = 3;
    reward.m_anCounters[8] = 2;
    reward.m_anCounters[11] = 5;
    reward.m_anCounters[12] = 1;
    ASSERT_FALSE(SpouseName(*pFirst, *m_pData).empty());
    const SPersonCellCase cases[] = {
        {2, 1, "leadership", [](const CPerson& p, const CCampaignData&) { return CellFigure(p.GetLeadership(true)); }},
        {2, 2, "combat", [](const CPerson& p, const CCampaignData&) { return CellFigure(p.GetCombatSkill(true)); }},
        {2, 3, "spearmen",
         [](const CPerson& p, const CCampaignData&) { return CellFigure(p.GetDivisionTypeSkill(0)); }},
        {2, 6, "cavalry", [](const CPerson& p, const CCampaignData&) { return CellFigure(p.GetDivisionTypeSkill(2)); }},
        {3, 1, "bravery",
         [](const CPerson& p, const CCampaignData&) { return CellFigure(p.GetReward().GetScore(true)); }},
        {3, 2, "battles",
         [](const CPerson& p, const CCampaignData&)
         { return CellFigure(p.GetReward().m_nBattlesA + p.GetReward().m_nBattlesB); }},
        {3, 3, "flags",
         [](const CPerson& p, const CCampaignData&) { return CellFigure(p.GetReward().m_anCounters[8]); }},
        {3, 4, "heads",
         [](const CPerson& p, const CCampaignData&)
         { return CellFigure(p.GetReward().m_anCounters[11] + p.GetReward().m_anCounters[12]); }},
        {3, 7, "spouse", SpouseName},
        {4, 1, "wind", [](const CPerson& p, const CCampaignData&) { return AbilityMark(p, 0x1); }},
        {4, 2, "fire", [](const CPerson& p, const CCampaignData&) { return AbilityMark(p, 0x2); }},
        {4, 5, "drums", [](const CPerson& p, const CCampaignData&) { return AbilityMark(p, 0x10000); }},
        {5, 5, "trick", [](const CPerson& p, const CCampaignData&) { return AbilityMark(p, 0x4000); }},
    };
    const auto cell = [this](int32_t r, int32_t c) { return SHEET_CellText(*m_pMap, r, c); };
    for (const SPersonCellCase& test : cases)
    {
        m_pMap->SetArmyPanelTab(test.nTab);
        for (int32_t r = 0; r < 3; ++r)
            EXPECT_PRED2(ShowsCellText, cell(r, test.nColumn),
                         test.expected(*m_pMap->m_PersonList.GetAt(r + 1), *m_pData))
                << test.pWhat << " of row " << r;
    }

    // Turning pages: the fifth page shows its seven columns and the first page's cells of the
    // same row are put away; the first page's eleven are all shown again; a page put away hides
    // even the window's rows.
    const auto shown = [this](int32_t r, int32_t c) { return SHEET_CellShown(*m_pMap, r, c); };
    m_pMap->SetArmyPanelTab(5);
    for (int32_t c = 0; c < CDDModeWrld::GetSpreadsheetColumnCount(5); ++c)
        EXPECT_TRUE(shown(0, c)) << "column " << c << ", the status closing the page";
    EXPECT_FALSE(SHEET_CellShown(*m_pMap, 0, 0, 1));
    EXPECT_FALSE(SHEET_CellShown(*m_pMap, 0, 10, 1));
    Key(VK_RIGHT);
    ASSERT_EQ(m_pMap->m_nArmyPanelTab, 1);
    for (int32_t c = 0; c < CDDModeWrld::GetSpreadsheetColumnCount(1); ++c)
        EXPECT_TRUE(shown(0, c)) << "column " << c;
    EXPECT_FALSE(SHEET_CellShown(*m_pMap, 0, 6, 5)) << "the fifth page's status put away";
    EXPECT_EQ(cell(0, 2), CellFigure(pFirst->GetAge()));
    m_pMap->ShowSpreadsheetPage1(false);
    EXPECT_FALSE(shown(0, 0));
    EXPECT_FALSE(Sprite(NAME_HEADER_TAB_1)->IsVisible());
    m_pMap->RefreshArmyPanelTab();
    EXPECT_TRUE(shown(0, 0));
}
} // namespace

namespace
{
struct SHeaderCase
{
    int32_t nTab;
    int32_t nHeaderID;
    int32_t nPictureWidth;
    // The header's place on the page: the widths of the headers before it, three pixels in.
    int32_t nX;
    const char* pHeading;
};
} // namespace

TEST_F(WorldMapArmyPanelTest, TheHeadersStandSideBySideInTheWidthsOfTheirPicturesWithTheSheetsHeadings)
{
    OpenArmyPanel();
    const CDDSprite* pPage = Sprite(CDDModeWrld::ARMY_PAGE_SPRITE);
    ASSERT_NE(pPage, nullptr);
    // A header is a third of its picture wide (three looks side by side); the set of a width is
    // 3020 plus the width's place in the list of the header pictures.
    const SHeaderCase cases[] = {
        {1, 104218, 303, 3, "Name"},
        {1, 104219, 243, 3 + 101, "Post"},
        {1, 104220, 117, 3 + 101 + 81, "Age"},
        {1, 104228, 117, 3 + 101 + 81 + 5 * 39 + 80 + 32 + 31, "At"},
        {2, 104233, 195, 3 + 101 + 45 + 48, "L.Inf"},
        {5, 104262, 396, 3, "Name"},
        {5, 104268, 165, 3 + 132 + 70 + 81 + 70 + 81 + 70, "At"},
    };
    const int32_t widths[] = {62,  64,  74,  78,  82,  84,  93,  96,  104, 106, 108, 110, 120, 152,
                              160, 172, 224, 264, 117, 123, 132, 135, 138, 141, 144, 147, 150, 159,
                              165, 189, 195, 210, 240, 243, 255, 273, 303, 312, 324, 336, 396};
    for (const SHeaderCase& c : cases)
    {
        m_pMap->SetArmyPanelTab(c.nTab);
        const CDDSprite* pHeader = Sprite(c.nHeaderID);
        ASSERT_NE(pHeader, nullptr) << c.nHeaderID;
        EXPECT_TRUE(pHeader->IsVisible()) << c.nHeaderID;
        EXPECT_EQ(pHeader->m_nWidth, c.nPictureWidth / 3) << c.nHeaderID;
        EXPECT_EQ(pHeader->m_nX - pPage->m_nX, c.nX) << c.nHeaderID;
        EXPECT_EQ(pHeader->m_nY - pPage->m_nY, 2) << c.nHeaderID;
        const int32_t nSet =
            3020 +
            static_cast<int32_t>(std::find(std::begin(widths), std::end(widths), c.nPictureWidth) - std::begin(widths));
        ASSERT_NE(pHeader->GetImageSet(), nullptr);
        EXPECT_EQ(pHeader->GetImageSet(), m_pMap->GetScrollScene()->GetImageSet(nSet)) << c.nHeaderID;
        EXPECT_EQ(Text(c.nHeaderID), c.pHeading);
    }
    // The castle buttons of the status area keep sets of their own, clear of the headers'.
    const CDDSprite* pOpen = Sprite(CDDModeWrld::OPEN_CITY_PANEL_BUTTON);
    ASSERT_NE(pOpen, nullptr);
    for (int32_t nSet = 3020; nSet <= 3060; ++nSet)
        EXPECT_NE(pOpen->GetImageSet(), m_pMap->GetScrollScene()->GetImageSet(nSet)) << nSet;
}

TEST_F(WorldMapArmyPanelTest, TheOfficerBeingEquippedShowsHisLargePortraitOnTheUnitTypePanel)
{
    OpenArmyPanel();
    const std::vector<CPerson*> generals = FreeGenerals();
    ASSERT_GE(generals.size(), 2u);
    const CDDSprite* pPanel = Sprite(CDDModeWrld::UNIT_TYPE_PANEL_SPRITE);
    ASSERT_NE(pPanel, nullptr);
    const auto portrait = [&](const CPerson& person)
    { return Sprite(CDDModeWrld::UNIT_SELECTION_PORTRAIT_BASE + person.GetID()); };
    ClickPerson(*generals[0]);
    const CDDSprite* pFirst = portrait(*generals[0]);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_TRUE(pFirst->IsVisible());
    EXPECT_EQ(pFirst->GetParent(), pPanel);
    EXPECT_EQ(pFirst->m_nX - pPanel->m_nX, 127);
    EXPECT_EQ(pFirst->m_nY - pPanel->m_nY, 3);
    // The next officer chosen is the one equipped: his face replaces the first one's.
    ClickPerson(*generals[1]);
    ASSERT_NE(portrait(*generals[1]), nullptr);
    EXPECT_TRUE(portrait(*generals[1])->IsVisible());
    EXPECT_FALSE(pFirst->IsVisible());
}

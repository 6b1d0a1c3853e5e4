#include "preparation/DDModeTctcBexa.h"

#include "battlefield/Battlefield.h"
#include "campaign/CampaignData.h"
#include "foundation/Log.h"
#include "persons/Person.h"
#include "shell/EditionPaths.h"
#include "shell/FileCatalogue.h"
#include "shell/ModeFactory.h"
#include "shell/ModeNumbers.h"
#include "ui/DDCmdBtn.h"
#include "ui/DDSprite.h"
#include "ui/Scene.h"

#include <string>

namespace
{
constexpr int32_t FILE_BACKGROUND = 280;
constexpr int32_t FILE_OK_BUTTON = 282;
constexpr int32_t FILE_LEAVE_BUTTON = 283;
constexpr int32_t FILE_FIRST_UNIT_DOT = 301;
constexpr int32_t UNIT_DOT_COLOURS = 21;
constexpr int32_t FILE_DIVISION_SLOT = 322;
// The handles' pictures: move, rotate, next and previous division formation.
constexpr int32_t FILE_MOVE_HANDLE = 323;
constexpr int32_t FILE_ROTATE_HANDLE = 324;
constexpr int32_t FILE_NEXT_HANDLE = 325;
constexpr int32_t FILE_PREVIOUS_HANDLE = 326;
constexpr const char* AUTO_DEPLOY_PICTURE = "images\\tctc\\tctc_btn_AutoDeploy.bmp";
// Image-set ids of the pictures that are not one of the catalogue's ids.
constexpr int32_t SET_PREVIEW = 19;
constexpr int32_t SET_AUTO_DEPLOY = 9;
constexpr int32_t SET_FIRST_PORTRAIT = 2000;
constexpr int32_t SET_DOTS = 3000;
// The roster: two columns in the left panel.
constexpr int32_t ROSTER_X = 28;
constexpr int32_t ROSTER_Y = 60;
constexpr int32_t ROSTER_COLUMN_STEP = 100;
constexpr int32_t ROSTER_ROW_STEP = 110;
// A placed general's portrait stands above his slot's marker.
constexpr int32_t PORTRAIT_ABOVE_SLOT = 28;
// The buttons along the bottom panel.
const CPoint2i OK_AT(896, 700);
const CPoint2i LEAVE_AT(776, 700);
const CPoint2i AUTO_DEPLOY_AT(656, 700);
constexpr int32_t BUTTON_DEPTH = 100;
constexpr int32_t PREVIEW_DEPTH = 10;
constexpr int32_t ROSTER_DEPTH = 200;
// Followers are collected whatever their age.
constexpr int32_t ANY_YEAR = 65535;

// The kind word of a slot's marker: 0 headquarters, 1 reserve, 2 standard, 3 strike, 4 delay.
int32_t SlotKind(int32_t nSlot)
{
    if (nSlot == 0)
        return 0;
    if (nSlot == 7 || nSlot == 11)
        return 1;
    if (nSlot < CDDModeTctc::FIRST_LEFT_STRIKE)
        return 2;
    return nSlot < CDDModeTctc::LEFT_DELAY ? 3 : 4;
}

// The small portrait beside the full one ("<base>Mini.bmp").
std::string MiniPortraitPath(CPerson& person)
{
    std::string path = person.GetPortraitFileName(false);
    const size_t nDot = path.rfind('.');
    return nDot == std::string::npos ? path : path.substr(0, nDot) + "Mini" + path.substr(nDot);
}
} // namespace

CDDModeTctcBexa::CDDModeTctcBexa(CDDInterModeData* pRecord) : CDDModeTctc(pRecord)
{
    LOG_Message(100, "CDDModeTctcBexa::CDDModeTctcBexa()\n");
}

CDDModeTctcBexa::~CDDModeTctcBexa() = default;

int32_t CDDModeTctcBexa::Init()
{
    if (!HasSetup())
    {
        RefuseWithoutSetup();
        return 0;
    }
    LoadArmySetup();
    CreateScene();
    CreateInterface();
    CreateDivisionSlots();
    CreateMapWidget();
    SelectArmyFormation(ChooseStartFormation());
    ShowGeneralPage(true);
    LOG_Message(200, "CDDModeTctcBexa: the preparation screen opens on \"%s\", army %d, %d generals\n",
                m_TctcInfo.m_strBattleMapName.GetText(), m_nOwnArmy, m_nGeneralCount);
    return 0;
}

int32_t CDDModeTctcBexa::FindOwnArmy() const
{
    int32_t nHuman = -1;
    for (int32_t i = 0; i < CTctcInfo::ARMY_COUNT; ++i)
    {
        const CPlayer& player = m_TctcInfo.m_PlayerSet.m_aPlayers[i];
        if (m_TctcInfo.m_aNationID[i] == -1 || !player.IsHuman())
            continue;
        if (player.IsLocalPlayer())
            return i;
        if (nHuman == -1)
            nHuman = i;
    }
    return nHuman == -1 ? 0 : nHuman;
}

void CDDModeTctcBexa::LoadArmySetup()
{
    m_nOwnArmy = FindOwnArmy();
    CFileStream stream;
    if (!FILE_OpenFile(stream, FILE_DEFAULT_FORMATIONS, "rb") || !m_FormationSet.Read(stream))
        LOG_Message(100, "CDDModeTctcBexa: the default formation set does not read\n");
    if (m_TctcInfo.m_pCampaignData)
        for (CPerson* pPerson : m_TctcInfo.m_pCampaignData->GetPersonList())
            m_lstGenerals.Add(pPerson);
    CPersonList roster;
    CPerson* pLord = FindGeneral(m_TctcInfo.m_aLordID[m_nOwnArmy]);
    if (pLord)
    {
        roster.Add(pLord);
        m_lstGenerals.CollectFollowersOf(pLord, &roster, ANY_YEAR, false);
    }
    m_nGeneralCount = 0;
    for (CPerson* pPerson : roster)
        if (pPerson && m_nGeneralCount < ROSTER_SIZE)
            m_aGeneralEntries[m_nGeneralCount++].m_pPerson = pPerson;
    m_nRosterFirst = 0;
}

void CDDModeTctcBexa::CreateScene()
{
    auto* pScene = new CDDStaticScene;
    m_pScene = pScene;
    if (!pScene->NewBackground(FILE_GetFileName(FILE_BACKGROUND)))
        LOG_Message(100, "CDDModeTctcBexa: no background picture\n");
    pScene->NewImageSetSprite(GetTerrainPicturePath().c_str(), SET_PREVIEW, SPRITE_MAP_PREVIEW, 1, 1, PREVIEW_X,
                              PREVIEW_Y, PREVIEW_DEPTH, false);
}

void CDDModeTctcBexa::CreateInterface()
{
    auto button = [this](const char* pPath, int32_t nID, const CPoint2i& at)
    {
        CDDImageSet* pSet = m_pScene->NewImageSet(pPath, nID, 1, 3, nullptr, false);
        return pSet ? m_pScene->NewCmb1(pSet, nID, at.x, at.y, BUTTON_DEPTH) : nullptr;
    };
    m_pOKButton = button(FILE_GetFileName(FILE_OK_BUTTON), SPRITE_OK, OK_AT);
    m_pLeaveButton = button(FILE_GetFileName(FILE_LEAVE_BUTTON), SPRITE_LEAVE, LEAVE_AT);
    const std::string autoDeploy = GAME_GetEditionPath(AUTO_DEPLOY_PICTURE);
    if (CDDImageSet* pSet = m_pScene->NewImageSet(autoDeploy.c_str(), SET_AUTO_DEPLOY, 1, 3, nullptr, false))
        m_pScene->NewCmb1(pSet, SPRITE_AUTO_DEPLOY, AUTO_DEPLOY_AT.x, AUTO_DEPLOY_AT.y, BUTTON_DEPTH);
    const int32_t handles[][2] = {{FILE_MOVE_HANDLE, SPRITE_MOVE_HANDLE},
                                  {FILE_ROTATE_HANDLE, SPRITE_ROTATE_HANDLE},
                                  {FILE_NEXT_HANDLE, SPRITE_NEXT_HANDLE},
                                  {FILE_PREVIOUS_HANDLE, SPRITE_PREVIOUS_HANDLE}};
    for (const auto& handle : handles)
        if (CDDSprite* pHandle =
                m_pScene->NewImageSetSprite(FILE_GetFileName(handle[0]), handle[1], handle[1], 1, 1, 0, 0, 32000, true))
            pHandle->SetVisible(false);
    for (int32_t j = 0; j < m_nGeneralCount; ++j)
        CreateRosterEntry(j);
}

void CDDModeTctcBexa::CreateRosterEntry(int32_t nEntry)
{
    CGeneralEntry& entry = m_aGeneralEntries[nEntry];
    if (!entry.m_pPerson)
        return;
    CDDImageSet* pSet = m_pScene->NewImageSet(MiniPortraitPath(*entry.m_pPerson).c_str(), SET_FIRST_PORTRAIT + nEntry,
                                              1, 1, nullptr, false);
    if (!pSet)
        return;
    const CPoint2i at = GetGeneralEntryPosition(nEntry);
    entry.m_ptHome = at;
    entry.m_pRosterSprite = m_pScene->NewSprite2(pSet, SPRITE_FIRST_ROSTER + nEntry, at.x, at.y, ROSTER_DEPTH);
    entry.m_pDragSprite = m_pScene->NewSprite2(pSet, SPRITE_FIRST_PORTRAIT + nEntry, at.x, at.y, ROSTER_DEPTH);
    if (entry.m_pDragSprite)
        entry.m_pDragSprite->SetVisible(false);
}

void CDDModeTctcBexa::CreateDivisionSlots()
{
    CDDImageSet* pSlotSet =
        m_pScene->NewImageSet(FILE_GetFileName(FILE_DIVISION_SLOT), FILE_DIVISION_SLOT, 1, 1, nullptr, true);
    for (int32_t s = 0; s < SLOT_COUNT; ++s)
    {
        CDivisionSlotEntry& slot = m_aDivisionSlots[s];
        slot.m_nIndex = s;
        if (!pSlotSet)
            continue;
        slot.m_pIconSprite = m_pScene->NewSprite2(pSlotSet, SPRITE_FIRST_SLOT_ICON + s, PREVIEW_X, PREVIEW_Y, -1);
        if (slot.m_pIconSprite)
            slot.m_pIconSprite->m_nUserData1 = SlotKind(s);
        if (s >= FORMATION_SLOTS)
            PlaceDetachmentIcon(s);
    }
    const int32_t nColour = m_TctcInfo.m_aNationColor[m_nOwnArmy];
    const int32_t nDotFile = FILE_FIRST_UNIT_DOT + (nColour >= 0 && nColour < UNIT_DOT_COLOURS ? nColour : 0);
    CDDImageSet* pDots = m_pScene->NewImageSet(FILE_GetFileName(nDotFile), SET_DOTS, 1, 3, nullptr, false);
    if (!pDots)
        return;
    for (int32_t s = 0; s < FORMATION_SLOTS; ++s)
        for (int32_t d = 0; d < DOTS_PER_SLOT; ++d)
            m_aUnitDots[s][d] =
                m_pScene->NewSprite2(pDots, SPRITE_FIRST_DOT + s * DOTS_PER_SLOT + d, PREVIEW_X, PREVIEW_Y, -1);
}

void CDDModeTctcBexa::PlaceDetachmentIcon(int32_t nSlot)
{
    // The detachments stand at the preview's sides: strikes in a column, the delays below them.
    CDivisionSlotEntry& slot = m_aDivisionSlots[nSlot];
    const CDDSprite* pPreview = m_pScene->GetSprite(SPRITE_MAP_PREVIEW);
    if (!slot.m_pIconSprite || !pPreview)
        return;
    const CRect2i preview = pPreview->GetRect();
    const bool bLeft = (nSlot >= FIRST_LEFT_STRIKE && nSlot < FIRST_RIGHT_STRIKE) || nSlot == LEFT_DELAY;
    const int32_t nRow = nSlot >= LEFT_DELAY ? 4 : (nSlot - FIRST_LEFT_STRIKE) % 3;
    const int32_t x = bLeft ? preview.left + 24 : preview.right - 24;
    const int32_t y = preview.top + 140 + 60 * nRow;
    slot.m_pIconSprite->MoveTo(CPoint2i(x, y), true);
    slot.m_pIconSprite->SetDepth(slot.m_pIconSprite->GetPosition().y + 1000);
    slot.m_Rect = slot.m_pIconSprite->GetRect();
}

int32_t CDDModeTctcBexa::ChooseStartFormation() const
{
    const int32_t nPrescribed = FORMATION_GetDefaultFormationID(m_TctcInfo.m_nBattleMapID, m_nOwnArmy);
    const CArmyFormationList& armies = m_FormationSet.m_ArmyFormations;
    if (nPrescribed != -1 && armies.GetFormation(nPrescribed))
        return nPrescribed;
    return armies.GetCount() > 0 ? (*armies.begin())->m_nID : -1;
}

LRESULT CDDModeTctcBexa::SpecificHandleMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    const CPoint2i ptMouse(LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
    if (!m_bInputFrozen)
    {
        if (nMessage == WM_LBUTTONUP && m_nDraggedGeneral >= 0)
            DropGeneral(ptMouse);
        else if (nMessage == WM_LBUTTONUP && m_pOKButton && m_pOKButton->ContainsPoint(ptMouse, true, false, false))
            SignalModeChange(MODE_BTTL3D);
        else if (nMessage == WM_RBUTTONDOWN)
        {
            const int32_t nSlot = GetSlotAtPoint(ptMouse);
            if (nSlot >= 0 && nSlot < FORMATION_SLOTS)
                SelectSlotOnMap(nSlot);
        }
        else if (nMessage == WM_MOUSEMOVE)
            UpdateButtonHover(ptMouse);
    }
    return CDDModeTctc::SpecificHandleMessage(hWnd, nMessage, wParam, lParam);
}

bool CDDModeTctcBexa::CanDropInSlot(int32_t nSlot) const
{
    if (nSlot < 0 || nSlot >= SLOT_COUNT || m_aDivisionSlots[nSlot].m_nPersonID != -1 ||
        CountAssignedGenerals() >= GetDivisionLimit(m_nOwnArmy))
        return false;
    if (nSlot < FIRST_LEFT_STRIKE)
        return true;
    if (m_nDetachmentCount >= MAX_DETACHMENTS)
        return false;
    if (nSlot < FIRST_RIGHT_STRIKE)
        return IsLeftStrikeAllowed(m_nOwnArmy);
    if (nSlot < LEFT_DELAY)
        return IsRightStrikeAllowed(m_nOwnArmy);
    return nSlot == LEFT_DELAY ? IsLeftDelayAllowed(m_nOwnArmy) : IsRightDelayAllowed(m_nOwnArmy);
}

bool CDDModeTctcBexa::DropGeneral(const CPoint2i& ptMouse)
{
    const int32_t nEntry = m_nDraggedGeneral;
    m_nDraggedGeneral = -1;
    if (nEntry < 0 || nEntry >= ROSTER_SIZE)
        return false;
    CGeneralEntry& entry = m_aGeneralEntries[nEntry];
    if (entry.m_pDragSprite)
    {
        entry.m_pDragSprite->SetTranslucent(false, true);
        entry.m_pDragSprite->SetAlpha(1.0f);
    }
    const int32_t nSlot = GetSlotAtPoint(ptMouse);
    if (CanDropInSlot(nSlot))
    {
        AssignGeneralToSlot(nEntry, nSlot);
        return true;
    }
    // Back to the roster.
    entry.m_nState = STATE_ROSTER;
    if (entry.m_pDragSprite)
        entry.m_pDragSprite->SetVisible(false);
    return false;
}

CPoint2i CDDModeTctcBexa::GetGeneralEntryPosition(int32_t nEntry)
{
    const int32_t i = nEntry - (m_nRosterFirst < 0 ? 0 : m_nRosterFirst);
    return CPoint2i(ROSTER_X + (i % 2) * ROSTER_COLUMN_STEP, ROSTER_Y + (i / 2) * ROSTER_ROW_STEP);
}

void CDDModeTctcBexa::OpenPersonalInfo(CPerson* pPerson)
{
    LOG_Message(25, "CDDModeTctcBexa: no person dialog yet for %d\n", pPerson ? pPerson->GetID() : -1);
}

std::u16string CDDModeTctcBexa::GetFormationDescription(int32_t nFormationID)
{
    const CArmyFormation* pFormation =
        m_FormationSet.m_ArmyFormations.GetFormation(nFormationID == -1 ? m_ArmyFormation.m_nID : nFormationID);
    std::u16string text;
    if (pFormation)
        for (const char* p = pFormation->GetName(); *p; ++p)
            text += static_cast<char16_t>(static_cast<unsigned char>(*p));
    return text;
}

void CDDModeTctcBexa::UpdatePortraitIcons(CDDSprite* pPortrait, int32_t nEntry, CPerson* pPerson, bool)
{
    // The status icons of the portraits come with the roster's own layout; the stars are shared.
    SetRewardBadge(pPortrait, nEntry, pPerson);
}

CPoint2i CDDModeTctcBexa::ComputeDeploymentPosition(const CPoint2i& ptMouse, bool* pbFlag)
{
    if (pbFlag)
        *pbFlag = true;
    const CDDSprite* pPreview = m_pScene ? m_pScene->GetSprite(SPRITE_MAP_PREVIEW) : nullptr;
    const SDeploymentMap map = GetDeploymentMap();
    if (!pPreview || map.nWidth <= 0 || pPreview->m_nWidth <= 0)
        return CPoint2i(0, 0);
    const COrientation& facing = m_TctcInfo.m_aArmyFacing[m_nOwnArmy];
    const CPoint2i origin = GetDeploymentOrigin(m_TctcInfo.m_aDeploymentEdge[m_nOwnArmy], facing, m_nOwnArmy != 1);
    const double dWorldPerPixel = static_cast<double>(map.nWidth) / pPreview->m_nWidth;
    const CPoint2i world(static_cast<int32_t>((ptMouse.x - pPreview->m_nX) * dWorldPerPixel),
                         static_cast<int32_t>((ptMouse.y - pPreview->m_nY) * dWorldPerPixel));
    return world - origin;
}

CPoint2i CDDModeTctcBexa::GetDivisionPosition(int32_t nSlot)
{
    if (nSlot < 0 || nSlot >= SLOT_COUNT)
        return CPoint2i(0, 0);
    const CPoint2i c = m_aDivisionSlots[nSlot].m_Rect.GetCenter();
    return CPoint2i(c.x, c.y - PORTRAIT_ABOVE_SLOT);
}

namespace
{
CDDMode* BuildTctcBexa(CDDInterModeData* pRecord)
{
    return new CDDModeTctcBexa(pRecord);
}
const SModeClassRegistration s_registration("CDDModeTctcBexa", BuildTctcBexa);
} // namespace

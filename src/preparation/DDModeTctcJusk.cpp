#include "preparation/DDModeTctcJusk.h"

#include "foundation/Log.h"
#include "shell/ModeFactory.h"
#include "ui/DDCmdBtn.h"
#include "ui/Scene.h"

namespace
{
constexpr int32_t JUSK_PORTRAIT_WIDTH = 80;
constexpr int32_t JUSK_STRIP_STEP = 8;
constexpr int32_t JUSK_STRIP_NEXT_X = 57;
const CPoint2i JUSK_STRIP_FIRST(40, 43);
// The odd entries stand on the upper row, the even ones on the lower.
constexpr int32_t JUSK_UPPER_ROW_Y = 30;
constexpr int32_t JUSK_LOWER_ROW_Y = 65;
} // namespace

// The picture in the left half, the formation's controls and the buttons in the right panel, the
// page arrows at the strip's right end, the tips in the bar along the bottom.
const CDDModeTctcBexa::SLayout CDDModeTctcJusk::JUSK_LAYOUT = {
    .ptPreview = {33, 187},
    .nDetachmentTopY = 217,
    .bHideForbiddenDetachments = false,
    .ptOK = {900, 710},
    .ptLeave = {800, 710},
    .ptHelp = {0, 0},
    .ptAutoDeploy = {850, 620},
    .ptNextFormation = {900, 475},
    .ptPreviousFormation = {850, 475},
    .ptBehaviour = {0, 0},
    .ptNextPage = {967, 41},
    .ptPreviousPage = {937, 41},
    .pNextPageFile = "images\\tctc\\tctc_btn_Next_General_Arrow.bmp",
    .pPreviousPageFile = "images\\tctc\\tctc_btn_Prev_General_Arrow.bmp",
    .nBehaviourSprite = -1,
    .nHelpSprite = -1,
    .nHelpSet = -1,
    .pHelpFile = nullptr,
    .nHelpLabelText = -1,
    .pHelpLabelTag = nullptr,
    .nSlotPictureShift = 0,
    .nStrengthBarRows = 20,
    .bWeatherAndTime = false,
    .bSortButtons = false,
    .bToolTips = true,
    .bHealthBars = false,
    .bStrongestFirst = false,
    .ptToolTip = {28, 744},
    .bBehaviourPictures = false,
    .bHelpButton = false,
    .bLordHoldsHQ = true,
};

CDDModeTctcJusk::CDDModeTctcJusk(CDDInterModeData* pRecord) : CDDModeTctcBexa(pRecord)
{
    LOG_Message(100, "CDDModeTctcJusk::CDDModeTctcJusk()\n");
    m_pLayout = &JUSK_LAYOUT;
}

CDDModeTctcJusk::~CDDModeTctcJusk() = default;

void CDDModeTctcJusk::CreateDivisionSlots()
{
    CDDModeTctcBexa::CreateDivisionSlots();
    // A campaign's battle and a mission are fought once joined.
    const int32_t nType = m_TctcInfo.m_nGameType;
    if (m_pLeaveButton && (nType == GAME_TYPE_CAMPAIGN || nType == GAME_TYPE_MISSION))
        m_pLeaveButton->SetVisible(false);
    CreateFormationIcons();
    ShowFormationIcon();
    CreateRecordAndDeleteButtons();
}

CPoint2i CDDModeTctcJusk::GetGeneralEntryPosition(int32_t nEntry)
{
    const int32_t w = m_pScene && m_pScene->GetImageSet(SET_FIRST_BIG_PORTRAIT) ? JUSK_PORTRAIT_WIDTH : 8;
    if (nEntry <= 0)
        return JUSK_STRIP_FIRST;
    return CPoint2i((w + JUSK_STRIP_STEP) * nEntry + JUSK_STRIP_NEXT_X,
                    nEntry % 2 == 1 ? JUSK_UPPER_ROW_Y : JUSK_LOWER_ROW_Y);
}

namespace
{
CDDMode* BuildTctcJusk(CDDInterModeData* pRecord)
{
    return new CDDModeTctcJusk(pRecord);
}
const SModeClassRegistration s_juskRegistration("CDDModeTctcJusk", BuildTctcJusk);
} // namespace

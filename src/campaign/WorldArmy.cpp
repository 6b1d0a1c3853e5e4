/*
 * Binds a new army to its campaign and resolves its officers. Init picks the grid, start point and
 * unit flags by kind, and needs m_pCampaignData set beforehand. An army that was read holds
 * officer ids until ConvertLinkIDsToRealPointers runs, and GetCommander searches the resulting
 * persons for m_nCommanderID.
 */
#include "campaign/WorldArmy.h"

#include "campaign/CampaignData.h"
#include "campaign/WrldTerrainMapInfo.h"

#include "persons/Person.h"

#include "foundation/Log.h"

CWorldArmy::CWorldArmy() = default;

CWorldArmy::~CWorldArmy()
{
    m_Officers.Clear(false);
}

bool CWorldArmy::Init(int32_t nBaseCastleID, const CPoint2i& ptCastleMapPoint, int32_t nPortNodeID, int32_t nKind)
{
    // Both checks that can fail come before the first member is written, so a refused call leaves
    // the army as it was.
    if (!m_pCampaignData || (nKind != KIND_LAND && nKind != KIND_FLEET))
    {
        LOG_Message(100, "CWorldArmy::Init - army %d of kind %d has no campaign or an unknown kind\n", m_nArmyID,
                    nKind);
        return false;
    }
    CPoint2i ptStart = ptCastleMapPoint;
    if (nKind == KIND_FLEET)
    {
        const CWrldMapNode* pNode = m_pCampaignData->m_MapNodeList.FindByID(nPortNodeID);
        if (!pNode)
        {
            LOG_Message(100, "CWorldArmy::Init - castle %d has no port node %d for fleet %d\n", nBaseCastleID,
                        nPortNodeID, m_nArmyID);
            return false;
        }
        ptStart = pNode->m_ptMapPoint;
    }
    m_nState = STATE_INITIALISED;
    m_nBaseCastleID = nBaseCastleID;
    m_bInitialised = true;
    m_bArmyFlag3 = false;
    m_nKind = nKind;
    m_pPathMap = nKind == KIND_FLEET ? &m_pCampaignData->m_SeaPathMap : &m_pCampaignData->m_PathMapInfo;
    m_ptPosition = ptStart;
    m_ptTarget = ptStart;
    m_ptDestination = ptStart;
    m_dwUnitFlags = nKind == KIND_FLEET ? UNIT_FLAG_FLEET : UNIT_FLAG_LAND;
    m_nArmyValue3 = 16;
    // Entered last, once the army's kind, grid and position are set.
    m_pCampaignData->AddArmyToCellIndex(this, -1);
    return true;
}

void CWorldArmy::ConvertLinkIDsToRealPointers(const std::map<int32_t, CPerson*>& persons)
{
    m_Officers.ConvertLinkIDsToRealPointers(persons);
}

CPerson* CWorldArmy::GetCommander() const
{
    // Without this test an officer whose own id is -1 would pass for the commander.
    if (m_nCommanderID == -1)
        return nullptr;
    for (CPerson* pOfficer : m_Officers)
        if (pOfficer && pOfficer->m_nID == m_nCommanderID)
            return pOfficer;
    return nullptr;
}

// Setting up the battle on the battlefield: the terrain objects and their views, the active area,
// checkpoints, defence points, and the armies with their units placed on free ground.
#include "battlefield/Battlefield.h"

#include "battlefield/Terrain.h"
#include "battlefield/TerrainRectDB.h"
#include "shell/FileCatalogue.h"

#include "foundation/Edition.h"
#include "foundation/FlagWords.h"
#include "foundation/Log.h"
#include "foundation/MathHelpers.h"
#include "foundation/RandStream.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace
{
// The program flag of burning objects, which adds the flammable objects to view 11.
constexpr DWORD FLAG_FIRE_FEATURE = 0x80000;
constexpr DWORD TYPE_FLAMMABLE = 0xB000C2;
// The objects of view 2 beside the special ones.
constexpr DWORD TYPE_STRUCTURE_VIEW = 0x1C080008 | 0x10 | 0x2 | 0x80 | 0x4;
constexpr DWORD TYPE_VIEW_1 = 0x40000000;
constexpr DWORD TYPE_VIEW_10 = 0x100;
// Objects that never start a defence cluster.
constexpr DWORD TYPE_NOT_CLUSTERED = 0x200C2;
// The smallest cluster that replaces the object list.
constexpr int32_t MIN_CLUSTER = 3;
constexpr int32_t NO_BEST_DISTANCE = 50000;
// A checkpoint's name is 8 characters at the start of the record name's last 12.
constexpr size_t CHECKPOINT_TAIL = 12;
constexpr size_t CHECKPOINT_NAME = 8;
// Placement tries move the point by at most this much on each axis.
constexpr int32_t PLACEMENT_STEP = 5;
// The kinds that get effect points, how far inside their first footprint rectangle the points lie,
// and how many lie on the middle line of a gate.
// The kinds that show damage at effect points. Towers are among them: their third list holds the
// points their garrison shoots from, and a tower without any would never shoot.
constexpr DWORD EFFECT_POINT_KINDS = 0x1B210C2 | TERRAIN_TOWER;
constexpr int32_t EFFECT_POINT_INSET = 5;
constexpr int32_t EFFECT_LINE_POINTS = 5;
// Every structure of a castle map belongs to the castle's holder, the army of index 1.
constexpr int32_t STRUCTURE_OWNER_ARMY = 1;
// A map object's id is its record number plus this.
constexpr int32_t OBJECT_ID_BASE = 100;
} // namespace

void CBattlefield::InitTerrainObjects()
{
    LOG_Message(25, "Entering CBattlefield::InitTerrainObjects\n");
    CTerrainRectDB database;
    CFileStream stream;
    if (!FILE_OpenFile(stream, CTerrainRectDB::FILE_ID, "rb"))
        LOG_Message(75, "CBattlefield::InitTerrainObjects - error opening terrainobjdb\n");
    else
        database.Read(stream);
    // One map object for every placed record of a database type.
    const CTerrainObjRecordList& records = m_BattlefieldInfo.m_TerrainObjRecordList;
    for (int32_t i = 0; i < records.GetCount(); ++i)
    {
        const CTerrainObjRecord& record = *records.GetAt(i);
        if (record.m_nType == CTerrainObjRecord::TYPE_NONE)
            continue;
        // The object's id is its record number + 100, which must stay a number.
        if (record.m_nNumber < 0 || record.m_nNumber > INT32_MAX - OBJECT_ID_BASE)
        {
            LOG_Message(75, "CBattlefield::InitTerrainObjects - record number %d out of range\n", record.m_nNumber);
            continue;
        }
        auto* pObject = new CTerrain(record.m_nType, record.m_nNumber + OBJECT_ID_BASE, record.m_Facing,
                                     record.m_ptPosition, CPoint2i(NOWHERE, NOWHERE));
        pObject->m_dwTypeFlags = TERRAIN_MAP_OBJECT;
        pObject->LoadStates(database.GetRecord(record.m_nType), this);
        AddTerrainObject(pObject);
    }
    // The structures stored with the map (walls, gates, towers ...) stand where their structure
    // records put them and take their states from their database type, or from their kind for
    // built-in types.
    CTerrainList& structures = m_BattlefieldInfo.m_TerrainList;
    for (CTerrain* pObject : structures)
    {
        const CTerrainObjRecord* pPlace = records.FindByNumber(pObject->m_nMapIndex);
        if (pPlace && pPlace->m_nType == CTerrainObjRecord::TYPE_NONE)
            PlaceStructure(*pObject, *pPlace);
        const CTerrainRectRecord* pType =
            pObject->m_nTypeID == TERRAIN_BUILT_IN_TYPE ? nullptr : database.GetRecord(pObject->m_nTypeID);
        const int32_t nStateIndex = pObject->m_nStateIndex;
        const int32_t nState = pObject->m_nState;
        const int32_t nHitPoints = pObject->m_nHitPoints;
        pObject->LoadStates(pType, this);
        // A structure stored in the middle of a battle keeps its state and strength.
        if (pObject->GetStateAt(nStateIndex) && pObject->GetStateAt(nState))
        {
            pObject->m_nStateIndex = nStateIndex;
            pObject->m_nState = nState;
        }
        if (nHitPoints > 0)
            pObject->m_nHitPoints = nHitPoints;
        // Their own and hostile units are counted by the holder's side.
        pObject->m_nOwnerArmy = STRUCTURE_OWNER_ARMY;
        AddTerrainObject(pObject);
    }
    structures.RemoveAll();
    // The map's third point list holds the defence points of its structures.
    DealOutDefencePoints(m_BattlefieldInfo.m_PtList2);
    SetLadderSpots();
    for (CBattlefieldTerrain* pTerrain : m_TerrainObjects)
        AddTerrainToCells(pTerrain);
}

void CBattlefield::PlaceStructure(CTerrain& structure, const CTerrainObjRecord& record) const
{
    // Records hold map points; the objects work relative to the battlefield's offset.
    structure.SetPosition(record.m_ptPosition - m_Offset);
    const COrientation& facing = record.m_bFlagB ? record.m_Facing2 : record.m_Facing;
    structure.SetOrientation(facing);
    structure.m_fHeading = facing.GetAngle();
    // A water object's wave points come with its place, moved like the place.
    CWaterWaveList* aLists[] = {&structure.m_WaveList1, &structure.m_WaveList2, &structure.m_WaveList3};
    for (int32_t i = 0; i < 3; ++i)
    {
        aLists[i]->DeleteAll();
        for (int32_t k = 0; k < record.m_aWaves[i].GetCount(); ++k)
        {
            CWaterWave wave = *record.m_aWaves[i].GetAt(k);
            wave.m_ptPosition = wave.m_ptPosition - m_Offset;
            aLists[i]->AddTail(wave);
        }
    }
}

void CBattlefield::AddTerrainObject(CBattlefieldTerrain* pTerrain)
{
    if (!pTerrain || m_TerrainObjects.Contains(pTerrain))
        return;
    m_OwnedTerrain.emplace_back(pTerrain);
    m_TerrainObjects.AddTail(pTerrain);
}

void CBattlefield::SortIntoViews(CBattlefieldTerrain* pTerrain)
{
    const DWORD dwType = pTerrain->GetTypeBits();
    if (dwType & CBattlefieldTerrain::TYPE_SPECIAL)
    {
        m_aTerrainViews[0].AddTail(pTerrain);
        m_aTerrainViews[2].AddTail(pTerrain);
    }
    if (dwType & TYPE_VIEW_10)
        m_aTerrainViews[10].AddTail(pTerrain);
    if (dwType & (CBattlefieldTerrain::TYPE_SPECIAL | TYPE_STRUCTURE_VIEW))
    {
        m_aTerrainViews[2].AddTail(pTerrain);
        if (dwType & CBattlefieldTerrain::TYPE_WALLS)
            m_aTerrainViews[8].AddTail(pTerrain);
    }
    if (dwType & CBattlefieldTerrain::TYPE_PLATFORM)
        m_aTerrainViews[5].AddTail(pTerrain);
    if (dwType & CBattlefieldTerrain::TYPE_BRIDGE_OR_GATE_ROOF)
        m_aTerrainViews[3].AddTail(pTerrain);
    if (dwType & CBattlefieldTerrain::TYPE_MAP_OBJECT)
        m_aTerrainViews[4].AddTail(pTerrain);
    else if (((g_dwEditionFlags & FLAG_FIRE_FEATURE) && (dwType & TYPE_FLAMMABLE)) ||
             (dwType & (CBattlefieldTerrain::TYPE_SPECIAL | TYPE_VIEW_10 | CBattlefieldTerrain::TYPE_KEEP)))
        m_aTerrainViews[11].AddTail(pTerrain);
    if (dwType & CBattlefieldTerrain::TYPE_STAIRS)
        m_aTerrainViews[6].AddTail(pTerrain);
    if (dwType & TYPE_VIEW_1)
        m_aTerrainViews[1].AddTail(pTerrain);
    if (dwType & CBattlefieldTerrain::TYPE_KEEP)
        m_aTerrainViews[7].AddTail(pTerrain);
    if (dwType & CBattlefieldTerrain::TYPE_CHECKPOINT)
        m_aTerrainViews[9].AddTail(pTerrain);
}

int32_t CBattlefield::FinalizeTerrain()
{
    LOG_Message(25, "Entering CBattlefield::FinalizeTerrain\n");
    // Built afresh, so that a second call does not list the objects twice.
    ClearTerrainViews();
    for (CBattlefieldTerrain* pTerrain : m_TerrainObjects)
        SortIntoViews(pTerrain);
    UpdateBoundingRect();
    for (const std::unique_ptr<CBattlefieldArmy>& pArmy : m_ArmyList)
    {
        if (!(pArmy->GetUnitGroupFlags() & CBattlefieldArmy::UNIT_GROUP_CHECKPOINT))
            continue;
        if (!pArmy->GetCheckpoint().IsUndefined())
            break;
        pArmy->SetCheckpoint(GetCheckpointPosition(1));
    }
    return 1;
}

void CBattlefield::CreateEffectPoints()
{
    // The gates, towers and other large structures (view 11) of the kinds that show damage.
    for (CBattlefieldTerrain* pEntry : m_aTerrainViews[11])
    {
        auto* pObject = dynamic_cast<CTerrain*>(pEntry);
        if (!pObject || !(pObject->m_dwTypeFlags & EFFECT_POINT_KINDS))
            continue;
        CRect2iList rects;
        pObject->GetFootprintRects(rects, -1, 1);
        if (rects.IsEmpty())
            continue;
        CRect2i f = *rects.begin();
        f.Deflate(EFFECT_POINT_INSET, EFFECT_POINT_INSET);
        const auto randomIn = [](int32_t lo, int32_t hi, int32_t nLine)
        { return MATH_RandomInRange(lo, hi, 0, "BattlefieldSetup.cpp", nLine); };
        const auto addRandomPoints = [&](CPt2iList& list, int32_t nCount)
        {
            for (int32_t i = 0; i < nCount; ++i)
            {
                const int32_t x = randomIn(f.left, f.right, __LINE__);
                list.AddTail(CPoint2i(x, randomIn(f.top, f.bottom, __LINE__)));
            }
        };
        const DWORD t = pObject->m_dwTypeFlags;
        if (!(t & (TERRAIN_MASK_GATES | TERRAIN_STRUCTURE | TERRAIN_FIRE_SOURCE)))
        {
            if (!(t & (TERRAIN_TYPE_KEEP | TERRAIN_TOWER)))
                continue;
            addRandomPoints(pObject->m_PointListA, randomIn(1, 3, __LINE__));
            addRandomPoints(pObject->m_PointListB, randomIn(1, 3, __LINE__));
            if (t & TERRAIN_TOWER)
                addRandomPoints(pObject->m_PointListC, randomIn(1, 3, __LINE__));
        }
        else
        {
            addRandomPoints(pObject->m_PointListA, randomIn(1, 2, __LINE__));
            // Five points along the middle line of the structure, across its facing.
            const CPoint2i c = f.GetCenter();
            const bool bAcrossY = (pObject->GetOrientation().GetDirection(4) & 1) != 0;
            for (int32_t i = 0; i < EFFECT_LINE_POINTS; ++i)
                pObject->m_PointListB.AddTail(bAcrossY ? CPoint2i(c.x, randomIn(f.top, f.bottom, __LINE__))
                                                       : CPoint2i(randomIn(f.left, f.right, __LINE__), c.y));
        }
        pObject->m_nPointCountA = pObject->m_PointListA.GetCount();
        pObject->m_nPointCountB = pObject->m_PointListB.GetCount();
        pObject->m_nPointCountC = pObject->m_PointListC.GetCount();
    }
}

CRect2i CBattlefield::UpdateBoundingRect()
{
    m_BoundingRect = CRect2i();
    const CBattlefieldTerrainList& platforms = m_aTerrainViews[5];
    if (platforms.GetCount() == 1)
    {
        const EEdition edition = GAME_GetEdition();
        if (edition == EDITION_BEXA || edition == EDITION_CIRN)
            m_BoundingRect = m_WorldRect;
        else
            for (int32_t nList = 1; nList <= 2; ++nList)
            {
                CRect2i extent;
                if (platforms.GetFirst()->GetWaveListExtent(nList, &extent))
                    m_BoundingRect = m_BoundingRect == CRect2i() ? extent : m_BoundingRect.GetUnion(extent);
            }
    }
    return m_BoundingRect;
}

CPoint2i CBattlefield::GetCheckpointPosition(int32_t n) const
{
    char wanted[32];
    snprintf(wanted, sizeof(wanted), n < 10 ? "Chkpnt0%d" : "Chkpnt%d", n);
    CPoint2i result;
    for (const CBattlefieldTerrain* pTerrain : m_aTerrainViews[9])
    {
        const char* pName = pTerrain->GetRecordName();
        const size_t nLength = pName ? std::strlen(pName) : 0;
        // A name shorter than the tail holds no checkpoint name.
        if (nLength < CHECKPOINT_TAIL)
            continue;
        if (std::strncmp(pName + nLength - CHECKPOINT_TAIL, wanted, CHECKPOINT_NAME) == 0 &&
            std::strlen(wanted) == CHECKPOINT_NAME)
            result = pTerrain->GetPosition();
    }
    return result;
}

int32_t CBattlefield::ValidAllDefensePoints()
{
    LOG_Message(25, "Entering CBattlefield::ValidAllDefensePoints\n");
    for (CBattlefieldTerrain* pTerrain : m_TerrainObjects)
    {
        CPt2iList& points = pTerrain->GetDefensePointList();
        CPt2iList fixed;
        while (!points.IsEmpty())
            fixed.AddTail(FixDefensePoint(points.PopFront(), pTerrain));
        const CPoint2i position = FixDefensePoint(pTerrain->GetDefensePoint(), pTerrain);
        pTerrain->SetDefensePoint(position);
        points.SetRefPoint(position);
        points.InsertAllSortedByRefDistance(fixed);
    }
    return 1;
}

CPoint2i CBattlefield::GetDefencePointsNear(const COrientation&, const CPoint2i& pt,
                                            const CBattlefieldTerrainList* pObjects, CPt2iList* pOut,
                                            int32_t nMaxDistance, DWORD dwExcludedTypes, bool bCluster,
                                            int32_t nClusterSize) const
{
    CBattlefieldTerrainList cluster;
    const CBattlefieldTerrainList* pCandidates = pObjects;
    if (bCluster)
    {
        const uint64_t nMax = static_cast<uint64_t>(nMaxDistance) * static_cast<uint64_t>(nMaxDistance);
        if (CBattlefieldTerrain* pFirst = pObjects->GetNearestTerrain(pt, nMax, TYPE_NOT_CLUSTERED))
        {
            cluster.AddTail(pFirst);
            for (int32_t nPass = 0; nPass < nClusterSize; ++nPass)
                for (CBattlefieldTerrain* pObject : *pObjects)
                {
                    if (cluster.GetCount() >= nClusterSize || cluster.Contains(pObject))
                        continue;
                    for (const CBattlefieldTerrain* pMember : cluster)
                        if (pObject->FootprintsOverlap(*pMember))
                        {
                            cluster.AddTail(pObject);
                            break;
                        }
                }
            if (cluster.GetCount() >= MIN_CLUSTER)
                pCandidates = &cluster;
            else
                bCluster = false;
        }
    }
    CPoint2i result = pt;
    int32_t nBest = NO_BEST_DISTANCE;
    for (CBattlefieldTerrain* pObject : *pCandidates)
    {
        if (pObject->HasType(dwExcludedTypes))
            continue;
        const CPoint2i position = pObject->GetDefensePoint();
        const int32_t d = MATH_RoundedDistance(pt, position);
        if (d > nMaxDistance && !bCluster)
            continue;
        if (d < nBest)
        {
            nBest = d;
            result = position;
        }
        if (pObject->GetDefensePointList().IsEmpty())
            pOut->InsertSortedByDistance(position, pt, nMaxDistance);
        else
            pOut->InsertAllSortedByDistance(pObject->GetDefensePointList(), pt, nMaxDistance);
    }
    pOut->RemoveDuplicates();
    return result;
}

void CBattlefield::AddArmy(CBattlefieldArmy* pArmy)
{
    if (!pArmy)
        return;
    if (pArmy->IsLocalHumanArmy())
        m_pPlayerArmy = pArmy;
    m_ArmyList.emplace_back(pArmy);
    std::vector<CBattlefieldUnit*> units;
    pArmy->CollectMembers(m_DivList, m_BattList, units);
    for (CBattlefieldUnit* pUnit : units)
    {
        pUnit->m_nFieldIndex = m_UnitList.GetCount();
        m_UnitList.AddTail(pUnit);
        m_UnitRects.push_back(pUnit->GetOccupiedRect());
    }
    for (CBattlefieldUnit* pUnit : units)
        PlaceArmyUnit(pUnit);
}

void CBattlefield::PlaceArmyUnit(CBattlefieldUnit* pUnit)
{
    pUnit->SetPosition(GetNearestPassablePoint(pUnit->GetPosition(), pUnit, UNBOUNDED_RADIUS, 0, true), true);
    CPoint2i p = pUnit->GetPosition();
    bool bPlaced = TryPlaceUnit(pUnit->GetRelativeRect(), p, pUnit);
    for (int32_t nTry = 0; nTry < PLACEMENT_TRIES && !bPlaced; ++nTry)
    {
        const CRect2i step(-PLACEMENT_STEP, -PLACEMENT_STEP, PLACEMENT_STEP, PLACEMENT_STEP);
        p = p + MATH_RandomPointInRect(step, 0, "Battlefield.cpp", 3824);
        if (!m_WorldRect.Contains(p))
            p = pUnit->GetBattalionPosition();
        bPlaced = TryPlaceUnit(pUnit->GetRelativeRect(), p, pUnit);
    }
    // A unit that found no free place stands at its last tried point, and its cells follow it.
    if (!bPlaced)
        UpdateUnitCells(pUnit->GetRelativeRect().GetOffsetBy(p), pUnit);
    pUnit->SetPosition(p, false);
}

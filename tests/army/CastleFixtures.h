// A small castle on the open field of the AI-plan tests: a front of gates and wall pieces across
// the field that faces south toward army 0 (the besieger, at the south edge facing north), with
// army 1 (the garrison) to the north of it. Gates, towers and wall pieces are built-in terrain
// objects of the battlefield, entered in its cells and sorted into its views as a map's would be.
#pragma once

#include "AIPlansFixtures.h"

#include "battlefield/Terrain.h"
#include "foundation/FlagWords.h"

#include <vector>

// Sets the program's edition word for the life of the object.
struct SCastleEdition
{
    explicit SCastleEdition(DWORD dwFlags) : m_dwSaved(g_dwEditionFlags) { g_dwEditionFlags = dwFlags; }
    ~SCastleEdition() { g_dwEditionFlags = m_dwSaved; }
    SCastleEdition(const SCastleEdition&) = delete;
    SCastleEdition& operator=(const SCastleEdition&) = delete;
    DWORD m_dwSaved;
};

struct SCastleField : SAIPlansField
{
    // The castle's front line, and how far before it the gates' approach points lie.
    static constexpr int32_t FRONT_Y = 2600;
    static constexpr int32_t APPROACH_DEPTH = 100;
    // Facing south, toward the besieger.
    static constexpr int32_t FRONT_FACING = 180;

    SCastleField()
    {
        for (auto& pArmy : armies)
            pArmy->InitSectors();
        // Past the first ten AI ticks: no early draws.
        for (auto& pArmy : armies)
            pArmy->m_nAITick = 12;
    }

    // A built-in object of the type bits on the field, with a footprint of the half size in every
    // state; the approach point (-1000, -1000) lets the object choose its own.
    CTerrain* AddObject(DWORD dwType, CPoint2i position, int32_t nFacing, CPoint2i approach, int32_t nHalf = 40)
    {
        auto* p = new CTerrain(TERRAIN_BUILT_IN_TYPE, 100 + field.GetTerrainObjects().GetCount(),
                               COrientation(360, nFacing), position, approach);
        p->m_dwTypeFlags = dwType;
        p->LoadStates(nullptr, &field);
        for (int32_t i = 0; i < CTerrain::STATE_COUNT; ++i)
            if (p->GetStateAt(i))
                p->AddFootprintRect(
                    CRect2i(position.x - nHalf, position.y - nHalf, position.x + nHalf, position.y + nHalf), i);
        field.AddTerrainObject(p);
        field.AddTerrainToCells(p);
        return p;
    }

    // A gate of the castle front at x (type bit 0x200000), approached from the south.
    CTerrain* AddGate(int32_t x, DWORD dwType = TERRAIN_GATE_B, int32_t nFacing = FRONT_FACING)
    {
        return AddObject(dwType, CPoint2i(x, FRONT_Y), nFacing, CPoint2i(x, FRONT_Y + APPROACH_DEPTH));
    }

    CTerrain* AddWall(CPoint2i position)
    {
        return AddObject(TERRAIN_TYPE_WALL_A, position, FRONT_FACING, CPoint2i(-1000, -1000), 20);
    }

    // Sorts the objects into the battlefield's views; call once every object is placed.
    void Finish() { field.FinalizeTerrain(); }

    static void Fall(CTerrain& object, int32_t nSteps)
    {
        object.m_nState = 4;
        object.m_nKnockedOutSteps = nSteps;
    }

    // The orders the army handed to the division, in order.
    static std::vector<CRecordingArmy::SIssued> OrdersTo(const CRecordingArmy& army, const CDivision* pDivision)
    {
        std::vector<CRecordingArmy::SIssued> out;
        for (const CRecordingArmy::SIssued& issued : army.m_Issued)
            if (issued.m_pDivision == pDivision)
                out.push_back(issued);
        return out;
    }
};

// fuzz-libs: models
// Formation sets (".fed" files, replays, the network peer's tactics) under each edition (the first
// byte): a set that reads walks its formation families, measures its slots and writes again.
#include "FuzzInput.h"
#include "divisions/FormationSet.h"
#include "shell/GameFlags.h"

namespace
{
// Reads a formation set under one edition, runs the queries of its army, division and battalion
// formations, then checks that it rewrites stably. The query results are dropped, so the walk
// shows only faults, not wrong answers. The edition is a global and is set before the read on each
// run, so nothing carries over from the previous input.
constexpr DWORD EDITIONS[] = {0, EDITION_FLAG_YARV, EDITION_FLAG_BEXA, EDITION_FLAG_CIRN, EDITION_FLAG_DOLV};

void Walk(CFormationSet& set)
{
    const COrientation facing;
    for (CArmyFormation* pArmy : set.m_ArmyFormations)
    {
        set.m_ArmyFormations.GetFormationType(pArmy);
        set.m_ArmyFormations.GetRootFormation(pArmy);
        set.m_ArmyFormations.GetFirstChild(pArmy);
        set.m_ArmyFormations.GetNextID(pArmy->m_nID);
        set.m_ArmyFormations.GetNextFormation(pArmy->m_nID, pArmy->m_nBattlefieldID, 0);
        set.m_ArmyFormations.GetPreviousFormation(pArmy->m_nID, pArmy->m_nBattlefieldID, 1);
        for (int32_t nSlot = 0; nSlot < CArmyFormation::SLOT_COUNT; ++nSlot)
        {
            pArmy->GetSlotOffset(nSlot, facing, 2.0f);
            pArmy->GetSlotFacing(nSlot, facing);
        }
    }
    // Outside the loop, so it is also asked of a set without army formations, as GetDefaultID is
    // for divisions.
    set.m_ArmyFormations.GetHighestID();
    for (CDivFormation* pDiv : set.m_DivFormations)
    {
        pDiv->GetFirstChildID();
        for (int32_t nSlot = 0; nSlot < CDivFormation::SLOT_COUNT; ++nSlot)
            pDiv->GetSlotOffset(nSlot, facing, 1.5f);
        set.m_DivFormations.GetNextID(pDiv->m_nID);
        set.m_DivFormations.GetPreviousID(pDiv->m_nID);
    }
    set.m_DivFormations.GetDefaultID();
    for (CBattFormation* pBatt : set.m_BattFormations)
    {
        pBatt->GetWidth(facing);
        pBatt->GetDepth(facing);
        for (int32_t nSlot = 0; nSlot < CBattFormation::SLOT_COUNT; ++nSlot)
            pBatt->GetSlotOffset(nSlot, facing, 0.5f);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SFuzzSelected input;
    if (!FUZZ_Select(pData, nSize, input))
        return 0;
    // The selector serves twice: its remainder by 5 picks the edition and its top bit the source.
    // So 2 reads a stream under EDITION_FLAG_BEXA, and 130 (0x82), with remainder 0, reads a
    // buffer under no flag.
    g_dwEditionFlags = EDITIONS[input.nSelector % std::size(EDITIONS)];
    CFormationSet set;
    bool bRead = false;
    if (input.nSelector & 0x80)
        bRead = set.ReadFromBuffer(input.pData, static_cast<DWORD>(input.nSize));
    else
    {
        CFileStream stream;
        FUZZ_OpenStream(stream, input.pData, input.nSize);
        bRead = set.Read(stream);
    }
    if (!bRead)
        return 0;
    // Walk takes the set by non-const reference, so the rewrite after it also covers whatever
    // state the queries leave.
    Walk(set);
    FUZZ_ExpectStableRewrite(set, [] { return std::make_unique<CFormationSet>(); });
    return 0;
}

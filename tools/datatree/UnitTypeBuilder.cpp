// The unit-type file: 81 records, 9 civilizations of 9 unit types, written with the table's own
// writer. Civilizations 6 and 9, the ones battles build units of, carry their built-in values; the
// other blocks, which no battle reads, carry those of civilization 9.
#include "BuildContext.h"
#include "EditionPaths.h"

#include "foundation/FileStream.h"
#include "units/UnitTypeTable.h"
#include "units/UnitTypeValues.h"

#include <string>

namespace
{
constexpr const char* UNIT_TYPE_FILE = "Data\\bttl\\civ_unittype_data.udb";
constexpr const char* TYPE_NAMES[10] = {"Lancers",   "Knights", "Light Horse",   "Pikemen",   "Spearmen",
                                        "Swordsmen", "Archers", "Mounted Guard", "Engineers", "Gunners"};

void FillTable(CUnitTypeTable& table)
{
    for (int32_t nIndex = 0; nIndex < CUnitTypeTable::RECORD_COUNT; ++nIndex)
    {
        int32_t nCivilization = nIndex / CUnitTypeTable::BLOCK_SIZE + 1;
        int32_t nType = CUnitTypeTable::GetUnitTypeOfColumn(nIndex % CUnitTypeTable::BLOCK_SIZE);
        CUnitType& type = *table.GetRecord(nIndex);
        type.m_nID = nIndex;
        type.m_nType = nType;
        type.m_strName.SetText(TYPE_NAMES[nType]);
        UNIT_GetBuiltInTypeValues(nCivilization == 6 ? 6 : 9, nType, type);
    }
}
} // namespace

void DT_BuildUnitTypes(CBuildContext& context)
{
    std::string path = DT_EditionPath(UNIT_TYPE_FILE);
    if (context.IsUpToDate({path}, {}))
        return;
    CUnitTypeTable table;
    FillTable(table);
    CFileStream stream;
    if (!stream.Open(CBuildContext::PrepareOutput(path).c_str(), "wb"))
        return context.Fail("cannot write " + path);
    bool bOk = table.Write(stream);
    if (stream.Close() == 0 || !bOk)
        return context.Fail("cannot write " + path);
    context.CountWritten();
}

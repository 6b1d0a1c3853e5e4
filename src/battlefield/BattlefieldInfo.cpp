/*
 * Loads and saves the description of a battle map as a version number followed by untagged blocks.
 * GetFieldList turns the version into an ordered list of block numbers, and both Read and Write
 * walk that list, handing each number to ReadField or WriteField, so the two directions share one
 * definition of the layout. Since nothing in the stream marks where a block begins, each reader
 * must consume just what its writer puts out. Read resets the object first, because older versions
 * lack many blocks and their members must then hold defaults. A load that fails is reset again.
 */
#include "battlefield/BattlefieldInfo.h"

#include "battlefield/PointRecords.h"
#include "foundation/Log.h"

#include <cstring>
#include <initializer_list>
#include <vector>

namespace
{
// The blocks of the file, each read by its own reader or below.
enum EMapField : int32_t
{
    // These numbers live only in memory and in the log message of Read; the file never holds them.
    // Enumerators may therefore be added without touching the format, as long as the two runs
    // noted below stay unbroken.
    FIELD_TOR, // terrain-object records
    FIELD_DTX, // detail textures
    FIELD_WBX, // water boxes
    FIELD_PMI, // the first controller's grid alone
    FIELD_ND1, // the first controller's node section
    FIELD_ND2, // the second controller's node section
    FIELD_TXT, // the text map
    FIELD_MSH, // the mesh list
    FIELD_ALT, // the altitude map
    FIELD_WMD, // weather mode
    FIELD_SKY, // sky box
    FIELD_PL0, // point lists 0 to 5 follow each other
    FIELD_PL1,
    FIELD_PL2,
    FIELD_PL3,
    FIELD_PL4,
    FIELD_PL5,
    // There is no enumerator for list 6, so this one lies outside the run: FIELD_PL7 - FIELD_PL0
    // is 6 and would pick m_PtList6. It has its own case in both switches for that reason.
    FIELD_PL7,
    FIELD_PT0,
    FIELD_PT1,
    FIELD_FOG9, // fog and light
    FIELD_SPV,  // spare value
    FIELD_OP1,
    FIELD_OP2,
    FIELD_OP3,
    FIELD_VIEWS_RAW,
    FIELD_VIEWS_DOUBLE,
    FIELD_VIEWS_RECORD,
    FIELD_TL, // terrain objects
    FIELD_SID,
    FIELD_RL0, // rectangle lists 0 to 4 follow each other
    FIELD_RL1,
    FIELD_RL2,
    FIELD_RL3,
    FIELD_RL4,
    FIELD_RL_DROPPED, // a rectangle list of version 24 that is read and dropped
    FIELD_PLA,
    FIELD_PLB,
    FIELD_SIDE,
    FIELD_MAT4,
    FIELD_MAT6,
    FIELD_DATE,
};

// The facing of a camera view: a raw orientation, a double angle, or the orientation record.
enum EFacingForm : int32_t
{
    // By the field lists, versions 20 to 32 use the raw form, 33 and 34 the double, 35 and 36 the
    // record.
    FACING_RAW,
    FACING_DOUBLE,
    FACING_RECORD,
};

// Appends in the order given, which is the order of the blocks in the file.
void AddFields(std::vector<int32_t>& fields, std::initializer_list<int32_t> more)
{
    fields.insert(fields.end(), more);
}

// Versions 14 to 33: each adds to an earlier one.
std::vector<int32_t> GetOldFieldList(int32_t nVersion)
{
    // The only version with a bare grid in place of a node section, so it shares no list with the
    // later ones.
    if (nVersion == 14)
        return {FIELD_TOR, FIELD_DTX, FIELD_WBX, FIELD_PMI, FIELD_TXT, FIELD_MSH, FIELD_ALT, FIELD_WMD, FIELD_SKY};
    std::vector<int32_t> fields = {FIELD_TOR, FIELD_DTX, FIELD_WBX, FIELD_ND1};
    // The second node section sits right behind the first, not at the end, so it has to go in
    // before the common blocks are added. Below 27 the second controller keeps the freed tables
    // that Reset leaves.
    if (nVersion >= 27)
        fields.push_back(FIELD_ND2);
    AddFields(fields, {FIELD_TXT, FIELD_MSH, FIELD_ALT, FIELD_WMD, FIELD_SKY});
    // The early returns cut the list where an old version ends. Version 16, for example, passes
    // this one, gains the five point blocks below and nothing else, which makes 14 blocks.
    if (nVersion == 15)
        return fields;
    AddFields(fields, {FIELD_PL0, FIELD_PL1, FIELD_PL7, FIELD_PT0, FIELD_PT1});
    if (nVersion >= 17)
        fields.push_back(FIELD_FOG9);
    if (nVersion >= 18)
        AddFields(fields, {FIELD_SPV, FIELD_OP1});
    // Version 19 has the terrain objects but no camera views. From 20 on the views come in front
    // of them, so that case is added further down, after the return.
    if (nVersion == 19)
        fields.push_back(FIELD_TL);
    if (nVersion <= 19)
        return fields;
    // Reached from version 20 on. Version 20 itself ends with these two blocks, as none of the
    // later conditions holds for it.
    AddFields(fields, {nVersion >= 33 ? FIELD_VIEWS_DOUBLE : FIELD_VIEWS_RAW, FIELD_TL});
    if (nVersion >= 21)
        AddFields(fields, {FIELD_OP2, FIELD_OP3});
    if (nVersion >= 22)
        fields.push_back(FIELD_SID);
    // The upper bound keeps list 0 from being entered twice: from 26 on it comes with the other
    // four below.
    if (nVersion >= 23 && nVersion <= 25)
        fields.push_back(FIELD_RL0);
    if (nVersion == 24)
        fields.push_back(FIELD_RL_DROPPED);
    if (nVersion >= 26)
        AddFields(fields, {FIELD_RL0, FIELD_RL1, FIELD_RL2, FIELD_RL3, FIELD_RL4});
    // The place in the file does not follow the age of a block: these two came with 31 but stand
    // before the side options, which are present from 28. Moving the tests into version order
    // would break the reading of 31 to 33.
    if (nVersion >= 31)
        AddFields(fields, {FIELD_PLA, FIELD_PLB});
    if (nVersion >= 28)
        fields.push_back(FIELD_SIDE);
    if (nVersion >= 29)
        AddFields(fields, {FIELD_PL2, FIELD_PL4, FIELD_PL5});
    if (nVersion >= 30)
        fields.push_back(FIELD_PL3);
    // Versions 32 and 33 differ in the number of materials as well as in the form of the camera
    // facing.
    if (nVersion == 32)
        fields.push_back(FIELD_MAT4);
    if (nVersion == 33)
        fields.push_back(FIELD_MAT6);
    return fields;
}

// The fields of a version, in file order; empty for a version outside 14..36.
std::vector<int32_t> GetFieldList(int32_t nVersion)
{
    // The empty list is the sign of an unsupported version, and both Read and Write test for it.
    if (nVersion < CBattlefieldInfo::VERSION_OLDEST || nVersion > CBattlefieldInfo::VERSION_NEWEST)
        return {};
    if (nVersion <= 33)
        return GetOldFieldList(nVersion);
    // From 34 on the fog block comes first and the object records near the end.
    std::vector<int32_t> fields = {
        FIELD_FOG9, FIELD_MAT6, FIELD_WMD, FIELD_SKY,
        FIELD_PL0,  FIELD_PL1,  FIELD_PL7, FIELD_PT0,
        FIELD_PT1,  FIELD_SPV,  FIELD_OP1, nVersion >= 35 ? FIELD_VIEWS_RECORD : FIELD_VIEWS_DOUBLE,
        FIELD_TL,   FIELD_OP2,  FIELD_OP3, FIELD_SID,
        FIELD_RL0,  FIELD_RL1,  FIELD_RL2, FIELD_RL3,
        FIELD_RL4,  FIELD_PLA,  FIELD_PLB, FIELD_SIDE,
        FIELD_PL2,  FIELD_PL4,  FIELD_PL5, FIELD_PL3,
        FIELD_TOR,  FIELD_DTX,  FIELD_WBX, FIELD_ND1,
        FIELD_ND2,  FIELD_TXT,  FIELD_MSH, FIELD_ALT};
    // Version 35 differs from 34 only in the facing form chosen above, and 36 from 35 only in this
    // closing date.
    if (nVersion == 36)
        fields.push_back(FIELD_DATE);
    return fields;
}

// Returns false in every case, so that a reader can log and fail in one return statement. Read
// then adds its own line with the version and the field number.
bool InfoLoadFail(const char* pWhat)
{
    LOG_Message(100, "Error loading battlefieldinfo: %s\n", pWhat);
    return false;
}

void WritePointUnchecked(CFileStream& stream, const CPoint2i& point)
{
    stream.WriteValue(point.x);
    stream.WriteValue(point.y);
}

// The arrays go out as raw memory with their declared sizes, so changing the length or element
// type of one of these members changes the file format.
void WriteMaterial(CFileStream& stream, const CMaterial& material)
{
    stream.WriteValue(CMaterial::RECORD_MARKER);
    stream.Write(material.m_afAmbient, sizeof(material.m_afAmbient));
    stream.Write(material.m_afDiffuse, sizeof(material.m_afDiffuse));
    stream.Write(material.m_afSpecular, sizeof(material.m_afSpecular));
    stream.WriteValue(material.m_fShininess);
    stream.Write(material.m_afEmission, sizeof(material.m_afEmission));
    stream.Write(material.m_afColour, sizeof(material.m_afColour));
}
} // namespace

void CBattleCameraView::Reset()
{
    m_fAngle = 45.0f;
    m_nZoom = 50;
    m_nDistance = 3500;
    m_LookAt = CPoint2i(0, 0);
}

CBattlefieldInfo::CBattlefieldInfo()
{
    LOG_Message(100, "Entering CBattlefieldInfo::CBattlefieldInfo()\n");
    Reset();
}

// Empties the lists and node tables through their own clearing calls before the members are
// destroyed.
CBattlefieldInfo::~CBattlefieldInfo()
{
    Reset();
}

// Sets the state that a map of an old version keeps for the blocks it lacks, so a changed default
// here changes how such maps load.
void CBattlefieldInfo::Reset()
{
    std::memset(m_szText1, 0, sizeof(m_szText1));
    std::memset(m_szText2, 0, sizeof(m_szText2));
    std::memset(m_szText3, 0, sizeof(m_szText3));
    // Stays -1 until Read has accepted a version, and returns to it when a load fails.
    m_nVersion = -1;
    m_nScenarioID = -1;
    m_WaterBoxList.Clear(true);
    m_TerrainObjRecordList.Reset();
    m_DetailTextureObjList.Clear(true);
    m_PathController.FreeNodeTables();
    m_PathController2.FreeNodeTables();
    m_bLoaded = 0;
    m_TextMap.Clear();
    m_MeshList.Clear(true);
    m_AltitudeMap.Clear();
    m_nWeatherMode = 2;
    m_SkyBoxInfo = CSkyBoxInfo();
    // List 6 is passed over: it keeps its contents through a reset, and no block of the file reads
    // or writes it.
    for (int32_t i = 0; i < 8; ++i)
        if (i != 6)
            GetPtList(i).RemoveAll();
    // Maps of versions 14 and 15 carry neither point and keep (-1, -1).
    m_Point0 = CPoint2i(-1, -1);
    m_Point1 = CPoint2i(-1, -1);
    m_dwFogColor = 0xFFFFFF;
    m_fFogDensity = 0.0f;
    m_dwLightColor = 0xFFFFFF;
    m_vLightDirection.Set(0.0f, -1.0f, -0.5f);
    m_fFogEnd = 800000.0f;
    m_fFogStart = 0.0f;
    m_nFogMode = 2;
    m_nSpareValue = -1;
    // The first option is in the file from version 18, the other two from 21. A map of version 20
    // thus brings its own first option and keeps 1 and 5 for the others.
    m_bOption1 = 0;
    m_bOption2 = 1;
    m_nOption3 = 5;
    for (CBattleCameraView& view : m_aCameraView)
        view.Reset();
    m_TerrainList.DeleteAll();
    for (int32_t i = 0; i < 5; ++i)
        GetRectList(i).RemoveAll();
    m_PtListA.RemoveAll();
    m_PtListB.RemoveAll();
    for (CBattleSideOptions& side : m_aSideOptions)
        side = CBattleSideOptions();
    // Version 32 replaces only the first four of these, and earlier versions none.
    for (CMaterial& material : m_aMaterial)
        material.Init();
}

// Asks the first controller alone. The positions go to the member list m_NodePositionList, and the
// caller gets only the success flag.
bool CBattlefieldInfo::CollectPoints(const CPoint2i& point)
{
    return m_PathController.GetNodePositions(point, &m_NodePositionList);
}

// An index outside 0 to 7 yields list 0 rather than an error, so a wrong index reads or changes
// that list: GetPtList(8) is m_PtList0.
CPt2iList& CBattlefieldInfo::GetPtList(int32_t i)
{
    CPt2iList* apLists[] = {&m_PtList0, &m_PtList1, &m_PtList2, &m_PtList3,
                            &m_PtList4, &m_PtList5, &m_PtList6, &m_PtList7};
    return *apLists[i >= 0 && i < 8 ? i : 0];
}

// Follows the same rule as GetPtList, with 0 to 4 as the valid range.
CRect2iList& CBattlefieldInfo::GetRectList(int32_t i)
{
    CRect2iList* apLists[] = {&m_RectList0, &m_RectList1, &m_RectList2, &m_RectList3, &m_RectList4};
    return *apLists[i >= 0 && i < 5 ? i : 0];
}

// ---------------------------------------------------------------------------------------------
// Reading

bool CBattlefieldInfo::Read(CFileStream& stream)
{
    // Must come before any block is read: the members of an earlier map would otherwise show
    // through wherever this version has no block.
    Reset();
    // Set before the blocks are read, but each failure below goes through Reset, which clears it.
    // After the return it is 1 only if the whole load succeeded.
    m_bLoaded = 1;
    int32_t nVersion = -1;
    const bool bVersionRead = stream.ReadValue(nVersion);
    const std::vector<int32_t> fields = GetFieldList(nVersion);
    // Both tests are needed: a number may be read and be unsupported, while a failed read must not
    // be trusted whatever nVersion holds.
    if (!bVersionRead || fields.empty())
    {
        LOG_Message(100, "Error loading battlefieldinfo: version loaded = %d\n", nVersion);
        Reset();
        return false;
    }
    m_nVersion = nVersion;
    for (int32_t nField : fields)
    {
        // A block that fails cannot be skipped, since no length tells where the next one starts.
        // The whole load is given up instead.
        if (!ReadField(stream, nField))
        {
            // The field printed is the value in EMapField, not the position in the file: 0 is the
            // terrain-object records, even in version 36, where they come late.
            LOG_Message(100, "Error loading battlefieldinfo: version %d, field %d cannot be read\n", nVersion, nField);
            Reset();
            return false;
        }
    }
    return true;
}

bool CBattlefieldInfo::ReadField(CFileStream& stream, int32_t nField)
{
    switch (nField)
    {
    case FIELD_TOR:
        return m_TerrainObjRecordList.Load(stream) || InfoLoadFail("the terrain-object records");
    case FIELD_DTX:
        return m_DetailTextureObjList.Read(stream);
    case FIELD_WBX:
        return m_WaterBoxList.Read(stream);
    case FIELD_PMI:
        // The qualified name reads only the grid part of the controller, without the node section
        // that later versions store.
        if (!m_PathController.CPathMapInformation::Read(stream))
            return false;
        // An old map carries no nodes: they are placed from the grid.
        m_PathController.m_bWriteProgressFiles = false;
        // Works on the grid just read, so it cannot come earlier. The flag is off for this build
        // only and is set to true afterwards, whatever it held before.
        m_PathController.BuildNodeGraph(false, nullptr, nullptr);
        m_PathController.m_bWriteProgressFiles = true;
        return true;
    case FIELD_ND1:
        return m_PathController.ReadNodeSection(stream);
    case FIELD_ND2:
        return m_PathController2.ReadNodeSection(stream);
    case FIELD_TXT:
        return m_TextMap.Read(stream);
    case FIELD_MSH:
        return m_MeshList.Read(stream);
    case FIELD_ALT:
        return m_AltitudeMap.Read(stream);
    case FIELD_WMD:
        return stream.ReadValue(m_nWeatherMode);
    case FIELD_SKY:
        return m_SkyBoxInfo.Read(stream);
    case FIELD_PL0:
    case FIELD_PL1:
    case FIELD_PL2:
    case FIELD_PL3:
    case FIELD_PL4:
    case FIELD_PL5:
        // The distance from the start of the run is the list's index: FIELD_PL3 - FIELD_PL0 is 3,
        // which gives m_PtList3.
        return GetPtList(nField - FIELD_PL0).Read(stream);
    case FIELD_PL7:
        return m_PtList7.Read(stream);
    case FIELD_PT0:
        return ReadPoint(stream, m_Point0);
    case FIELD_PT1:
        return ReadPoint(stream, m_Point1);
    case FIELD_FOG9:
        return ReadFog(stream);
    case FIELD_SPV:
        return stream.ReadValue(m_nSpareValue);
    case FIELD_OP1:
        return stream.ReadValue(m_bOption1);
    case FIELD_OP2:
        return stream.ReadValue(m_bOption2);
    case FIELD_OP3:
        return stream.ReadValue(m_nOption3);
    case FIELD_VIEWS_RAW:
        return ReadCameraViews(stream, FACING_RAW);
    case FIELD_VIEWS_DOUBLE:
        return ReadCameraViews(stream, FACING_DOUBLE);
    case FIELD_VIEWS_RECORD:
        return ReadCameraViews(stream, FACING_RECORD);
    case FIELD_TL:
        return m_TerrainList.Read(stream) || InfoLoadFail("the terrain objects");
    case FIELD_SID:
        return stream.ReadValue(m_nScenarioID);
    case FIELD_RL0:
    case FIELD_RL1:
    case FIELD_RL2:
    case FIELD_RL3:
    case FIELD_RL4:
        return GetRectList(nField - FIELD_RL0).Read(stream);
    case FIELD_RL_DROPPED:
    {
        // The list is read only to move the stream past it, and its contents go with the local.
        CRect2iList dropped;
        return dropped.Read(stream);
    }
    case FIELD_PLA:
        return m_PtListA.Read(stream);
    case FIELD_PLB:
        return m_PtListB.Read(stream);
    case FIELD_SIDE:
        return ReadSideOptions(stream);
    case FIELD_MAT4:
        return ReadMaterials(stream, 4);
    case FIELD_MAT6:
        return ReadMaterials(stream, MATERIAL_COUNT);
    case FIELD_DATE:
        return m_Date.Read(stream);
    }
    // Reached by a number without a case, which makes Read fail. A new enumerator therefore needs
    // a case here as well as in WriteField.
    return false;
}

bool CBattlefieldInfo::ReadFog(CFileStream& stream)
{
    // The direction is read into locals and set in one call, once the whole block has arrived.
    float fX = 0.0f;
    float fY = 0.0f;
    float fZ = 0.0f;
    // The order is that of WriteFog, with the fog's end before its start. The chain stops at the
    // first value that fails.
    if (!stream.ReadValue(m_dwFogColor) || !stream.ReadValue(m_fFogDensity) || !stream.ReadValue(m_dwLightColor) ||
        !stream.ReadValue(fX) || !stream.ReadValue(fY) || !stream.ReadValue(fZ) || !stream.ReadValue(m_fFogEnd) ||
        !stream.ReadValue(m_fFogStart) || !stream.ReadValue(m_nFogMode))
        return InfoLoadFail("the fog block is cut short");
    m_vLightDirection.Set(fX, fY, fZ);
    return true;
}

bool CBattlefieldInfo::ReadCameraViews(CFileStream& stream, int32_t nForm)
{
    for (CBattleCameraView& view : m_aCameraView)
    {
        if (!stream.ReadValue(view.m_fAngle))
            return InfoLoadFail("a camera view is cut short");
        bool bFacing = false;
        // In this form the facing is two integers and a float. The first integer is thrown away,
        // the second is kept beside the angle so that it can be written back.
        if (nForm == FACING_RAW)
        {
            int32_t nSkipped = 0;
            int32_t nReserved = 0;
            float fAngle = 0.0f;
            bFacing = stream.ReadValue(nSkipped) && stream.ReadValue(nReserved) && stream.ReadValue(fAngle);
            view.m_Facing.SetStored(nReserved, fAngle);
        }
        else if (nForm == FACING_DOUBLE)
        {
            // The angle is narrowed to float, so a map read and saved again may hold a slightly
            // different double.
            double dAngle = 0.0;
            bFacing = stream.ReadValue(dAngle);
            view.m_Facing.SetAngle(static_cast<float>(dAngle));
        }
        else
            bFacing = view.m_Facing.Read(stream);
        // A second unused integer lies between the distance and the look-at point. It has to be
        // consumed or the point would be read from the wrong place.
        int32_t nSkipped = 0;
        if (!bFacing || !stream.ReadValue(view.m_nZoom) || !stream.ReadValue(view.m_nDistance) ||
            !stream.ReadValue(nSkipped) || !ReadPoint(stream, view.m_LookAt))
            return InfoLoadFail("a camera view is cut short");
    }
    return true;
}

bool CBattlefieldInfo::ReadSideOptions(CFileStream& stream)
{
    // The flags are read as one raw block of the array's size, then the count, for each side in
    // turn.
    for (CBattleSideOptions& side : m_aSideOptions)
        if (!stream.Read(side.m_abFlag, sizeof(side.m_abFlag)) || !stream.ReadValue(side.m_nCount))
            return InfoLoadFail("the side options are cut short");
    return true;
}

// nCount must not exceed the length of m_aMaterial. Entries from nCount on keep what Reset gave
// them.
bool CBattlefieldInfo::ReadMaterials(CFileStream& stream, int32_t nCount)
{
    for (int32_t i = 0; i < nCount; ++i)
        if (!m_aMaterial[i].Read(stream))
            return InfoLoadFail("a material cannot be read");
    return true;
}

// ---------------------------------------------------------------------------------------------
// Writing

bool CBattlefieldInfo::Write(CFileStream& stream, int32_t nVersion)
{
    // The version is the caller's choice and need not be m_nVersion, which stays unchanged. Saving
    // in an older version leaves out whatever that layout has no block for.
    const std::vector<int32_t> fields = GetFieldList(nVersion);
    // Tested before the first write, so an unsupported version leaves the stream untouched.
    if (fields.empty())
        return false;
    stream.WriteValue(nVersion);
    for (int32_t nField : fields)
        WriteField(stream, nField);
    // True tells that the version was supported; the outcome of the single writes is not part of
    // it.
    return true;
}

// The counterpart of ReadField, case by case. A number without a case would write nothing, and
// every later block would then be read from the wrong place.
void CBattlefieldInfo::WriteField(CFileStream& stream, int32_t nField)
{
    switch (nField)
    {
    case FIELD_TOR:
        m_TerrainObjRecordList.Write(stream);
        break;
    case FIELD_TL:
        m_TerrainList.Write(stream);
        break;
    case FIELD_DTX:
        m_DetailTextureObjList.Write(stream);
        break;
    case FIELD_WBX:
        m_WaterBoxList.Write(stream);
        break;
    case FIELD_PMI:
        // Writes the grid alone, so the nodes are not saved in version 14; ReadField builds them
        // again from the grid.
        m_PathController.CPathMapInformation::Write(stream);
        break;
    case FIELD_ND1:
        m_PathController.WriteNodeSection(stream);
        break;
    case FIELD_ND2:
        m_PathController2.WriteNodeSection(stream);
        break;
    case FIELD_TXT:
        m_TextMap.Write(stream);
        break;
    case FIELD_MSH:
        m_MeshList.Write(stream);
        break;
    case FIELD_ALT:
        m_AltitudeMap.Write(stream);
        break;
    case FIELD_WMD:
        stream.WriteValue(m_nWeatherMode);
        break;
    case FIELD_SKY:
        m_SkyBoxInfo.Write(stream);
        break;
    case FIELD_PL0:
    case FIELD_PL1:
    case FIELD_PL2:
    case FIELD_PL3:
    case FIELD_PL4:
    case FIELD_PL5:
        GetPtList(nField - FIELD_PL0).Write(stream);
        break;
    case FIELD_PL7:
        m_PtList7.Write(stream);
        break;
    case FIELD_PT0:
        WritePointUnchecked(stream, m_Point0);
        break;
    case FIELD_PT1:
        WritePointUnchecked(stream, m_Point1);
        break;
    case FIELD_FOG9:
        WriteFog(stream);
        break;
    case FIELD_SPV:
        stream.WriteValue(m_nSpareValue);
        break;
    case FIELD_OP1:
        stream.WriteValue(m_bOption1);
        break;
    case FIELD_OP2:
        stream.WriteValue(m_bOption2);
        break;
    case FIELD_OP3:
        stream.WriteValue(m_nOption3);
        break;
    case FIELD_VIEWS_RAW:
        WriteCameraViews(stream, FACING_RAW);
        break;
    case FIELD_VIEWS_DOUBLE:
        WriteCameraViews(stream, FACING_DOUBLE);
        break;
    case FIELD_VIEWS_RECORD:
        WriteCameraViews(stream, FACING_RECORD);
        break;
    case FIELD_SID:
        stream.WriteValue(m_nScenarioID);
        break;
    case FIELD_RL0:
    case FIELD_RL1:
    case FIELD_RL2:
    case FIELD_RL3:
    case FIELD_RL4:
        GetRectList(nField - FIELD_RL0).Write(stream);
        break;
    // A rectangle list has to stand here even so, because the reader of version 24 expects to
    // parse one.
    case FIELD_RL_DROPPED:
        // The reader drops it: what fills the place does not matter.
        m_RectList1.Write(stream);
        break;
    case FIELD_PLA:
        m_PtListA.Write(stream);
        break;
    case FIELD_PLB:
        m_PtListB.Write(stream);
        break;
    case FIELD_SIDE:
        WriteSideOptions(stream);
        break;
    case FIELD_MAT4:
        // Materials from the fifth on are not saved in version 32 and come back with their initial
        // values.
        WriteMaterials(stream, 4);
        break;
    case FIELD_MAT6:
        WriteMaterials(stream, MATERIAL_COUNT);
        break;
    case FIELD_DATE:
        m_Date.Write(stream);
        break;
    }
}

// Any change of order or type here has to be made in ReadFog too.
void CBattlefieldInfo::WriteFog(CFileStream& stream) const
{
    stream.WriteValue(m_dwFogColor);
    stream.WriteValue(m_fFogDensity);
    stream.WriteValue(m_dwLightColor);
    stream.WriteValue(m_vLightDirection.x);
    stream.WriteValue(m_vLightDirection.y);
    stream.WriteValue(m_vLightDirection.z);
    stream.WriteValue(m_fFogEnd);
    stream.WriteValue(m_fFogStart);
    stream.WriteValue(m_nFogMode);
}

void CBattlefieldInfo::WriteCameraViews(CFileStream& stream, int32_t nForm) const
{
    for (const CBattleCameraView& view : m_aCameraView)
    {
        stream.WriteValue(view.m_fAngle);
        // Only the raw branch writes the reserved value by itself. The double form carries the
        // angle alone, so saving as version 33 or 34 drops it.
        if (nForm == FACING_RAW)
        {
            // Fills the place of the integer that ReadCameraViews discards. The cast states the
            // width, which must equal that of the int32_t read there.
            stream.WriteValue(static_cast<int32_t>(0));
            stream.WriteValue(view.m_Facing.GetReserved());
            stream.WriteValue(view.m_Facing.GetAngle());
        }
        else if (nForm == FACING_DOUBLE)
            stream.WriteValue(static_cast<double>(view.m_Facing.GetAngle()));
        else
            view.m_Facing.Write(stream);
        stream.WriteValue(view.m_nZoom);
        stream.WriteValue(view.m_nDistance);
        // Stands for the second discarded integer, between the distance and the look-at point.
        stream.WriteValue(static_cast<int32_t>(0));
        WritePointUnchecked(stream, view.m_LookAt);
    }
}

void CBattlefieldInfo::WriteSideOptions(CFileStream& stream) const
{
    for (const CBattleSideOptions& side : m_aSideOptions)
    {
        stream.Write(side.m_abFlag, sizeof(side.m_abFlag));
        stream.WriteValue(side.m_nCount);
    }
}

// Takes the same counts as ReadMaterials, 4 or MATERIAL_COUNT, and the count itself is not stored:
// the version alone tells the reader how many follow.
void CBattlefieldInfo::WriteMaterials(CFileStream& stream, int32_t nCount) const
{
    for (int32_t i = 0; i < nCount; ++i)
        WriteMaterial(stream, m_aMaterial[i]);
}

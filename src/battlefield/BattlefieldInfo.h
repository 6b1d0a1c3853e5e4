// The content of one battle map file (".ted"): terrain-object records, detail textures, water
// boxes, the two path controllers with their node graphs and databases, the map's texts and
// meshes, the altitude map, the sky box, fog and light, eight stored camera views, rectangle and
// point lists, the per-side options, six materials and the date of the battle.
//
// The file has no magic number; versions 14 to 36 are read, each with its own list of fields. Our
// data-tree builder and the tests write any of those versions with the same field lists.
#pragma once

#include "battlefield/BattlePathController.h"
#include "battlefield/TerrainList.h"
#include "battlefield/TerrainObjRecord.h"
#include "engine3d/AltitudeMap3D.h"
#include "engine3d/DetailTextureObjList.h"
#include "engine3d/Material.h"
#include "engine3d/MeshList.h"
#include "engine3d/SkyBoxInfo.h"
#include "engine3d/WaterBoxList.h"
#include "foundation/Date.h"
#include "foundation/FileStream.h"
#include "foundation/Orientation.h"
#include "foundation/Point2i.h"
#include "foundation/Pt2iList.h"
#include "foundation/Rect2iList.h"
#include "foundation/TextMaps.h"
#include "foundation/Vector3f.h"

// One stored camera view of the battle screen.
struct CBattleCameraView
{
    float m_fAngle = 45.0f;
    COrientation m_Facing;
    int32_t m_nZoom = 50;
    int32_t m_nDistance = 3500;
    CPoint2i m_LookAt = CPoint2i(0, 0);

    // What Reset gives: the facing is left as it is.
    void Reset();
};

// The options of one side: four switches and a count.
struct CBattleSideOptions
{
    BYTE m_abFlag[4] = {1, 1, 1, 1};
    int32_t m_nCount = 12;
};

class CBattlefieldInfo
{
public:
    static constexpr int32_t VERSION_OLDEST = 14;
    static constexpr int32_t VERSION_NEWEST = 36;
    static constexpr int32_t TEXT_CHARS = 256;
    static constexpr int32_t CAMERA_VIEW_COUNT = 8;
    static constexpr int32_t MATERIAL_COUNT = 6;
    // The scenario id of a name outside the edition's table.
    static constexpr int32_t SCENARIO_UNKNOWN = 100;

    CBattlefieldInfo();
    virtual ~CBattlefieldInfo();
    CBattlefieldInfo(const CBattlefieldInfo&) = delete;
    CBattlefieldInfo& operator=(const CBattlefieldInfo&) = delete;

    void Reset();
    // Reset, the version word, then the version's fields. False, with a log line, for an unknown
    // version or a field that cannot be read; the record is then reset.
    bool Read(CFileStream& stream);
    // The fields of the given version (14 to 36); false for another version.
    bool Write(CFileStream& stream, int32_t nVersion = VERSION_NEWEST);
    // An id other than -1 is stored; -1 looks the map name up in the edition's table (100 when
    // the name is not there).
    void SetScenarioID(int32_t nID, const char* szMapName);
    // The edition's table alone: the id of a map name, or 100.
    static int32_t LookUpScenarioID(const char* szMapName);

    CPt2iList& GetPtList(int32_t i);
    // Appends to the node cell list the cell of the node nearest the point, or every node's cell
    // for the no-position point; false when no node qualifies.
    bool CollectPoints(const CPoint2i& point);
    CRect2iList& GetRectList(int32_t i);

    char m_szText1[TEXT_CHARS] = {};
    char m_szText2[TEXT_CHARS] = {};
    char m_szText3[TEXT_CHARS] = {};
    int32_t m_nVersion = -1;
    int32_t m_nScenarioID = -1;
    CWaterBoxList m_WaterBoxList;
    CTerrainObjRecordList m_TerrainObjRecordList;
    CDetailTextureObjList m_DetailTextureObjList;
    CBattlePathController m_PathController;
    CBattlePathController m_PathController2;
    BYTE m_bLoaded = 0;
    CIntToStrMap m_TextMap;
    CMeshList m_MeshList;
    CAltitudeMap3D m_AltitudeMap;
    int32_t m_nWeatherMode = 2;
    CSkyBoxInfo m_SkyBoxInfo;
    CPt2iList m_PtList0;
    CPt2iList m_PtList1;
    CPt2iList m_PtList2;
    CPt2iList m_PtList3;
    CPt2iList m_PtList4;
    CPt2iList m_PtList5;
    CPt2iList m_PtList6;
    CPt2iList m_PtList7;
    CPoint2i m_Point0 = CPoint2i(-1, -1);
    CPoint2i m_Point1 = CPoint2i(-1, -1);
    DWORD m_dwFogColor = 0xFFFFFF;
    float m_fFogDensity = 0.0f;
    DWORD m_dwLightColor = 0xFFFFFF;
    CVector3f m_vLightDirection;
    float m_fFogEnd = 800000.0f;
    float m_fFogStart = 0.0f;
    int32_t m_nFogMode = 2;
    int32_t m_nSpareValue = -1;
    BYTE m_bOption1 = 0;
    BYTE m_bOption2 = 1;
    int32_t m_nOption3 = 5;
    CBattleCameraView m_aCameraView[CAMERA_VIEW_COUNT];
    // The structures stored with the map (owned until the battle takes them).
    CTerrainList m_TerrainList;
    CRect2iList m_RectList0;
    CRect2iList m_RectList1;
    CRect2iList m_RectList2;
    CRect2iList m_RectList3;
    CRect2iList m_RectList4;
    CPt2iList m_PtListA;
    CPt2iList m_PtListB;
    // Filled by the battle screen with node cells; not in the file.
    CPt2iList m_NodePositionList;
    CBattleSideOptions m_aSideOptions[2];
    CMaterial m_aMaterial[MATERIAL_COUNT];
    CDate m_Date;

private:
    bool ReadField(CFileStream& stream, int32_t nField);
    void WriteField(CFileStream& stream, int32_t nField);
    bool ReadFog(CFileStream& stream);
    void WriteFog(CFileStream& stream) const;
    bool ReadCameraViews(CFileStream& stream, int32_t nForm);
    void WriteCameraViews(CFileStream& stream, int32_t nForm) const;
    bool ReadSideOptions(CFileStream& stream);
    void WriteSideOptions(CFileStream& stream) const;
    bool ReadMaterials(CFileStream& stream, int32_t nCount);
    void WriteMaterials(CFileStream& stream, int32_t nCount) const;
};

/*
 * Owns the meshes, billboard types and placed instances of a 3-D scene and puts them in drawing
 * order. A new instance looks up its mesh or type by id once and keeps the pointer, so meshes and
 * types have to exist before their instances and outlive them in use. Each frame the mesh lists
 * are sorted, then culling fills the visible array and its count, and one of the two billboard
 * sorts orders that part. The render-list sort reads the sine and cosine that the last view sort
 * left behind.
 */
#include "engine3d/3DScene.h"

#include "engine3d/BillboardType.h"
#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "engine3d/MyDXMesh.h"

#include <cstring>
#include <memory>

C3DScene::C3DScene() : m_apVisibleBillboards(MAX_VISIBLE_BILLBOARDS, nullptr)
{
    m_nSceneType = SCENE_TYPE_3D;
    m_aRenderList.Clear();
}

C3DScene::~C3DScene()
{
    // Meshes and billboard types go before the instances that point to them, so an instance's
    // destructor must not touch its mesh or type.
    m_meshList.Clear(true);
    for (CMeshInstList* pList :
         {&m_dynamicInsts, &m_staticInsts, &m_dynamicTransparentInsts, &m_staticTransparentInsts})
    {
        for (CMeshInst* pInst : *pList)
            delete pInst;
        pList->RemoveAll();
    }
    for (CBillboardType* pType : m_billboardTypes)
        delete pType;
    // The detached instances belong to whoever detached them.
    for (const auto& entry : m_billboardInsts)
        delete entry.second;
}

void C3DScene::PrepareForRendering()
{
    // Only adding or removing a static instance sets this flag, which starts set for the first
    // frame. DrawMeshes merges a static and a dynamic list as two sorted runs, so both must be in
    // order.
    if (m_bResortStatic)
    {
        m_staticInsts.Sort();
        m_staticTransparentInsts.Sort();
        m_bResortStatic = 0;
    }
    m_dynamicInsts.Sort();
    m_dynamicTransparentInsts.Sort();
    CScene::PrepareForRendering();
}

void C3DScene::CullBillboards(const CPlane* pFrustum)
{
    // The array keeps its full length and serves as the limit; only the first m_nVisibleBillboards
    // entries count for this frame.
    m_nVisibleBillboards = BILLBOARD_Cull(m_billboardInsts, pFrustum, m_apVisibleBillboards.data(),
                                          static_cast<int32_t>(m_apVisibleBillboards.size()));
}

void C3DScene::SortBillboardsByView()
{
    BILLBOARD_SortByView(m_apVisibleBillboards.data(), m_nVisibleBillboards, m_orientation.GetAngle(), m_fViewSin,
                         m_fViewCos);
}

void C3DScene::SortRenderList()
{
    BILLBOARD_SortRenderList(m_apVisibleBillboards.data(), m_nVisibleBillboards, m_fViewSin, m_fViewCos);
}

CBillboardType* C3DScene::GetBillboardType(int32_t nId) const
{
    // Ids are not checked when a type is made, so among duplicates the earliest wins.
    for (CBillboardType* pType : m_billboardTypes)
        if (pType->m_nId == nId)
            return pType;
    return nullptr;
}

CBillboardInst* C3DScene::GetBillboardInst(int32_t nId) const
{
    return m_billboardInsts.Find(nId);
}

CBillboardType* C3DScene::NewBillboardType(int32_t nId, int32_t nFirstTexture, int32_t nTextureMode)
{
    auto* pType = new CBillboardType;
    pType->m_nId = nId;
    pType->m_nFirstTexture = nFirstTexture;
    pType->m_nTextureMode = nTextureMode;
    m_billboardTypes.push_back(pType);
    return pType;
}

CBillboardInst* C3DScene::NewBillboardInst(int32_t nId, int32_t nTypeId, bool bDetached)
{
    // The check covers detached requests too, but looks only at the culled map.
    if (m_billboardInsts.Find(nId))
        return nullptr;
    auto* pInst = new CBillboardInst;
    // An unknown type leaves null here, and DescribeBillboard then skips the instance.
    pInst->m_pType = GetBillboardType(nTypeId);
    pInst->m_nId = nId;
    // A detached id used again replaces the earlier instance, which stays its owner's.
    (bDetached ? m_detachedBillboardInsts : m_billboardInsts).Insert(pInst);
    return pInst;
}

void C3DScene::RemoveBillboardInst(int32_t nId, bool bDetached, bool bDestroy)
{
    CBillboardInstMap& map = bDetached ? m_detachedBillboardInsts : m_billboardInsts;
    // Nothing is returned, so without bDestroy the caller must already hold the pointer to free it
    // later.
    CBillboardInst* pInst = map.Erase(nId);
    if (bDestroy)
        delete pInst;
}

CMesh* C3DScene::NewMesh(int32_t nId)
{
    // On the Direct3D-like device a mesh keeps its own buffers.
    CMesh* pMesh = m_pDevice ? new CMyDXMesh : new CMesh;
    pMesh->SetId(nId);
    m_meshList.Append(pMesh);
    return pMesh;
}

bool C3DScene::RemoveMesh(int32_t nId, bool bDestroy)
{
    // Instances keep their pointer to the mesh, so remove them before destroying it.
    return m_meshList.Remove(nId, bDestroy);
}

std::string C3DScene::GetMeshFileKey(const char* pPath)
{
    if (!pPath)
        return std::string();
    // The backslash stays in the key: "a\tree.msh" gives "\tree", while a bare "tree.msh" gives
    // "tree", and the two do not match. Equal file names in different folders share a key.
    const char* pLast = strrchr(pPath, '\\');
    std::string key = pLast ? pLast : pPath;
    return key.size() >= 4 ? key.substr(0, key.size() - 4) : std::string();
}

bool C3DScene::AddMeshFile(CMesh* pMesh, const char* pPath, int32_t nFrame)
{
    if (!pMesh || !pMesh->LoadFrame(pPath, nFrame, m_pDevice))
        return false;
    std::string key = GetMeshFileKey(pPath);
    int32_t nOldId = 0;
    // A later mesh under the same key replaces the earlier one in both maps.
    if (m_meshNameToId.Get(key.c_str(), nOldId) && nOldId != pMesh->GetId())
        m_meshIdToName.erase(nOldId);
    m_meshNameToId.Set(key.c_str(), pMesh->GetId());
    // A mesh loaded from several files is found under each key, but only the last one is kept
    // here.
    m_meshIdToName[pMesh->GetId()] = key;
    return true;
}

CMesh* C3DScene::GetMeshByFileName(const char* pPath) const
{
    int32_t nId = 0;
    if (!m_meshNameToId.Get(GetMeshFileKey(pPath).c_str(), nId))
        return nullptr;
    return m_meshList.Find(nId);
}

CMeshInst* C3DScene::NewMeshInst(int32_t nId, int32_t nMeshId, bool bStatic, bool bTransparent)
{
    auto* pInst = new CMeshInst;
    pInst->m_pMesh = m_meshList.Find(nMeshId);
    pInst->m_nId = nId;
    pInst->m_bStatic = bStatic ? 1 : 0;
    // The copy is taken now, so materials the mesh gains later do not reach it. DescribeMeshInst
    // draws with it only when the mesh has exactly one material.
    if (pInst->m_pMesh && !pInst->m_pMesh->m_aMaterials.empty())
        pInst->m_material = pInst->m_pMesh->m_aMaterials[0];
    pInst->m_savedMaterial = pInst->m_material;
    if (bStatic)
    {
        (bTransparent ? m_staticTransparentInsts : m_staticInsts).Append(pInst);
        m_bResortStatic = 1;
    }
    else
        (bTransparent ? m_dynamicTransparentInsts : m_dynamicInsts).Append(pInst);
    return pInst;
}

CMeshInst* C3DScene::GetMeshInst(int32_t nId) const
{
    // Dynamic lists come first here, whereas RemoveMeshInst tries the static ones first, so an id
    // must be unique across all four.
    for (const CMeshInstList* pList :
         {&m_dynamicInsts, &m_dynamicTransparentInsts, &m_staticInsts, &m_staticTransparentInsts})
        if (CMeshInst* pInst = pList->Find(nId))
            return pInst;
    return nullptr;
}

bool C3DScene::RemoveMeshInst(int32_t nId, bool bDestroy)
{
    if (m_staticInsts.Remove(nId, bDestroy) || m_staticTransparentInsts.Remove(nId, bDestroy))
    {
        m_bResortStatic = 1;
        return true;
    }
    return m_dynamicInsts.Remove(nId, bDestroy) || m_dynamicTransparentInsts.Remove(nId, bDestroy);
}

void C3DScene::CollectMarkedMeshInsts(CMeshInstList& out) const
{
    for (CMeshInst* pInst : m_staticInsts)
        if (pInst->m_bMarked)
            out.Append(pInst);
}

void C3DScene::CollectMarkedMeshes(std::list<CMesh*>& out) const
{
    // A mesh shared by several marked instances is added once for each.
    for (CMeshInst* pInst : m_staticInsts)
        if (pInst->m_bMarked)
            out.push_back(pInst->m_pMesh);
}

void C3DScene::CollectMeshInsts(CMeshInstList& out, bool bMarked, bool bDynamic, int32_t nKindMask) const
{
    if (bMarked)
    {
        // Marked instances are static and opaque, so bDynamic and nKindMask play no part.
        CollectMarkedMeshInsts(out);
        return;
    }
    CMeshInstList copy;
    copy.Assign(bDynamic ? m_dynamicInsts : m_staticInsts);
    // One common bit is enough: kind bits 6 pass mask 3 through bit 2, and a mask of 0 passes
    // nothing.
    for (CMeshInst* pInst : copy)
        if (pInst->m_nKindBits & nKindMask)
            out.Append(pInst);
}

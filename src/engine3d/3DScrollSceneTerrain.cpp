// The ground of a battle: ready-made terrain meshes turned into static, pickable instances, the
// skirts that close the terrain's outer edges, and ground decals draped over the terrain.
#include "engine3d/3DScrollScene.h"

#include "engine3d/Mesh.h"
#include "engine3d/MeshInst.h"
#include "engine3d/RoundHalfUp.h"
#include "foundation/FileStream.h"
#include "foundation/Log.h"
#include "foundation/Vector2f.h"
#include "ui/Renderer.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

namespace
{
// The comparison is case-sensitive, so a path ending in "MMF" does not match. The length test
// comes first because a shorter text would put the start of the comparison before the text itself.
bool EndsWith(const char* pText, const char* pTail)
{
    size_t nText = strlen(pText);
    size_t nTail = strlen(pTail);
    return nText >= nTail && strcmp(pText + nText - nTail, pTail) == 0;
}

// Two triangles of the plane overlap unless an edge normal of either separates them (touching
// counts as overlapping); either winding.
bool TrianglesOverlap(const CVector2f a[3], const CVector2f b[3])
{
    // The edges of both triangles have to be tried: a gap may show only along a normal of the
    // second one.
    const CVector2f* shapes[2] = {a, b};
    for (const CVector2f* pShape : shapes)
        for (int i = 0; i < 3; ++i)
        {
            const CVector2f& p = pShape[i];
            const CVector2f& q = pShape[(i + 1) % 3];
            // The normal need not have length 1, since both triangles are projected on the same
            // axis. For the edge (0, 0) to (4, 0) it is (0, 4): a triangle with y from 0 to 3
            // spans 0 to 12, one starting at y = 5 starts at 20, and the gap proves them apart. An
            // edge of no length gives (0, 0), which separates nothing.
            double nx = -(static_cast<double>(q.y) - p.y);
            double ny = static_cast<double>(q.x) - p.x;
            double aMin = DBL_MAX, aMax = -DBL_MAX, bMin = DBL_MAX, bMax = -DBL_MAX;
            for (int k = 0; k < 3; ++k)
            {
                double da = nx * a[k].x + ny * a[k].y;
                double db = nx * b[k].x + ny * b[k].y;
                aMin = std::min(aMin, da);
                aMax = std::max(aMax, da);
                bMin = std::min(bMin, db);
                bMax = std::max(bMax, db);
            }
            if (aMax < bMin || bMax < aMin)
                return false;
        }
    return true;
}
} // namespace

// A path ending in "mmf" is read as a whole list of meshes; any other is loaded as the single
// frame of one mesh with id 0 and texture number 0. Both ways end in CreateTextures, which turns
// these local numbers into scene ids. A failed read is only logged, and the work goes on with the
// meshes the list holds.
void C3DScrollScene::NewBackground(const char* pPath, const CIntToStrMap& textures, int32_t nMeshIdBase,
                                   int32_t nInstIdBase, int32_t nTextureIdBase)
{
    LOG_Message(100, "entering C3DScrollScene::NewBackground\n");
    LOG_Message(100, "creating mesh\n");
    CMeshList meshes;
    if (pPath && EndsWith(pPath, "mmf"))
    {
        CFileStream stream;
        if (!stream.Open(pPath, "rb") || !meshes.Read(stream))
            LOG_Message(100, "C3DScrollScene::NewBackground - could not read the terrain %s\n", pPath);
    }
    else
    {
        CMesh* pMesh = NewMesh(0);
        pMesh->SetFrameCount(1);
        pMesh->LoadFrame(pPath, 0, m_pDevice);
        pMesh->SetMaterialTexture(0, 0);
        meshes.Append(pMesh);
    }
    CreateTextures(meshes, textures, nMeshIdBase, nInstIdBase, nTextureIdBase);
    // The scene's list and the new instances use these meshes from here on, so only the local list
    // is emptied.
    meshes.Clear(false);
}

void C3DScrollScene::NewBackgroundFromFile(const char* pMeshPath, const char* pTextureFile, int32_t nMeshIdBase,
                                           int32_t nInstIdBase, int32_t nTextureIdBase)
{
    CIntToStrMap textures;
    // Number 0 is the texture number NewBackground gives a mesh that is not from an "mmf" file. A
    // null path becomes an empty one.
    textures.Set(0, pTextureFile ? pTextureFile : "");
    NewBackground(pMeshPath, textures, nMeshIdBase, nInstIdBase, nTextureIdBase);
}

// Loads the textures, moves each mesh's id and texture number up by the bases, makes its instance
// and measures the field on the way. With bases 1000, 2000 and 300, mesh 3 with texture 5 becomes
// mesh 1003, instance 2003 and texture 305. The bases are added to what the mesh holds, so a
// second call with the same meshes would shift them again.
void C3DScrollScene::CreateTextures(const CMeshList& meshes, const CIntToStrMap& textures, int32_t nMeshIdBase,
                                    int32_t nInstIdBase, int32_t nTextureIdBase)
{
    LOG_Message(100, "creating textures\n");
    if (m_pRenderer)
        for (const auto& entry : textures)
            m_pRenderer->LoadTexture(entry.second.c_str(), nTextureIdBase + entry.first, 0, nullptr, false);
    m_fTerrainMaxY = -FLT_MAX;
    m_fTerrainMinY = FLT_MAX;
    // The rectangle starts inside out, so the first mesh with bounds sets all four sides. Here top
    // is the smallest z and bottom the largest.
    m_rcField = CRect2i(INT_MAX, INT_MAX, -INT_MAX, -INT_MAX);
    for (CMesh* pMesh : meshes)
    {
        int32_t e = pMesh->GetId();
        int32_t g = pMesh->GetMaterialTexture(0);
        pMesh->SetId(nMeshIdBase + e);
        // A mesh may already be in the scene's list; adding it again would list it twice.
        bool bHeld = std::find(m_meshList.begin(), m_meshList.end(), pMesh) != m_meshList.end();
        if (!bHeld)
            m_meshList.Append(pMesh);
        // This has to come before NewMeshInst, because an instance takes over the mesh's material
        // when it is made.
        pMesh->SetMaterialTexture(nTextureIdBase + g, 0);
        CMeshInst* pInst = NewMeshInst(nInstIdBase + e, nMeshIdBase + e, true, false);
        pInst->m_bStatic = 1;
        pInst->m_bMarked = 1;
        CVector3f min, max;
        // A mesh without bounds keeps its instance but does not count towards the field or the
        // height range.
        if (!pMesh->GetFrameBounds(min, max))
            continue;
        m_fTerrainMaxY = std::max(m_fTerrainMaxY, max.y);
        m_fTerrainMinY = std::min(m_fTerrainMinY, min.y);
        m_rcField.left = std::min(m_rcField.left, RoundHalfUp(min.x));
        m_rcField.top = std::min(m_rcField.top, RoundHalfUp(min.z));
        m_rcField.right = std::max(m_rcField.right, RoundHalfUp(max.x));
        m_rcField.bottom = std::max(m_rcField.bottom, RoundHalfUp(max.z));
    }
    LOG_Message(100, "exiting newbackground");
}

// Hangs a vertical strip from a line of points down to height 0. Point k becomes vertex 2k and its
// foot vertex 2k + 1, so three points give six vertices and four triangles. Fewer than two points
// give a mesh without faces.
CMesh* C3DScrollScene::NewRibbonMesh(const std::vector<CVector3f>& points, int32_t nMeshId)
{
    CMesh* pMesh = NewMesh(nMeshId);
    int32_t n = static_cast<int32_t>(points.size());
    auto pFrame = std::make_unique<CFrameData>(2 * n, 1);
    for (int32_t k = 0; k < n; ++k)
    {
        pFrame->m_aVertices[2 * k] = points[k];
        pFrame->m_aVertices[2 * k + 1] = CVector3f(points[k].x, 0.0f, points[k].z);
    }
    pFrame->m_aNormals[0] = CVector3f(0.0f, 1.0f, 0.0f);
    pFrame->ComputeBounds(2 * n);
    for (int32_t k = 0; k + 1 < n; ++k)
    {
        // The two triangles between neighbouring points wind the same way; for k = 0 they are 0,
        // 1, 2 and 1, 3, 2.
        const int32_t triangles[2][3] = {{2 * k, 2 * k + 1, 2 * k + 2}, {2 * k + 1, 2 * k + 3, 2 * k + 2}};
        for (const auto& triangle : triangles)
        {
            CFace face;
            face.m_pMesh = pMesh;
            for (int i = 0; i < 3; ++i)
                face.m_anVertex[i] = triangle[i];
            pMesh->m_aFaces.push_back(face);
        }
    }
    pMesh->m_apFrames.clear();
    pMesh->m_apFrames.push_back(std::move(pFrame));
    pMesh->m_nFrameCount = 1;
    pMesh->m_nVertexCount = 2 * n;
    pMesh->m_nNormalCount = 1;
    pMesh->m_nFaceCount = static_cast<int32_t>(pMesh->m_aFaces.size());
    // The strip has no picture: its faces keep their default coordinate indices, and a single
    // coordinate is enough.
    pMesh->SetTexCoordCount(1);
    pMesh->m_bFlag = 1;
    pMesh->SetSingleGroupAndMaterial();
    CMaterial& material = pMesh->m_aMaterials[0];
    const float ambient[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    std::copy(ambient, ambient + 4, material.m_afAmbient);
    std::copy(black, black + 4, material.m_afDiffuse);
    std::copy(black, black + 4, material.m_afColour);
    return pMesh;
}

// Works in two passes, since a vertex can be known to lie on the outer edge only once the bounds
// of all meshes are joined. The vertices of each edge are then sorted along it and made into a
// ribbon. Ids count from the bases in the order of the edges array, and whatever held them is
// removed, so the skirts can be built anew.
void C3DScrollScene::BuildTerrainSkirts(int32_t nMeshIdBase, int32_t nInstIdBase, const CMeshList& meshes)
{
    float fMinX = FLT_MAX, fMaxX = -FLT_MAX, fMinZ = FLT_MAX, fMaxZ = -FLT_MAX;
    for (CMesh* pMesh : meshes)
    {
        CVector3f min, max;
        if (!pMesh->GetFrameBounds(min, max))
            continue;
        fMinX = std::min(fMinX, min.x);
        fMaxX = std::max(fMaxX, max.x);
        fMinZ = std::min(fMinZ, min.z);
        fMaxZ = std::max(fMaxZ, max.z);
    }
    // The edges in the order that walks once round the terrain: +x, +z, -x, -z.
    std::vector<CVector3f> edges[4];
    for (CMesh* pMesh : meshes)
    {
        const CFrameData* pFrame = pMesh->GetFrame(0);
        if (!pFrame)
            continue;
        for (const CVector3f& v : pFrame->m_aVertices)
        {
            // Being within one unit is enough: with the edge at 500, a vertex at 499.3 belongs to
            // it and one at 499 does not. The four tests are independent, so a corner vertex goes
            // into two lists and the neighbouring ribbons meet there.
            if (std::fabs(v.x - fMaxX) < 1.0f)
                edges[0].push_back(v);
            if (std::fabs(v.z - fMaxZ) < 1.0f)
                edges[1].push_back(v);
            if (std::fabs(v.x - fMinX) < 1.0f)
                edges[2].push_back(v);
            if (std::fabs(v.z - fMinZ) < 1.0f)
                edges[3].push_back(v);
        }
    }
    // The four sort directions all run the same way round the terrain, so every ribbon turns the
    // same side outwards where the ground lies above 0. Reversing one of them would turn its
    // ribbon inside out. Equal keys keep the order in which the vertices were collected.
    std::stable_sort(edges[0].begin(), edges[0].end(),
                     [](const CVector3f& a, const CVector3f& b) { return a.z > b.z; });
    std::stable_sort(edges[1].begin(), edges[1].end(),
                     [](const CVector3f& a, const CVector3f& b) { return a.x < b.x; });
    std::stable_sort(edges[2].begin(), edges[2].end(),
                     [](const CVector3f& a, const CVector3f& b) { return a.z < b.z; });
    std::stable_sort(edges[3].begin(), edges[3].end(),
                     [](const CVector3f& a, const CVector3f& b) { return a.x > b.x; });
    for (int32_t i = 0; i < 4; ++i)
    {
        // The instance goes before the mesh it draws.
        RemoveMeshInst(nInstIdBase + i, true);
        RemoveMesh(nMeshIdBase + i, true);
        NewRibbonMesh(edges[i], nMeshIdBase + i);
        NewMeshInst(nInstIdBase + i, nMeshIdBase + i, true, false);
    }
}

// Rebuilds the target's mesh from copies of the ground triangles that the decal's rectangle
// touches, so the decal follows the ground exactly. Triangles are copied whole, not cut at the
// rectangle; the texture coordinates therefore run outside 0 to 1 beyond its edges. Where nothing
// is touched, the mesh ends up with an empty frame.
void C3DScrollScene::BuildGroundDecal(const CGroundDecal& decal, CMeshInst* pTarget, const CVector3f& offset)
{
    CMesh* pMesh = pTarget ? pTarget->m_pMesh : nullptr;
    if (!pMesh)
        return;
    CMeshInstList terrain;
    CollectMarkedMeshInsts(terrain);
    int32_t nTexture = pMesh->GetMaterialTexture(0);
    pMesh->Clear(false);
    pTarget->m_nListKey = 0; // the recorded geometry is stale

    // The turned rectangle, its two triangles and its bounding box.
    double c = std::cos(decal.dAngle), s = std::sin(decal.dAngle);
    double hw = decal.nWidth / 2.0, hd = decal.nDepth / 2.0;
    // The angle is in radians, and the y of each result holds a world z. With centre (100, 50),
    // width 40, depth 20 and angle 0, the corners c0 to c3 are (80, 40), (120, 40), (120, 60) and
    // (80, 60).
    auto corner = [&](double u, double v)
    {
        return CVector2f(static_cast<float>(decal.nCentreX + c * u - s * v),
                         static_cast<float>(decal.nCentreZ + s * u + c * v));
    };
    const CVector2f c0 = corner(-hw, -hd), c1 = corner(hw, -hd), c2 = corner(hw, hd), c3 = corner(-hw, hd);
    const CVector2f rect[2][3] = {{c1, c2, c0}, {c2, c3, c0}};
    float fMinX = std::min({c0.x, c1.x, c2.x, c3.x}), fMaxX = std::max({c0.x, c1.x, c2.x, c3.x});
    float fMinZ = std::min({c0.y, c1.y, c2.y, c3.y}), fMaxZ = std::max({c0.y, c1.y, c2.y, c3.y});

    auto pFrame = std::make_unique<CFrameData>(0, 0);
    // The source frame is part of the key because each ground mesh numbers its vertices and
    // normals from its own 0.
    std::map<std::pair<const CFrameData*, int32_t>, int32_t> newVertex, newNormal;
    const CMeshInst* pLast = nullptr;
    for (CMeshInst* pInst : terrain)
    {
        // Set before any instance is skipped, so it ends as the last one in the list, whether or
        // not the decal touches it.
        pLast = pInst;
        const CMesh* pGround = pInst->m_pMesh;
        const CFrameData* pSource = pGround ? pGround->GetFrame(pInst->m_nFrameB) : nullptr;
        CVector3f min, max;
        // The comparison of bounding boxes spares the test of each triangle for meshes that lie
        // clear of the decal.
        if (!pSource || !pGround->GetFrameBounds(min, max) || max.x < fMinX || min.x > fMaxX || max.z < fMinZ ||
            min.z > fMaxZ)
            continue;
        for (const CFace& face : pGround->m_aFaces)
        {
            CVector2f triangle[3];
            bool bValid = true;
            for (int i = 0; i < 3 && bValid; ++i)
            {
                int32_t v = face.m_anVertex[i];
                // Both indices are checked here because the copying below uses them unchecked. A
                // face with a bad one is left out whole.
                bValid = v >= 0 && static_cast<size_t>(v) < pSource->m_aVertices.size() && face.m_anNormal[i] >= 0 &&
                         static_cast<size_t>(face.m_anNormal[i]) < pSource->m_aNormals.size();
                if (bValid)
                    triangle[i] = CVector2f(pSource->m_aVertices[v].x, pSource->m_aVertices[v].z);
            }
            if (!bValid || (!TrianglesOverlap(triangle, rect[0]) && !TrianglesOverlap(triangle, rect[1])))
                continue;
            // Shared positions and normals once, numbered in order of first use.
            CFace copy;
            copy.m_pMesh = pMesh;
            for (int i = 0; i < 3; ++i)
            {
                auto vertexKey = std::make_pair(pSource, face.m_anVertex[i]);
                auto itVertex = newVertex.find(vertexKey);
                if (itVertex == newVertex.end())
                {
                    // The new index is the array's size before the vertex is appended, so it must
                    // be taken ahead of the push_back.
                    itVertex = newVertex.emplace(vertexKey, static_cast<int32_t>(pFrame->m_aVertices.size())).first;
                    pFrame->m_aVertices.push_back(pSource->m_aVertices[face.m_anVertex[i]]);
                }
                auto normalKey = std::make_pair(pSource, face.m_anNormal[i]);
                auto itNormal = newNormal.find(normalKey);
                if (itNormal == newNormal.end())
                {
                    itNormal = newNormal.emplace(normalKey, static_cast<int32_t>(pFrame->m_aNormals.size())).first;
                    pFrame->m_aNormals.push_back(pSource->m_aNormals[face.m_anNormal[i]]);
                }
                copy.m_anVertex[i] = itVertex->second;
                // Every copied vertex gets exactly one texture coordinate further down, so the
                // vertex number serves for both.
                copy.m_anTexCoord[i] = itVertex->second;
                copy.m_anNormal[i] = itNormal->second;
            }
            pMesh->m_aFaces.push_back(copy);
        }
    }

    // Texture coordinates: s along the width from c0 to c1, t along the depth from c0 to c3.
    int32_t nVertices = static_cast<int32_t>(pFrame->m_aVertices.size());
    pMesh->SetTexCoordCount(nVertices);
    CMatrix2f axes;
    // Solves v - c0 = s * (c1 - c0) + t * (c3 - c0). For the rectangle from (80, 40) to (120, 60),
    // a vertex at (110, 45) lies (30, 5) from c0, giving s = 30 / 40 = 0.75 and t = 5 / 20 = 0.25.
    axes.Set(c1.x - c0.x, c3.x - c0.x, c1.y - c0.y, c3.y - c0.y);
    for (int32_t i = 0; i < nVertices; ++i)
    {
        CVector2f st;
        const CVector3f& v = pFrame->m_aVertices[i];
        // Where Solve fails, the coordinate stays as SetTexCoordCount left it.
        if (axes.Solve(CVector2f(v.x - c0.x, v.z - c0.y), st))
            pMesh->m_aTexCoords[i] = CTexCoord{st.x, st.y};
    }
    // The frame was made for 0 vertices and filled by push_back, so its counts are set by hand.
    pFrame->m_nVertexCount = nVertices;
    pFrame->m_nNormalCount = static_cast<int32_t>(pFrame->m_aNormals.size());
    pFrame->ComputeBounds(nVertices);
    pMesh->m_nVertexCount = nVertices;
    pMesh->m_nNormalCount = pFrame->m_nNormalCount;
    pMesh->m_nFaceCount = static_cast<int32_t>(pMesh->m_aFaces.size());
    pMesh->m_apFrames.push_back(std::move(pFrame));
    pMesh->m_nFrameCount = 1;
    pMesh->SetSingleGroupAndMaterial();
    pMesh->m_aMaterials[0].m_nTextureId = nTexture;
    // The copied vertices are in the ground mesh's own coordinates, so the decal has to stand
    // where the ground stands. One position serves for all copied triangles, which requires the
    // terrain instances to share it.
    if (pLast)
        pTarget->m_vPosition = pLast->m_vPosition + offset;
}

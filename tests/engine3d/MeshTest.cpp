// Meshes from Wavefront files and from mesh records: the face forms the file chooses, line ends,
// broken files, the record round trip and the record reader's checks.
#include "engine3d/Mesh.h"
#include "engine3d/ObjLoader.h"
#include "support/RecordBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Parses Wavefront text from memory into one frame of a mesh, with a new loader on each call, so
// two calls share nothing but the mesh itself. Tests load frame 0 first and then call again with
// frame 1 to see how a second file joins the mesh. The record tests further down build their
// source mesh the same way, write it to bytes, change some of them and read the result back.
bool LoadText(CMesh& mesh, const std::string& text, int32_t nFrame = 0)
{
    CObjLoader loader;
    return loader.LoadObjFromMemory(&mesh, nFrame, text.data(), text.size());
}

// Ends in a line break so that further lines can be appended directly. File indices count from 1
// and stored ones from 0, so "f 4 3 2" on these corners becomes vertices 3, 2, 1.
const char* const QUAD_POSITIONS = "v 0 0 0\nv 1 0 0\nv 1 0 1\nv 0 0 1\n";

// Takes zero-based indices in the order vertex, normal, texture, which is not the file's order of
// vertex/texture/normal. An expected -1 means that the corner has no such index.
void ExpectCorner(const CFace& face, int i, int32_t v, int32_t n, int32_t t)
{
    EXPECT_EQ(face.m_anVertex[i], v) << "corner " << i;
    EXPECT_EQ(face.m_anNormal[i], n) << "corner " << i;
    EXPECT_EQ(face.m_anTexCoord[i], t) << "corner " << i;
}
} // namespace

TEST(ObjLoader, FaceFormFollowsWhatTheFileShowedBefore)
{
    struct SCase
    {
        const char* pName;
        std::string text;
        int32_t anExpected[3][3]; // vertex, normal, texture per corner
        // The number of "vn" lines where the file has them, otherwise one computed normal per
        // position: 1 for the "v//n" case, 4 for the plain quad, 3 for the three-position files.
        int32_t nNormals;
    };
    // In the first case corner "1/3/2" is vertex 1, texture 3, normal 2, hence the row {0, 1, 2}.
    // Where the file has no normals, the normal index repeats the vertex index: "1/3" becomes {0,
    // 0, 2}.
    const SCase cases[] = {
        {"v/t/n",
         std::string(QUAD_POSITIONS) + "vt 0 0\nvt 1 0\nvt 1 1\nvn 0 1 0\nvn 0 -1 0\nf 1/3/2 2/2/1 3/1/2\n",
         {{0, 1, 2}, {1, 0, 1}, {2, 1, 0}},
         2},
        {"v/t",
         std::string(QUAD_POSITIONS) + "vt 0 0\nvt 1 0\nvt 1 1\nf 1/3 2/2 4/1\n",
         {{0, 0, 2}, {1, 1, 1}, {3, 3, 0}},
         4},
        {"v//n", std::string(QUAD_POSITIONS) + "vn 0 1 0\nf 1//1 2//1 3//1\n", {{0, 0, -1}, {1, 0, -1}, {2, 0, -1}}, 1},
        {"v", std::string(QUAD_POSITIONS) + "f 4 3 2\n", {{3, 3, -1}, {2, 2, -1}, {1, 1, -1}}, 4},
        // A face before the first "vt" line is read without texture indices.
        {"face before vt",
         std::string(QUAD_POSITIONS) + "f 1 2 3\nvt 0.5 0.5\n",
         {{0, 0, -1}, {1, 1, -1}, {2, 2, -1}},
         4},
        // A quad gives the triangle of its first three corners.
        {"quad", std::string(QUAD_POSITIONS) + "f 1 2 3 4\n", {{0, 0, -1}, {1, 1, -1}, {2, 2, -1}}, 4},
        {"CR LF", "v 0 0 0\r\nv 1 0 0\r\nv 1 0 1\r\nf 1 2 3\r\n", {{0, 0, -1}, {1, 1, -1}, {2, 2, -1}}, 3},
        {"lone CR", "v 0 0 0\rv 1 0 0\rv 1 0 1\rf 3 2 1", {{2, 2, -1}, {1, 1, -1}, {0, 0, -1}}, 3},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.pName);
        CMesh mesh;
        ASSERT_TRUE(LoadText(mesh, c.text));
        // Fatal, because the checks below index face 0. The quad case must also end up with one
        // face, not two.
        ASSERT_EQ(mesh.m_aFaces.size(), 1u);
        EXPECT_EQ(mesh.m_nFaceCount, 1);
        for (int i = 0; i < 3; ++i)
            ExpectCorner(mesh.m_aFaces[0], i, c.anExpected[i][0], c.anExpected[i][1], c.anExpected[i][2]);
        EXPECT_EQ(mesh.m_nNormalCount, c.nNormals);
        ASSERT_NE(mesh.GetFrame(0), nullptr);
        EXPECT_EQ(mesh.GetFrame(0)->m_aNormals.size(), static_cast<size_t>(c.nNormals));
        ASSERT_EQ(mesh.m_aGroups.size(), 1u);
        EXPECT_EQ(mesh.m_aGroups[0].m_anFaces, std::vector<int32_t>{0});
        ASSERT_EQ(mesh.m_aMaterials.size(), 1u);
        EXPECT_EQ(mesh.m_aMaterials[0].m_nTextureId, -1);
        EXPECT_TRUE(mesh.AreFaceIndicesValid());
    }
}

TEST(ObjLoader, ReadsPositionsCoordinatesAndBounds)
{
    CMesh mesh;
    // The comment, "g", "usemtl" and "s" lines must neither fail the load nor add to the positions
    // and coordinates counted below.
    ASSERT_TRUE(LoadText(mesh, "# a comment\nv 1.5 -2 3\nv -1 4 0.25\nv 0 0 -7\nvt 0.25 0.75\ng group\n"
                               "usemtl stone\ns 1\nf 1/1 2/1 3/1\n"));
    CFrameData* pFrame = mesh.GetFrame(0);
    ASSERT_NE(pFrame, nullptr);
    ASSERT_EQ(pFrame->m_aVertices.size(), 3u);
    EXPECT_EQ(pFrame->m_aVertices[0], CVector3f(1.5f, -2.0f, 3.0f));
    // Each axis is taken on its own, so the corner need not be a vertex: here x comes from the
    // second position, y from the first and z from the third.
    EXPECT_EQ(pFrame->m_vMin, CVector3f(-1.0f, -2.0f, -7.0f));
    EXPECT_EQ(pFrame->m_vMax, CVector3f(1.5f, 4.0f, 3.0f));
    EXPECT_TRUE(pFrame->m_bBoundsValid);
    ASSERT_EQ(mesh.m_aTexCoords.size(), 1u);
    EXPECT_EQ(mesh.m_nTexCoordCount, 1);
    EXPECT_FLOAT_EQ(mesh.m_aTexCoords[0].u, 0.25f);
    // The second coordinate is kept as the file gives it; a flipped one would read 0.25 here.
    EXPECT_FLOAT_EQ(mesh.m_aTexCoords[0].v, 0.75f);
}

TEST(ObjLoader, ComputesVertexNormalsFromTheFaces)
{
    // Two triangles in the plane y = 0, wound so that the negated cross product points up; the
    // fifth vertex is used by no face and keeps the placeholder normal.
    CMesh mesh;
    ASSERT_TRUE(LoadText(mesh, std::string(QUAD_POSITIONS) + "v 9 9 9\nf 1 2 3\nf 1 3 4\n"));
    CFrameData* pFrame = mesh.GetFrame(0);
    ASSERT_NE(pFrame, nullptr);
    // Vertices 0 and 2 belong to both triangles and 1 and 3 to one each, yet all four must have
    // length 1, so the sum over the faces has to be normalized.
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(pFrame->m_aNormals[i].x, 0.0f, 1e-6);
        EXPECT_NEAR(pFrame->m_aNormals[i].y, 1.0f, 1e-6);
        EXPECT_NEAR(pFrame->m_aNormals[i].z, 0.0f, 1e-6);
    }
    EXPECT_EQ(pFrame->m_aNormals[4], CVector3f(1.0f, 0.0f, 0.0f));
    // Computed normals are stored one per vertex, so each corner's normal index must equal its
    // vertex index.
    for (const CFace& face : mesh.m_aFaces)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(face.m_anNormal[i], face.m_anVertex[i]);
}

TEST(ObjLoader, LaterFrameAddsOnlyPositionsAndNormals)
{
    CMesh mesh;
    ASSERT_TRUE(LoadText(mesh, std::string(QUAD_POSITIONS) + "vt 0 0\nvt 1 1\nf 1/1 2/2 3/1\n"));
    // The last face has no texture index although "vt" lines came before it. In a file for frame 0
    // that form fails the load; here the load must still succeed, and neither face is added.
    ASSERT_TRUE(LoadText(mesh, "v 0 5 0\nv 1 5 0\nv 1 5 1\nv 0 5 1\nvt 0 0\nvt 0.5 0.5\nf 4/2 3/2 2/2\nf 1 2 3\n", 1));
    EXPECT_EQ(mesh.m_nFrameCount, 2);
    ASSERT_EQ(mesh.m_aFaces.size(), 1u);
    // The corners still hold frame 0's indices: had the second file's first face been taken, this
    // one would be vertex 3 with texture 1.
    ExpectCorner(mesh.m_aFaces[0], 0, 0, 0, 0);
    ExpectCorner(mesh.m_aFaces[0], 1, 1, 1, 1);
    ASSERT_NE(mesh.GetFrame(1), nullptr);
    EXPECT_EQ(mesh.GetFrame(1)->m_aVertices[2], CVector3f(1.0f, 5.0f, 1.0f));
    EXPECT_EQ(mesh.GetFrame(0)->m_aVertices[2], CVector3f(1.0f, 0.0f, 1.0f));
    // Frames share one coordinate list, and the later file's list takes the place of the earlier
    // one instead of being appended: the size stays 2 while entry 1 goes from 1 to 0.5.
    ASSERT_EQ(mesh.m_aTexCoords.size(), 2u);
    EXPECT_FLOAT_EQ(mesh.m_aTexCoords[1].u, 0.5f);
    EXPECT_TRUE(mesh.AreFaceIndicesValid());
}

TEST(ObjLoader, BrokenFilesFailAndLeaveTheMeshAlone)
{
    // With three positions the valid file indices are 1 to 3, so 4 and 0 both fail, and negative
    // indices are not read as counting back from the end. The form case fails because a "vt" line
    // makes texture indices compulsory for the faces after it.
    const struct
    {
        const char* pName;
        std::string text;
        // Frame numbers start at 0, and MAX_FRAMES itself is already out of range.
        int32_t nFrame;
    } cases[] = {
        {"vertex index past the end", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 4\n", 0},
        {"vertex index 0", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 0 1 2\n", 0},
        {"negative index", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf -1 -2 -3\n", 0},
        {"normal index past the end", "v 0 0 0\nv 1 0 0\nv 1 1 0\nvn 0 1 0\nf 1//1 2//2 3//1\n", 0},
        {"texture index past the end", "v 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0 0\nf 1/1 2/2 3/1\n", 0},
        {"face in the wrong form", "v 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0 0\nf 1 2 3\n", 0},
        {"huge index", "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 2147483647\n", 0},
        {"face without vertices", "f 1 2 3\n", 0},
        {"negative frame", "v 0 0 0\n", -1},
        {"frame beyond the limit", "v 0 0 0\n", CObjLoader::MAX_FRAMES},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pName);
        CMesh mesh;
        // An id other than the cleared value of -1 tells a mesh left alone from one that was reset
        // on failure.
        mesh.SetId(7);
        EXPECT_FALSE(LoadText(mesh, c.text, c.nFrame));
        EXPECT_TRUE(mesh.m_aFaces.empty());
        EXPECT_TRUE(mesh.m_apFrames.empty());
        EXPECT_EQ(mesh.m_nVertexCount, 0);
        EXPECT_EQ(mesh.GetId(), 7);
    }
}

TEST(ObjLoader, LaterFrameWithOtherVerticesFails)
{
    CMesh mesh;
    // The face uses the fourth position, index 3, which the three-position file loaded next could
    // not supply.
    ASSERT_TRUE(LoadText(mesh, std::string(QUAD_POSITIONS) + "f 1 2 4\n"));
    EXPECT_FALSE(LoadText(mesh, "v 0 0 0\nv 1 0 0\nv 1 0 1\n", 1));
    EXPECT_EQ(mesh.m_nVertexCount, 4);
    EXPECT_EQ(mesh.GetFrame(1), nullptr);
    // Frame 0 had normals of its own: a later file without them cannot share the faces.
    CMesh withNormals;
    ASSERT_TRUE(LoadText(withNormals, std::string(QUAD_POSITIONS) + "vn 0 1 0\nf 1//1 2//1 3//1\n"));
    EXPECT_FALSE(LoadText(withNormals, std::string(QUAD_POSITIONS) + "f 1 2 3\n", 1));
    // The refused file would have had computed normals, indexed like the vertices, making this 1;
    // the stored face must keep the file's normal 0.
    EXPECT_EQ(withNormals.m_aFaces[0].m_anNormal[1], 0);
}

TEST(ObjLoader, LongLinesAreReadInPieces)
{
    // A 300-character comment: its second piece starts with 'v', yet not with "v " and so is ignored;
    // a piece that starts with "v " after exactly 255 characters is read as a position.
    std::string text = "#" + std::string(254, 'x') + "v 5 6 7\n" + "v 1 1 1\nv 2 2 2\nf 1 2 3\n";
    CMesh mesh;
    // The comment line is 255 characters up to the "v", so "v 5 6 7" begins the second piece. It
    // has to count as position 1: without it the file has two positions, and index 3 would fail
    // the load.
    ASSERT_TRUE(LoadText(mesh, text));
    ASSERT_EQ(mesh.GetFrame(0)->m_aVertices.size(), 3u);
    EXPECT_EQ(mesh.GetFrame(0)->m_aVertices[0], CVector3f(5.0f, 6.0f, 7.0f));
}

TEST(Mesh, LoadFrameChoosesTheReaderByExtension)
{
    CTempFolder folder;
    folder.WriteBytes("tri.obj", "v 0 0 0\nv 1 0 0\nv 0 0 1\nf 1 2 3\n");
    // Same content as the lower-case file, so a refusal can come only from the name.
    folder.WriteBytes("TRI.OBJ", "v 0 0 0\nv 1 0 0\nv 0 0 1\nf 1 2 3\n");
    CMesh mesh;
    EXPECT_TRUE(mesh.LoadFrame("tri.obj", 0, nullptr));
    EXPECT_EQ(mesh.m_nFaceCount, 1);
    CMesh upper;
    EXPECT_FALSE(upper.LoadFrame("TRI.OBJ", 0, nullptr)) << "the extension is compared exactly";
    EXPECT_FALSE(upper.LoadFrame("missing.obj", 0, nullptr));
    // A name shorter than the extension itself must fail too.
    EXPECT_FALSE(upper.LoadFrame("ob", 0, nullptr));

    // A record file that cannot be opened or read leaves the mesh cleared and fails.
    CMesh fromRecord;
    // Set so that the reset to -1 shows. A failed record read clears the mesh, unlike a failed
    // Wavefront load, which leaves it as it was.
    fromRecord.SetId(5);
    EXPECT_FALSE(fromRecord.LoadFrame("missing.mmf", 0, nullptr));
    EXPECT_EQ(fromRecord.GetId(), -1);
    CFileStream stream;
    ASSERT_TRUE(stream.Open("tri.mmf", "wb"));
    mesh.SetId(33);
    mesh.Write(stream);
    // Closed before the file is read back, so that no written bytes are still waiting in a buffer.
    stream.Close();
    EXPECT_TRUE(fromRecord.LoadFrame("tri.mmf", 0, nullptr));
    EXPECT_EQ(fromRecord.GetId(), 33);
    EXPECT_EQ(WrittenBytes(fromRecord), WrittenBytes(mesh));
}

TEST(Mesh, LoadFrameSequenceNamesTheFramesByTwoDigits)
{
    CTempFolder folder;
    std::string frame = "v 0 0 0\nv 1 0 0\nv 0 0 1\nf 1 2 3\n";
    for (const char* pName : {"walk00.obj", "walk01.obj", "walk02.obj", "walk10.obj"})
        folder.WriteBytes(pName, frame);
    CMesh mesh;
    mesh.SetFrameCount(3);
    // Frame 0 is loaded by name first; the sequence call is then checked for the frames after it.
    ASSERT_TRUE(mesh.LoadFrame("walk00.obj", 0, nullptr));
    // The number is the count of frames, not the last index: 3 asks for walk01.obj and walk02.obj.
    EXPECT_TRUE(mesh.LoadFrameSequence("walk00.obj", 3, nullptr));
    EXPECT_NE(mesh.GetFrame(1), nullptr);
    EXPECT_NE(mesh.GetFrame(2), nullptr);

    CMesh eleven;
    eleven.SetFrameCount(11);
    // The results are not checked here, since most files of this sequence do not exist; what
    // matters is which frames are filled.
    eleven.LoadFrame("walk00.obj", 0, nullptr);
    eleven.LoadFrameSequence("walk00.obj", 11, nullptr);
    // Frame 10 must come from walk10.obj, so the tens digit has to change as well as the last one.
    EXPECT_NE(eleven.GetFrame(10), nullptr);
    EXPECT_EQ(eleven.GetFrame(3), nullptr) << "walk03.obj is missing; the sequence goes on";

    CMesh twelve;
    twelve.SetFrameCount(12);
    twelve.LoadFrame("walk00.obj", 0, nullptr);
    // Eleven frames, 0 to 10, are the most a sequence takes. With twelve not even frame 1 is
    // loaded, although walk01.obj is there.
    twelve.LoadFrameSequence("walk00.obj", 12, nullptr);
    EXPECT_EQ(twelve.GetFrame(1), nullptr);
}

namespace
{
// A two-frame mesh with texture coordinates, a stored further value and flag.
void BuildAnimatedMesh(CMesh& mesh)
{
    // Gives four vertices, three coordinates and two faces; the last corner of face 1 is vertex 3
    // with coordinate 1. The tests below rely on these counts for their offsets and limits.
    ASSERT_TRUE(LoadText(mesh, std::string(QUAD_POSITIONS) + "vt 0 0\nvt 1 0\nvt 1 1\nf 1/1 2/2 3/3\nf 1/1 3/3 4/2\n"));
    // Repeats the three "vt" lines because a later file's coordinates replace those of frame 0,
    // and the faces use indices up to 2.
    ASSERT_TRUE(LoadText(mesh, "v 0 1 0\nv 1 1 0\nv 1 1 1\nv 0 1 1\nvt 0 0\nvt 1 0\nvt 1 1\n", 1));
    // The values differ from one another and from the counts, so a field that is lost or swapped
    // shows in the bytes.
    mesh.SetId(1234);
    mesh.m_nFurther = 77;
    mesh.m_bFlag = 0;
    mesh.SetMaterialTexture(15102, 0);
}
} // namespace

TEST(MeshRecord, RoundTripKeepsTheBytes)
{
    CMesh mesh;
    BuildAnimatedMesh(mesh);
    std::string bytes = WrittenBytes(mesh);
    // version, faces, id, vertices, normals, frames, further, flag
    EXPECT_EQ(bytes.substr(0, 28), Le32({1, 2, 1234, 4, 4, 2, 77}));
    // Seven 32-bit values fill bytes 0 to 27. The flag takes a single byte, which is why the first
    // frame record starts at 29.
    EXPECT_EQ(bytes[28], '\0');
    ExpectFileRoundTrip(mesh);

    CMesh copy;
    ASSERT_TRUE(ReadFromBytes(copy, bytes));
    EXPECT_EQ(copy.GetId(), 1234);
    EXPECT_EQ(copy.GetMaterialTexture(0), 15102);
    ASSERT_EQ(copy.m_aGroups.size(), 1u);
    EXPECT_EQ(copy.m_aGroups[0].m_anFaces, (std::vector<int32_t>{0, 1}));
    // A pointer cannot come from the file, so reading must set each face's owner to the mesh being
    // filled.
    EXPECT_EQ(copy.m_aFaces[1].m_pMesh, &copy);
    EXPECT_FALSE(copy.GetFrame(0)->m_bBoundsValid) << "bounds are computed again before use";
}

TEST(MeshRecord, NewMeshKeepsItsMissingCoordinateCount)
{
    // A mesh with no coordinates set has the count -1, not 0, and the record must keep that
    // difference.
    CMesh mesh;
    EXPECT_EQ(mesh.m_nTexCoordCount, -1);
    ExpectFileRoundTrip(mesh);
    CMesh copy;
    ASSERT_TRUE(ReadFromBytes(copy, WrittenBytes(mesh)));
    EXPECT_EQ(copy.m_nTexCoordCount, -1);
}

TEST(MeshRecord, VersionOneFrameKeepsItsBoundsButMarksThemInvalid)
{
    std::string frame = Le32({1, 0, 1});
    // The length is given because the literal holds zero bytes and would otherwise end at the
    // first one.
    frame += std::string("\0\0\x80\x3f\0\0\0\x40\0\0\x40\x40", 12); // (1, 2, 3)
    // Version 1 goes on with two vectors of bounds and a flag byte. The flag is 1 here, yet the
    // bounds must be marked invalid after reading.
    frame += std::string(24, '\0') + std::string(1, '\1');
    CFrameData data(0, 0);
    ASSERT_TRUE(ReadFromBytes(data, frame));
    EXPECT_EQ(data.m_aVertices[0], CVector3f(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(data.m_bBoundsValid);
    // Writing always uses version 2, which ends after the positions: 24 bytes against the 49 read.
    EXPECT_EQ(WrittenBytes(data), Le32({2, 0, 1}) + frame.substr(12, 12));
}

TEST(MeshRecord, OlderFaceRecordsNeedThreeCorners)
{
    std::string corners = Le32({1, 2, 3, 4, 5, 6, 7, 8, 9});
    CFace face;
    // The third value is the corner count; version 1 has one more value after it than version 2.
    // Each corner is vertex, normal, texture, so corner 2 starts at the 7.
    ASSERT_TRUE(ReadFromBytes(face, Le32({1, 0, 3, 0}) + corners));
    EXPECT_EQ(face.m_anVertex[2], 7);
    EXPECT_EQ(face.m_anNormal[1], 5);
    EXPECT_EQ(face.m_anTexCoord[0], 3);
    EXPECT_TRUE(ReadFromBytes(face, Le32({2, 0, 3}) + corners));
    // Twelve values are supplied, enough for four corners, so the refusal is due to the count and
    // not to missing data.
    EXPECT_FALSE(ReadFromBytes(face, Le32({2, 0, 4}) + corners + Le32({1, 1, 1})));
    EXPECT_FALSE(ReadFromBytes(face, Le32({0}) + corners));
    EXPECT_FALSE(ReadFromBytes(face, Le32({4}) + corners));
}

TEST(MeshRecord, BrokenRecordsFailAndLeaveTheMeshEmpty)
{
    CMesh source;
    BuildAnimatedMesh(source);
    const std::string good = WrittenBytes(source);
    // Overwrites one 32-bit field and keeps the length, so each case differs from a good record in
    // that field alone.
    auto withInt = [&](size_t at, int64_t value)
    {
        std::string bytes = good;
        bytes.replace(at, 4, Le32({value}));
        return bytes;
    };
    // Offsets: faces 4, frames 20; the first frame record starts at 29 with its normal count at 33.
    const struct
    {
        const char* pName;
        std::string bytes;
    } cases[] = {
        {"version 2", withInt(0, 2)},
        {"face count beyond the file", withInt(4, 0x10000000)},
        {"negative face count", withInt(4, -1)},
        {"frame count beyond the file", withInt(20, 0x7FFFFFFF)},
        {"negative vertex count", withInt(12, -4)},
        {"frame normal count beyond the file", withInt(33, 0x0FFFFFFF)},
        {"mesh promises more vertices than a frame holds", withInt(12, 5)},
        {"cut short", good.substr(0, good.size() - 3)},
        {"empty", std::string()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pName);
        CMesh mesh;
        // Filled beforehand so that the checks prove that a failed read empties the mesh, even
        // when the input has no bytes at all.
        BuildAnimatedMesh(mesh);
        EXPECT_FALSE(ReadFromBytes(mesh, c.bytes));
        EXPECT_EQ(mesh.GetId(), -1);
        EXPECT_TRUE(mesh.m_aFaces.empty());
        EXPECT_TRUE(mesh.m_apFrames.empty());
        EXPECT_TRUE(mesh.m_aMaterials.empty());
    }
}

TEST(MeshRecord, FaceIndexOutsideTheFramesFails)
{
    CMesh source;
    BuildAnimatedMesh(source);
    // Four vertices allow indices 0 to 3. Writing does not check this, so the bad index reaches
    // the reader.
    source.m_aFaces[1].m_anVertex[2] = 4;
    CMesh mesh;
    EXPECT_FALSE(ReadFromBytes(mesh, WrittenBytes(source)));
    // Restored first, so that the next read can fail only on the texture index: three coordinates
    // allow 0 to 2.
    source.m_aFaces[1].m_anVertex[2] = 3;
    source.m_aFaces[0].m_anTexCoord[0] = 3;
    EXPECT_FALSE(ReadFromBytes(mesh, WrittenBytes(source)));
    source.m_aFaces[0].m_anTexCoord[0] = -1;
    EXPECT_TRUE(ReadFromBytes(mesh, WrittenBytes(source))) << "-1 is a face without coordinates";
}

TEST(ObjLoader, LaterFrameOfAMeshWithoutFacesStillNeedsItsVertices)
{
    // Frame 0 without faces has six positions and one normal; a later file with four positions and
    // no normals would leave frame 0 short of the counts the mesh then promises.
    CMesh mesh;
    ASSERT_TRUE(LoadText(mesh, "v 0 0 0\nv 1 0 0\nv 0 0 1\nv 1 1 1\nv 2 2 2\nv 3 3 3\nvn 0 1 0\n"));
    // With no faces there is no index that could go out of range, so only a comparison of the
    // counts can refuse this file.
    EXPECT_FALSE(LoadText(mesh, "v 0 0 0\nv 1 0 0\nv 0 0 1\nv 1 1 1\n", 1));
    EXPECT_EQ(mesh.m_nVertexCount, 6);
    EXPECT_TRUE(mesh.AreFaceIndicesValid());
}

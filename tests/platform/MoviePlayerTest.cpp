// The movie window: a small movie written by the test opens, tells its length, plays to its end
// with its pictures centred in the frame; missing and broken movies fail or end at once.
#include "platform/MoviePlayer.h"
#include "platform/MovieWriter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
constexpr int32_t WIDTH = 64;
constexpr int32_t HEIGHT = 48;
constexpr int32_t FPS = 10;
// Five pictures at 10 a second last 500 ms, 100 ms each. At 64 x 48 the movie covers columns 480
// to 543 and rows 360 to 407 of the 1024 x 768 frame.
constexpr int FRAMES = 5;

// Left half red, right half blue; the top rows grow green with the picture's number.
std::vector<BYTE> Picture(int nIndex)
{
    std::vector<BYTE> aPixels(static_cast<size_t>(WIDTH) * HEIGHT * 4);
    for (int32_t y = 0; y < HEIGHT; ++y)
        for (int32_t x = 0; x < WIDTH; ++x)
        {
            // Rows run from the top without padding, and the bytes of a pixel are blue, green,
            // red, alpha.
            BYTE* p = &aPixels[(static_cast<size_t>(y) * WIDTH + x) * 4];
            bool bLeft = x < WIDTH / 2;
            p[0] = bLeft ? 0 : 255;
            // Pictures 0 to 4 give 0 to 240. From 5 on the cast wraps (300 becomes 44), which only
            // the 20-picture movie reaches, and no colour is checked there.
            p[1] = y < 16 ? static_cast<BYTE>(nIndex * 60) : 0;
            p[2] = bLeft ? 255 : 0;
            p[3] = 255;
        }
    return aPixels;
}

// Closing can fail too, so its result counts as part of writing the movie.
bool WriteMovie(const char* pName, int nFrames)
{
    CMovieWriter writer;
    if (!writer.Open(pName, WIDTH, HEIGHT, FPS))
        return false;
    for (int i = 0; i < nFrames; ++i)
        if (!writer.WriteFrame(Picture(i).data()))
            return false;
    return writer.Close();
}

struct SPixel
{
    int b, g, r, a;
};
// Steps by the width of the whole frame, not of the movie, so x and y are frame coordinates.
SPixel At(const BYTE* pFrame, int32_t x, int32_t y)
{
    const BYTE* p = pFrame + (static_cast<size_t>(y) * MOVIE_FRAME_WIDTH + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}
// Compression shifts colours a little. The tolerance must stay below 60, the green step between
// neighbouring pictures, or picture 1 could pass for picture 2.
bool Near(int a, int b)
{
    return std::abs(a - b) <= 48;
}

struct SSinkLog
{
    int nFrames = 0;
    SPixel centreLeft = {};
};
// Column 500 lies in the movie's left half, which ends at 511, and row 400 is 40 rows down, below
// the green band, so a centred picture shows red there.
void RecordFrame(const BYTE* pPixels, int32_t nWidth, int32_t nHeight, void* pContext)
{
    ASSERT_EQ(nWidth, MOVIE_FRAME_WIDTH);
    ASSERT_EQ(nHeight, MOVIE_FRAME_HEIGHT);
    SSinkLog& log = *static_cast<SSinkLog*>(pContext);
    ++log.nFrames;
    log.centreLeft = At(pPixels, 500, 400);
}
} // namespace

TEST(MoviePlayer, ShortMoviePlaysToItsEndCentred)
{
    CTempFolder folder;
    ASSERT_TRUE(WriteMovie("Intro.avi", FRAMES));
    CMoviePlayer player;
    SSinkLog log;
    player.SetFrameSink(RecordFrame, &log);
    ASSERT_TRUE(player.Open("intro.AVI"));
    EXPECT_EQ(player.GetLength(), FRAMES * 1000 / FPS);
    RECT src = player.GetSourceRect();
    EXPECT_EQ(src.right - src.left, WIDTH);
    EXPECT_EQ(src.bottom - src.top, HEIGHT);
    RECT place = player.GetPlacement();
    EXPECT_EQ(place.left, (1024 - WIDTH) / 2);
    EXPECT_EQ(place.top, (768 - HEIGHT) / 2);

    // The wrap is 256 ms after the start: 250 ms later the clock is at 0xFFFFFFFA, and 300 ms
    // later at 44. The elapsed time has to come from unsigned subtraction to stay right across it.
    const DWORD nStart = 0xFFFFFF00u; // the clock wraps during the movie
    EXPECT_EQ(player.GetPosition(nStart), 0);
    player.Play(nStart);
    EXPECT_TRUE(player.Service(nStart));
    EXPECT_EQ(log.nFrames, 1);
    // The pointer is read again after later Service calls, so the frame has to stay in the same
    // place while the movie is open.
    const BYTE* pFrame = player.GetFrame();
    SPixel left = At(pFrame, place.left + 8, place.top + 40);
    SPixel right = At(pFrame, place.right - 8, place.top + 40);
    EXPECT_TRUE(Near(left.r, 255) && Near(left.g, 0) && Near(left.b, 0)) << left.r << "," << left.g << "," << left.b;
    EXPECT_TRUE(Near(right.r, 0) && Near(right.b, 255)) << right.r << "," << right.b;
    EXPECT_EQ(left.a, 255);
    SPixel outside = At(pFrame, place.left - 2, place.top + 10);
    EXPECT_TRUE(outside.r == 0 && outside.g == 0 && outside.b == 0 && outside.a == 255);
    EXPECT_TRUE(Near(At(pFrame, place.left + 8, place.top + 4).g, 0));

    EXPECT_FALSE(player.Service(nStart + 50)) << "the next picture is not due yet";
    EXPECT_EQ(player.GetPosition(nStart + 250), 250);
    // At 250 ms picture 2 is due, with green 2 * 60 = 120. Service draws only that one, so the
    // sink is called a second time and not a third.
    EXPECT_TRUE(player.Service(nStart + 250));
    EXPECT_TRUE(Near(At(pFrame, place.left + 8, place.top + 4).g, 120)) << "picture 2 is shown, 1 was skipped";
    EXPECT_EQ(log.nFrames, 2);
    EXPECT_TRUE(Near(log.centreLeft.r, 255)) << "the sink sees the drawn frame";

    // Picture 3 falls due at 300 ms and picture 4 at 400; the calls in between find nothing new.
    for (DWORD t = 300; t <= 450; t += 50)
        player.Service(nStart + t);
    EXPECT_EQ(player.GetPosition(nStart + 450), 450) << "the last picture has its time";
    EXPECT_EQ(player.GetPosition(nStart + 500), player.GetLength());
    EXPECT_EQ(player.GetPosition(nStart + 900), player.GetLength());
    EXPECT_TRUE(Near(At(pFrame, place.left + 8, place.top + 4).g, 240)) << "the last picture stays";
    player.Stop();
    player.Close();
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(player.GetLength(), 0);
}

TEST(MoviePlayer, MissingOrBrokenMoviesDoNotPlay)
{
    CTempFolder folder;
    CMoviePlayer player;
    EXPECT_FALSE(player.Open("Missing.avi"));
    EXPECT_FALSE(player.Open(nullptr));
    EXPECT_FALSE(player.Open(""));
    // A file that exists but holds no movie has to fail in Open, as a missing one does, and leave
    // the player closed.
    folder.WriteBytes("Noise.avi", std::string(4000, '\x5A'));
    EXPECT_FALSE(player.Open("Noise.avi"));
    folder.WriteBytes("Empty.avi", "");
    EXPECT_FALSE(player.Open("Empty.avi"));
    EXPECT_FALSE(player.IsOpen());
    EXPECT_EQ(player.GetLength(), 0);
    EXPECT_FALSE(player.Service(100));
}

TEST(MoviePlayer, CutMoviesEndWithoutHanging)
{
    CTempFolder folder;
    ASSERT_TRUE(WriteMovie("Whole.avi", 20));
    std::string whole = folder.ReadBytes("Whole.avi");
    int nOpened = 0;
    for (size_t nCut : {whole.size() / 4, whole.size() / 2, whole.size() * 3 / 4})
    {
        std::string cut = whole.substr(0, nCut);
        // Flips bits in every 97th byte of the second half, leaving the start of the file readable
        // so that a cut movie has a chance to open.
        for (size_t i = nCut / 2; i < nCut; i += 97)
            cut[i] = static_cast<char>(cut[i] ^ 0x5A); // and damaged
        folder.WriteBytes("Cut.avi", cut);
        CMoviePlayer player;
        if (!player.Open("Cut.avi"))
            continue; // failing to open is as good as ending
        ++nOpened;
        player.Play(0);
        DWORD t = 0;
        // The whole movie lasts 2000 ms, so 10000 is ample. A position that never reached the
        // length would leave t at 10100 and fail the check below.
        for (; t <= 10000 && player.GetPosition(t) < player.GetLength(); t += 100)
            player.Service(t);
        EXPECT_LE(t, 10000u) << "cut at " << nCut;
    }
    // Without this the test would also pass if none of the cuts opened and nothing was played.
    EXPECT_GT(nOpened, 0) << "a cut movie still opens and plays what it holds";
}

// Twice as wide as the frame, the movie is halved to 1024 x 240 and sits at rows 264 to 503. Row
// 384 is therefore inside the picture and row 100 in the black above it.
TEST(MoviePlayer, LargeMoviesAreScaledIntoTheFrame)
{
    CTempFolder folder;
    CMovieWriter writer;
    std::vector<BYTE> aPixels(static_cast<size_t>(2048) * 480 * 4, 200);
    ASSERT_TRUE(writer.Open("Wide.avi", 2048, 480, 25));
    ASSERT_TRUE(writer.WriteFrame(aPixels.data()));
    ASSERT_TRUE(writer.Close());
    CMoviePlayer player;
    ASSERT_TRUE(player.Open("Wide.avi"));
    RECT place = player.GetPlacement();
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.right, 1024);
    EXPECT_EQ(place.top, (768 - 240) / 2);
    EXPECT_EQ(place.bottom - place.top, 240);
    player.Play(0);
    EXPECT_TRUE(player.Service(0));
    EXPECT_TRUE(Near(At(player.GetFrame(), 1000, 384).r, 200));
    EXPECT_EQ(At(player.GetFrame(), 1000, 100).r, 0);
}

// The data tree that the data-tree tests share, built from data/ before any of them starts: ctest
// runs this test first (the fixture the others require, tests/CMakeLists.txt), so that the others
// find the tree up to date at once instead of each holding a core while it waits on the tree's lock.
#include "SharedTreeTest.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
class SharedTreeBuiltTest : public CSharedTreeTest
{
};
} // namespace

// SetUp fails the test when the tree could not be built.
TEST_F(SharedTreeBuiltTest, TheTreeIsBuiltFromTheData)
{
    EXPECT_FALSE(std::filesystem::is_empty(std::filesystem::current_path()));
}

/*
 * Checks which paths stay within a folder and which names are a single step.
 */
#include "foundation/storage/path_safety.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

TEST(PathSafetyTest, NoSlashOfEitherKindLeadsOutOfAFolder) {
    // Even a/.. is refused, though it ends at the folder itself; a..b is an ordinary name.
    for (const char* path : {"..", "../a", "a/../../b", "a/..", "/a", "\\a", "a\\..\\b"})
        EXPECT_FALSE(staysInFolder(path)) << path;
    for (const char* path : {"", "a", "a/b/", "a..b/c"}) EXPECT_TRUE(staysInFolder(path)) << path;
}

TEST(PathSafetyTest, APlainNameIsOneStep) {
    for (const char* name : {"", ".", "..", "a/b", "a\\b"}) EXPECT_FALSE(isPlainName(name)) << name;
    EXPECT_TRUE(isPlainName("a.b"));
}

}  // namespace
}  // namespace dz

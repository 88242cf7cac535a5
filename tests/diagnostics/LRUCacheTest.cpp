/*
 * Checks which key the log client's bounded cache gives up when it is full, and how the error
 * cache built for spotting repeats behaves on top of such a limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "diagnostics/log_client/LRUCache.h"
#include "diagnostics/log_client/LogErrorCache.h"

namespace {
using namespace Diagnostics;

TEST(LRUCacheTest, FullCacheForgetsLeastRecentlyUsedKey) {
    LRUCache<std::string, int> cache(3);
    cache.Set("a", 1);
    cache.Set("b", 2);
    cache.Set("c", 3);
    int value = 0;
    EXPECT_TRUE(cache.TryGet("a", value));  // "a" is now the most recent; "b" the least
    EXPECT_EQ(value, 1);
    cache.Set("d", 4);
    EXPECT_FALSE(cache.TryGet("b", value));
    // A miss also resets the output: it held 1 from the earlier hit.
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(cache.TryGet("a", value));
    EXPECT_TRUE(cache.TryGet("c", value));
    EXPECT_TRUE(cache.TryGet("d", value));
    EXPECT_EQ(cache.Count(), 3);
    cache.Set("c", 30);  // an update refreshes and keeps the size
    // The three hits above came in the order a, c, d, and the update moved "c" to the front, which
    // leaves "a" last.
    cache.Set("e", 5);   // "a" is the least recently used now
    EXPECT_FALSE(cache.TryGet("a", value));
    EXPECT_TRUE(cache.TryGet("c", value));
    EXPECT_EQ(value, 30);
}

TEST(LRUCacheTest, CapacityOfZeroOrLessIsTheDefault) {
    EXPECT_EQ((LRUCache<int, int>(0).Capacity()), 255);
    EXPECT_EQ((LRUCache<int, int>(-4).Capacity()), 255);
    EXPECT_EQ((LRUCache<int, int>(7).Capacity()), 7);
}

TEST(LogErrorCacheTest, SecondPushIsSeenUntilTenOthersEvictedIt) {
    LogErrorCache cache(10);
    EXPECT_FALSE(cache.Push("first"));
    EXPECT_TRUE(cache.Push("first"));
    // The tenth other text is the one that pushes "first" out.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(cache.Push("other" + std::to_string(i)));
    EXPECT_FALSE(cache.Push("first"));
}

}  // namespace

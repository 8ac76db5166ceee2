/*
 * Checks the parts that the polygon operations are built from: the turn of rings and the joining
 * of geometries, a smallest-first queue, a sorted list and an ordered set addressed by handles.
 * The two random tests hold a container against a standard one that gets the same changes, a
 * sorted vector for HeapQueue and a std::set for SweepLine, with fixed seeds so that a failure can
 * be repeated.
 */
#include "graphics/geometry/polygon/geometry.h"
#include "graphics/geometry/polygon/heap_queue.h"
#include "graphics/geometry/polygon/sorted_list.h"
#include "graphics/geometry/polygon/sweep_line.h"

#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace dz::polygon {
namespace {

const Ring SQUARE{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST(PolygonGeometry, SignedAreaIsPositiveForACounterClockwiseTurn) {
    // The three points span a triangle of area 1/2, so the value is twice the triangle's area;
    // three points in line give 0.
    EXPECT_EQ(signedArea({0, 0}, {1, 0}, {0, 1}), 1);
    EXPECT_EQ(signedArea({0, 0}, {0, 1}, {1, 0}), -1);
    EXPECT_EQ(signedArea({0, 0}, {1, 1}, {2, 2}), 0);
}

TEST(PolygonGeometry, OuterRingsTurnClockwiseAndHolesTheOtherWay) {
    Geometry ring{SQUARE};
    // Works in place. SQUARE is open and counterclockwise, so as an outer ring its points are
    // reversed, while as a hole in the list below it stays as it is.
    orientRings(ring);
    EXPECT_EQ(ring.ring(), (Ring{{0, 1}, {1, 1}, {1, 0}, {0, 0}}));

    Geometry polygon{Geometries{SQUARE, SQUARE}};
    orientRings(polygon);
    EXPECT_EQ(polygon.list()[0].ring(), (Ring{{0, 1}, {1, 1}, {1, 0}, {0, 0}}));
    EXPECT_EQ(polygon.list()[1].ring(), SQUARE);

    // Within a multipolygon the rule holds for each polygon.
    Geometry multipolygon{Geometries{Geometries{SQUARE}, Geometries{SQUARE, SQUARE}}};
    orientRings(multipolygon);
    EXPECT_EQ(multipolygon.list()[1].list()[0].ring().front(), (Vec2{0, 1}));
    EXPECT_EQ(multipolygon.list()[1].list()[1].ring(), SQUARE);

    Geometry empty;
    EXPECT_TRUE(orientRings(empty).empty());
}

TEST(PolygonGeometry, ConcatKeepsABareRingWhole) {
    const Ring other{{2, 0}, {3, 0}, {3, 1}};
    EXPECT_EQ(concat(SQUARE, other), Geometry(Geometries{SQUARE, other}));
    EXPECT_EQ(concat(Geometries{SQUARE}, Geometries{other}), Geometry(Geometries{SQUARE, other}));
    EXPECT_TRUE(isEmpty(nullptr));
    const Geometry nothing;
    EXPECT_TRUE(isEmpty(&nothing));
    const Geometry joined = concat(nothing, SQUARE);
    EXPECT_FALSE(isEmpty(&joined));
}

TEST(HeapQueue, PopsInOrderAndThenNothing) {
    HeapQueue<int> queue;
    for (int item : {5, 1, 3}) queue.push(item);
    EXPECT_EQ(*queue.peek(), 1);
    EXPECT_EQ(queue.pop(), 1);
    EXPECT_EQ(queue.pop(), 3);
    EXPECT_EQ(queue.pop(), 5);
    EXPECT_EQ(queue.pop(), std::nullopt);
    EXPECT_EQ(queue.peek(), nullptr);

    HeapQueue<int> built({3, 1, 2});
    EXPECT_EQ(built.pop(), 1);
    EXPECT_EQ(built.pop(), 2);
    EXPECT_EQ(built.pop(), 3);
}

TEST(HeapQueue, SortsWhateverItIsGiven) {
    Random random(7);
    for (int round = 0; round < 50; ++round) {
        std::vector<int> items(random.integer(0, 60));
        for (int& item : items) item = random.integer(-20, 20);
        HeapQueue<int> queue(items);
        // emplace_back returns the new item, so one draw goes into both the queue and the vector,
        // which goes on serving as the model.
        for (int i = 0; i < 10; ++i) queue.push(items.emplace_back(random.integer(-20, 20)));
        std::ranges::sort(items);
        for (int item : items) ASSERT_EQ(queue.pop(), item);
        ASSERT_TRUE(queue.empty());
    }
}

struct ByKey {
    // Compares keys alone, so the letters show in which order equal keys were kept.
    int operator()(std::pair<int, char> a, std::pair<int, char> b) const { return a.first - b.first; }
};

TEST(SortedList, PutsEqualItemsAfterThosePresent) {
    SortedList<std::pair<int, char>, ByKey> list(std::vector<std::pair<int, char>>{{2, 'a'}, {1, 'b'}, {2, 'c'}});
    std::string order;
    for (auto [key, name] : list) order += name;
    EXPECT_EQ(order, "bac");
    EXPECT_EQ(list.find({2, 'x'})->second, 'a');
    EXPECT_EQ(list.find({5, 'x'}), list.end());

    // Taking one out hands back the item before it, the list being a ring.
    EXPECT_EQ(list.remove(list.find({2, 'x'}))->second, 'b');
    // Only b and c are left. Before the first item comes the last, so c is handed back; taking out
    // the final item then gives end().
    EXPECT_EQ(list.remove(list.begin())->second, 'c');
    EXPECT_EQ(list.remove(list.begin()), list.end());
    EXPECT_TRUE(list.empty());

    SortedList<int> placed;
    const auto three = placed.insert(3);
    placed.insertBefore(1, three);
    placed.insertAfter(4, three);
    EXPECT_EQ(std::vector<int>(placed.begin(), placed.end()), (std::vector<int>{1, 3, 4}));
    // The tail is a case of its own: taking out 4 gives the head, 1, and not its neighbour 3.
    EXPECT_EQ(*placed.remove(std::prev(placed.end())), 1);
    EXPECT_EQ(placed.head(), 1);
    EXPECT_EQ(placed.tail(), 3);
}

TEST(SweepLine, KeepsItsOrderThroughInsertsAndErasesByHandle) {
    using Line = SweepLine<int, std::function<int(int, int)>>;
    Random random(3);
    Line line([](int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); });
    std::set<int> expected;
    std::vector<std::pair<int, Line::Handle>> present;
    for (int step = 0; step < 4000; ++step) {
        if (present.empty() || random.chance(0.55)) {
            const int item = random.integer(0, 500);
            const auto handle = line.insert(item);
            // The 501 possible values repeat over 4000 steps. A value already present is refused
            // with NONE, just when std::set refuses it too.
            ASSERT_EQ(handle != Line::NONE, expected.insert(item).second);
            if (handle != Line::NONE) present.emplace_back(item, handle);
        } else {
            const auto at = random.integer(0, int(present.size()) - 1);
            line.erase(present[at].second);
            expected.erase(present[at].first);
            present.erase(present.begin() + at);
        }
        ASSERT_EQ(line.size(), expected.size());
        // A walk both ways visits every item twice, so it is done only on every 97th step.
        if (step % 97 != 0) continue;
        std::vector<int> forward, backward;
        for (auto at = line.min(); at != Line::NONE; at = line.next(at)) forward.push_back(line[at]);
        for (auto at = line.max(); at != Line::NONE; at = line.prev(at)) backward.push_back(line[at]);
        std::ranges::reverse(backward);
        ASSERT_EQ(forward, std::vector<int>(expected.begin(), expected.end()));
        ASSERT_EQ(backward, forward);
    }
    // Handles given out early still lead to their own items after many inserts and erases of
    // others.
    for (const auto& [item, handle] : present) ASSERT_EQ(line[handle], item);
    line.clear();
    EXPECT_EQ(line.min(), Line::NONE);
}

}  // namespace
}  // namespace dz::polygon

/*
 * Checks the list and array helpers: guarded adding and removing, random picks, shuffles,
 * searches, filters, ranges, joining and switching objects on or off. Where both families have the
 * same operation they are usually given the same data and held to the same result, and their
 * differences, such as the warning texts, are pinned on their own. For random helpers the expected
 * result is built from plain engine draws, and the generator is then seeded again so that the
 * helper meets the same sequence. Log captures are scoped tightly, so that each count belongs to
 * the calls just made.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/foundation/ArrayExt.h"
#include "game/foundation/ListExt.h"
#include "game/foundation/ListHelper.h"
#include "support/WorldFixture.h"

namespace {

using namespace TarnwickExtensionMethods;
using Ints = std::vector<int>;

// The tests match these texts exactly. The list and array wordings differ slightly, which lets a
// test tell which of the two helpers warned.
constexpr const char* kListNoMatch =
    "There is no element that matched with the given condition. Returning default value!";
constexpr const char* kArrayNoMatch =
    "There is no element that matched with given condition, returned default value !";
constexpr const char* kListStart =
    "startIndex should be smaller than list count! It has been set to list count to prevent breaking the "
    "game.";
constexpr const char* kArrayStart =
    "startIndex should be smaller than array length! It has been set to array length to prevent break the "
    "game.";

TEST(ListExt, AddAndRemoveOnlyWhenItMakesSense) {
  struct Case {
    Ints list;
    int item;
    bool add;
    Ints expected;
  };
  const Case cases[] = {
      {{1, 2, 3}, 2, true, {1, 2, 3}},  // already present: count unchanged
      {{1, 2, 3}, 4, true, {1, 2, 3, 4}},  {{}, 7, true, {7}},
      {{1, 2, 1, 3}, 1, false, {2, 1, 3}},  // only the first equal element goes
      {{1, 2, 3}, 5, false, {1, 2, 3}},    {{}, 5, false, {}},
  };
  for (const Case& c : cases) {
    // Both helpers edit their argument in place, so each gets its own copy. Note that ListHelper
    // takes the item first and the list second.
    Ints viaExt = c.list, viaHelper = c.list;
    if (c.add) {
      ListExt::AddIfNotExists(viaExt, c.item);
      ListHelper::AddToList(c.item, viaHelper);
    } else {
      ListExt::RemoveIfExists(viaExt, c.item);
      ListHelper::RemoveFromList(c.item, viaHelper);
    }
    EXPECT_EQ(viaExt, c.expected) << "item " << c.item;
    EXPECT_EQ(viaHelper, c.expected) << "item " << c.item;
  }
}

TEST(ListExt, EmptinessAndValidIndices) {
  const Ints three{4, 5, 6};
  EXPECT_TRUE(ListExt::IsEmpty(Ints{}));
  EXPECT_FALSE(ListExt::IsEmpty(three));
  // An index is valid from 0 up to the size minus one, so 3 is already outside a list of three.
  const std::pair<int, bool> indices[] = {{-1, false}, {0, true}, {2, true}, {3, false}};
  for (auto [index, valid] : indices) EXPECT_EQ(ListExt::IsValidIndex(three, index), valid) << index;
  EXPECT_FALSE(ListExt::IsValidIndex(Ints{}, 0));
}

TEST(ListExt, RandomPicksOnEmptyInputAreRefused) {
  Ints empty;
  // A try block is used in place of EXPECT_THROW because the message is compared too; FAIL reports
  // the case where nothing is thrown.
  try {
    ListExt::PickRandom(empty);
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Can not select a random item from an empty list !");
  }
  try {
    ListExt::RemoveRandom(empty);
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Can not remove a random item from an empty list !");
  }
  EXPECT_TRUE(empty.empty());
  EXPECT_THROW(ArrayExt::GetRandomElement(std::array<int, 0>{}), std::out_of_range);
}

TEST(ListExt, RandomPicksDrawTheIndexFromTheEngineGenerator) {
  const Ints list{10, 11, 12, 13, 14, 15, 16};
  engine::Random::Seed(99);
  std::vector<int> expected;
  // The upper bound of Range is exclusive, so 0 and 7 give the indexes 0 to 6. Each pick must use
  // exactly one draw, or all later picks would drift from this list.
  for (int i = 0; i < 20; ++i) expected.push_back(list[engine::Random::Range(0, 7)]);

  engine::Random::Seed(99);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ListExt::PickRandom(list), expected[i]);
  engine::Random::Seed(99);
  const std::array<int, 7> array{10, 11, 12, 13, 14, 15, 16};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ArrayExt::GetRandomElement(array), expected[i]);
}

TEST(ListExt, RemoveRandomTakesOutTheElementItReturns) {
  engine::Random::Seed(5);
  Ints list{1, 2, 3, 4, 5};
  Ints removed;
  while (!list.empty()) {
    int before = static_cast<int>(list.size());
    int picked = ListExt::RemoveRandom(list);
    EXPECT_EQ(static_cast<int>(list.size()), before - 1);
    // The values are distinct, so a count of zero proves that the returned element itself was
    // removed and not a neighbour.
    EXPECT_EQ(std::count(list.begin(), list.end(), picked), 0);
    removed.push_back(picked);
  }
  // The order of removal is random; sorting shows that each value came out exactly once.
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (Ints{1, 2, 3, 4, 5}));
}

TEST(ListExt, ShuffleIsFisherYatesFromTheBack) {
  // Expected order built from the same draws: j in [0, i] for i = 3, 2, 1.
  engine::Random::Seed(1234);
  Ints expected{0, 1, 2, 3};
  // At i = 3 the partner comes from 0 to 3, so an element may be swapped with itself and stay in
  // place. Index 0 needs no draw, which makes three draws for four elements.
  for (int i = 3; i >= 1; --i) std::swap(expected[i], expected[engine::Random::Range(0, i + 1)]);

  engine::Random::Seed(1234);
  Ints list{0, 1, 2, 3};
  ListExt::Shuffle(list);
  EXPECT_EQ(list, expected);

  engine::Random::Seed(1234);
  std::array<int, 4> array{0, 1, 2, 3};
  ArrayExt::Shuffle(array);
  EXPECT_EQ(Ints(array.begin(), array.end()), expected);

  engine::Random::Seed(1234);
  int raw[4] = {0, 1, 2, 3};
  // The span refers to raw, so the shuffle has to show up in the array itself.
  ListExt::Shuffle(std::span<int>(raw));
  EXPECT_EQ(Ints(raw, raw + 4), expected);
}

TEST(ListExt, ShuffleOfTwoGivesEachOrderAboutHalfTheTime) {
  engine::Random::Seed(7);
  int swapped = 0;
  for (int i = 0; i < 4000; ++i) {
    Ints pair{1, 2};
    ListExt::Shuffle(pair);
    swapped += pair[0] == 2 ? 1 : 0;
  }
  // About 2000 swaps are expected. A shuffle that could not leave an element in place would swap
  // every pair and reach 4000.
  EXPECT_GT(swapped, 1800);
  EXPECT_LT(swapped, 2200);
}

TEST(ListExt, ShuffleOfFewerThanTwoChangesNothingAndDrawsNothing) {
  engine::Random::Seed(42);
  // This is the first value after the seed. If one of the three shuffles below used a draw, the
  // read at the end would return a later one.
  const float untouched = engine::Random::value();

  engine::Random::Seed(42);
  Ints empty;
  Ints one{9};
  std::array<int, 1> arrayOne{9};
  ListExt::Shuffle(empty);
  ListExt::Shuffle(one);
  ArrayExt::Shuffle(arrayOne);
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(one, Ints{9});
  EXPECT_EQ(arrayOne[0], 9);
  EXPECT_EQ(engine::Random::value(), untouched);
}

TEST(ListExt, EvenIndexedElements) {
  // Even refers to the position counted from 0 and not to the value, so the first element of a
  // non-empty list is kept.
  const std::pair<Ints, Ints> cases[] = {
      {{}, {}}, {{7}, {7}}, {{0, 1, 2, 3, 4}, {0, 2, 4}}, {{0, 1, 2, 3}, {0, 2}}};
  for (const auto& [in, out] : cases) EXPECT_EQ(ListExt::GetEvenIndexedElements(in), out);
}

TEST(ListExt, IndexOfMaxKeepsTheFirstLargest) {
  // Ties keep the earliest index: in {3, 7, 7, 1} the second 7 is not larger than the first, so
  // the answer is 1.
  const std::pair<Ints, int> cases[] = {{{3, 7, 7, 1}, 1}, {{5}, 0},       {{1, 2, 3}, 2},
                                        {{-1, -5}, 0},     {{2, 2, 2}, 0}, {{0, 9, 1, 9}, 1}};
  for (const auto& [in, expected] : cases) {
    EXPECT_EQ(ListExt::IndexOfMax(in), expected);
    EXPECT_EQ(ArrayExt::IndexOfMax(std::span<const int>(in)), expected);
  }
  // Nothing here depends on numbers; strings are ranked by their own ordering, and "c" is the
  // largest.
  EXPECT_EQ(ListExt::IndexOfMax(std::vector<std::string>{"b", "c", "a"}), 1);
}

TEST(ListExt, IndexOfMaxOnEmptyInput) {
  // The two families differ on empty input: the list version throws, while the array version
  // answers 0, which is not a usable index there.
  EXPECT_THROW(ListExt::IndexOfMax(Ints{}), std::out_of_range);
  EXPECT_EQ(ArrayExt::IndexOfMax(std::array<int, 0>{}), 0);
}

TEST(ListExt, SearchesStopAtTheFirstHit) {
  const Ints list{1, 4, 6, 8, 3};
  int calls = 0;
  // Counting through a reference keeps the total right even if a helper copies the predicate.
  auto even = [&calls](int v) {
    ++calls;
    return v % 2 == 0;
  };
  EXPECT_EQ(ListExt::IndexOfMatchingCondition(list, even), 1);
  // 1 is odd and 4 is even, so a search that stops at the first hit asks exactly twice.
  EXPECT_EQ(calls, 2);
  calls = 0;
  EXPECT_EQ(ArrayExt::IndexOfMatchCondition(list, even), 1);
  EXPECT_EQ(calls, 2);
  calls = 0;
  EXPECT_EQ(ListExt::FindFirstMatchedCondition(list, even), 4);
  EXPECT_EQ(calls, 2);
  calls = 0;
  EXPECT_FALSE(ListExt::IsAllMatchWithCondition(list, even));  // 1 fails at once
  EXPECT_EQ(calls, 1);

  auto never = [](int) { return false; };
  EXPECT_EQ(ListExt::IndexOfMatchingCondition(list, never), -1);
  EXPECT_EQ(ArrayExt::IndexOfMatchCondition(list, never), -1);
}

TEST(ListExt, AllMatchAndFilter) {
  auto positive = [](int v) { return v > 0; };
  // No element can fail the condition in an empty input, so the answer is true.
  EXPECT_TRUE(ListExt::IsAllMatchWithCondition(Ints{}, positive));
  EXPECT_TRUE(ArrayExt::IsAllMatchWithCondition(std::array<int, 0>{}, positive));
  EXPECT_TRUE(ListExt::IsAllMatchWithCondition(Ints{1, 2}, positive));
  EXPECT_EQ(ListExt::FilterWithCondition(Ints{3, -1, 2, 0, 5}, positive), (Ints{3, 2, 5}));
  EXPECT_EQ(ArrayExt::FilterWithCondition(std::array<int, 3>{-1, -2, -3}, positive), Ints{});
}

TEST(ListExt, FindFirstWithoutMatchWarnsOnceAndAnswersTheDefault) {
  // The parameter is generic because the same predicate is used on integers and on pointers.
  auto never = [](const auto&) { return false; };
  {
    // A new capture in each block starts from an empty log, so the counts do not mix.
    engine::LogCapture log;
    EXPECT_EQ(ListExt::FindFirstMatchedCondition(Ints{1, 2}, never), 0);
    EXPECT_EQ(log.Count(kListNoMatch), 1);
    EXPECT_EQ(log.Count(kArrayNoMatch), 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text, kListNoMatch);
  }
  {
    engine::LogCapture log;
    int a = 1;
    const std::array<int*, 1> pointers{&a};
    // The default answer follows the element type: a null pointer here, 0 for the integers above.
    EXPECT_EQ(ArrayExt::FindFirstMatchedCondition(pointers, never), nullptr);
    EXPECT_EQ(log.Count(kArrayNoMatch), 1);
    EXPECT_EQ(log.Count(kListNoMatch), 0);
  }
  {
    engine::LogCapture log;
    // The hit is the last element, and a successful search must not log anything.
    EXPECT_EQ(ListExt::FindFirstMatchedCondition(Ints{1, 2}, [](int v) { return v == 2; }), 2);
    EXPECT_TRUE(log.lines().empty());
  }
}

// warns tells whether the start index lies at or beyond the end, which is the one adjustment that
// gets logged; a length that is cut short stays silent.
struct SubsetCase {
  int start, length;
  Ints expected;
  bool warns;
};

TEST(ListExt, SubsetClampsTheRange) {
  const Ints five{0, 1, 2, 3, 4};
  // In {3, 4} only two elements remain after the start, so four becomes two. {5, 0} warns although
  // nothing was asked for, because 5 is not smaller than the size, while {4, 0} is a valid empty
  // range.
  const SubsetCase cases[] = {
      {7, 9, {}, true},                                 // start moved to the end, nothing left
      {1, 3, {1, 2, 3}, false}, {3, 4, {3, 4}, false},  // runs past the end: shortened
      {2, 9, {2, 3, 4}, false}, {0, 5, {0, 1, 2, 3, 4}, false}, {5, 0, {}, true}, {5, 2, {}, true},
      {4, 0, {}, false},
  };
  for (const SubsetCase& c : cases) {
    engine::LogCapture log;
    EXPECT_EQ(ListExt::Subset(five, c.start, c.length), c.expected) << c.start << "," << c.length;
    EXPECT_EQ(log.Count(kListStart), c.warns ? 1 : 0) << c.start << "," << c.length;
    EXPECT_EQ(ArrayExt::Subset(std::span<const int>(five), c.start, c.length), c.expected);
    // Both helpers write to the same log, and their different texts keep the counts apart.
    EXPECT_EQ(log.Count(kArrayStart), c.warns ? 1 : 0) << c.start << "," << c.length;
  }
}

TEST(ListExt, SubsetRefusesNegativeArguments) {
  const Ints five{0, 1, 2, 3, 4};
  // Unlike a range that is too large, a negative start or length is not clamped but thrown back to
  // the caller.
  EXPECT_THROW(ListExt::Subset(five, -1, 2), std::invalid_argument);
  EXPECT_THROW(ListExt::Subset(five, 1, -1), std::invalid_argument);
  EXPECT_THROW(ArrayExt::Subset(five, -1, 2), std::invalid_argument);
}

TEST(ListExt, ConcatenateKeepsArgumentOrderAndLeavesInputsAlone) {
  const std::vector<std::string> a{"a"}, bc{"b", "c"}, none;
  auto joined = ListExt::Concatenate(a, bc, none);
  EXPECT_EQ(joined, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(bc.size(), 2u);
  EXPECT_EQ(ListExt::Concatenate(a), a);
  const std::array<int, 2> first{1, 2};
  const std::array<int, 1> second{3};
  // The inputs are arrays of different sizes, one of them empty, and the joined result is a
  // vector.
  EXPECT_EQ(ArrayExt::Concatenate(first, second, std::array<int, 0>{}), (Ints{1, 2, 3}));
}

TEST(ArrayExt, ForEachComponentVisitsInIndexOrder) {
  std::array<int, 3> array{5, 6, 7};
  Ints seen;
  ArrayExt::ForEachComponent(array, [&seen](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (Ints{5, 6, 7}));
}

class ListExtWorld : public testing_support::WorldTest {};

TEST_F(ListExtWorld, SetActiveAllSkipsMissingObjects) {
  engine::SceneObject* a = world.CreateObject("A");
  engine::SceneObject* b = world.CreateObject("B");
  engine::SceneObject* gone = world.CreateObject("Gone");
  // The handle is taken while the object still lives; after the destruction and one step it tests
  // false, which gives the dead entry used below.
  engine::Handle<engine::SceneObject> goneHandle = gone;
  world.Destroy(gone);
  Step();
  ASSERT_FALSE(goneHandle);

  // The null entry sits in the middle, so b changes only if the loop carries on past it.
  ListExt::SetActiveAll(std::vector<engine::SceneObject*>{a, nullptr, b}, false);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  // Switching back on after the first call makes the effect of the handle version visible too.
  ListExt::SetActiveAll(std::vector<engine::Handle<engine::SceneObject>>{a, goneHandle, b}, true);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
}

}  // namespace

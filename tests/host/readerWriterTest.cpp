/*
 * Runs a registry through 20,000 random changes beside a plain vector of pointers that serves as
 * the model. Each round adds or removes a child, at times renames or truncates as well, and then
 * compares a lookup by name and the size. The generator has its default seed, so a failing round
 * comes up again in the next run.
 */
#include "host/model/readerWriter.h"

#include <gmock/gmock.h>

#include <random>

TEST(Registry, KeepsOrderAndFindsTheFirstOfANameThroughAnyChanges)
{
    std::mt19937 random;
    // With only 150 names, duplicates are common, and find has to return the earliest of them.
    auto const anyName = [&] { return DtString(static_cast<int>(random() % 150)); };
    DtReaderWriterRegistry registry, other;
    std::vector<DtReaderWriter*> expected;

    for (int round = 0; round < 20'000; ++round) {
        // Grows well beyond the size at which it keeps an index, and shrinks to nothing, in turn.
        if (expected.empty() || random() % 10 < (round / 300 % 2 ? 2u : 7u)) {
            expected.push_back(&registry.emplace<DtReaderWriter>(anyName()));
        } else {
            // The front and the back are offered beside a random position, so that removals at
            // both ends are frequent.
            auto const leaving = std::array{expected.front(), expected.back(), expected[random() % expected.size()]};
            DtReaderWriter* const child = leaving[random() % leaving.size()];
            ASSERT_EQ(other.remove(*child), nullptr);
            std::erase(expected, child);
            // The returned owner is a temporary, so child must not be dereferenced after this
            // statement.
            ASSERT_EQ(registry.remove(*child).get(), child);
        }
        if (round % 101 == 0 && !expected.empty()) {
            expected.front()->setName(anyName());
        } else if (round % 103 == 0) {
            expected.resize(expected.size() * 9 / 10);
            registry.truncate(expected.size());
        }

        DtString const name = anyName();
        auto const first = std::ranges::find(expected, name, &DtReaderWriter::name);
        ASSERT_EQ(registry.find(name), first == expected.end() ? nullptr : *first) << round;
        ASSERT_EQ(registry.size(), expected.size());
        // Seldom, since looking by position closes the gaps.
        if (round % 23 == 0) {
            ASSERT_TRUE(std::ranges::equal(registry, expected, {}, [](auto const& child) { return child.get(); }));
            ASSERT_TRUE(expected.empty() || &registry[expected.size() / 2] == expected[expected.size() / 2]);
        }
    }
}

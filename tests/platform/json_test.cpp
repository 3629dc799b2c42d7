/*
 * Checks that JSON reads leniently, writes exactly and keeps its members in order however they are
 * changed. Most lookups go through the same few calls, so the tests vary the object's size to
 * reach both the plain search and the index behind them. The longest test applies random changes
 * to a Json object and to a simple list of pairs side by side, and compares the two after each
 * step.
 */
#include "platform/core/json.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/random.h"

namespace platform {
namespace {

TEST(Json, ReadsAnythingAsSomething) {
    const Json answer = Json::parse(R"({"n": "12", "f": 2.9, "big": 1e300, "list": [true], "word": "egg"})");
    EXPECT_EQ(answer["n"].asInt(), 12);
    EXPECT_EQ(answer["f"].asInt(), 2);
    EXPECT_EQ(answer["f"].asString(), "2.9");
    // A number too large for the result is held at 100,000,000, not wrapped.
    EXPECT_EQ(answer["big"].asInt(), 100'000'000);
    EXPECT_EQ(answer["word"].asInt(7), 7);
    EXPECT_TRUE(answer["list"][0].asBool());
    EXPECT_FALSE(answer["list"][1].asBool() || answer["list"][-1].asBool());
    // A missing member reads as null, and null can be indexed again by place or by key, so a chain
    // of lookups needs no checks between.
    EXPECT_EQ(answer["absent"][3]["deeper"].asString(), "");
}

TEST(Json, TextThatIsNotJsonIsNull) {
    std::string deepObject;
    for (int i = 0; i < 100000; ++i) deepObject += R"({"a":)";
    // The 100,000 nested arrays are all closed, so their depth alone makes them null; a parser
    // that recursed without a limit could run out of stack here.
    for (const std::string& text : {std::string(), std::string("<html>"), std::string(R"({"a": 1)"),
                                    std::string(100000, '[') + std::string(100000, ']'), deepObject + "1"}) {
        EXPECT_TRUE(Json::parse(text).isNull());
    }
}

TEST(Json, WritesMembersInOrderAndEscapesOnlyWhatItMust) {
    const Json value = Json::object({{"z", "Việt \"\\\n\x01"}, {"a", Json::array({1, 0.1f, false, Json()})}});
    // 0.1f must be written in its short form, not as the longer decimal it widens to in a double.
    EXPECT_EQ(value.dump(), R"({"z":"Việt \"\\\n\u0001","a":[1,0.1,false,null]})");
    EXPECT_EQ(Json::parse(value.dump()), value);
}

// Small objects are searched from the front and large ones through their index: both must read alike.
TEST(Json, AKeyThatStandsTwiceKeepsItsFirstPlaceAndTheLastValue) {
    for (const int keys : {3, 40, 3000}) {
        SCOPED_TRACE(keys);
        std::string text;
        std::string expected;
        for (int i = 0; i < keys; ++i) {
            text += fmt::format(R"("k{}":{},)", i, i);
            expected += fmt::format(R"("k{}":{},)", i, i % 3 == 0 ? -i : i);
        }
        // Repeats every third key at the end with its sign turned. With 40 keys, k3 is written as
        // 3 and later as -3, and must read as -3 in its old fourth place.
        for (int i = 0; i < keys; i += 3) text += fmt::format(R"("k{}":{},)", i, -i);
        text.pop_back();
        expected.pop_back();

        const Json value = Json::parse('{' + text + '}');
        EXPECT_EQ(value.size(), keys);
        EXPECT_EQ(value.dump(), '{' + expected + '}');
        EXPECT_EQ(value["k0"], 0);
        EXPECT_EQ(value[fmt::format("k{}", keys - 1)].asInt(), (keys - 1) % 3 == 0 ? 1 - keys : keys - 1);
        // k begins every key but is none itself, and the other key is one past the last.
        EXPECT_TRUE(value["k"].isNull() && value[fmt::format("k{}", keys)].isNull());
        // The same text that parse accepts is refused as a document, because of its repeated keys.
        EXPECT_THROW(Json::parseDocument('{' + text + '}', "cards.json"), Error);
    }
}

/// What a member lookup and the members' order must give: the first member with that key, as a plain search finds.
class PlainObject {
public:
    std::vector<std::pair<std::string, int>> members;

    // The pointer leads into the vector, so it holds only until members are added, removed or
    // moved.
    std::pair<std::string, int>* find(const std::string& key) {
        const auto found = std::ranges::find(members, key, &std::pair<std::string, int>::first);
        return found == members.end() ? nullptr : &*found;
    }
};

// The sizes are compared first, as the loop indexes both lists by the same place. A failed ASSERT
// leaves this helper alone, and the caller goes on to its next step.
void expectSame(const Json& value, PlainObject& plain, const std::vector<std::string>& keys) {
    ASSERT_EQ(value.size(), std::ssize(plain.members));
    for (std::size_t i = 0; i < plain.members.size(); ++i) {
        ASSERT_EQ(value.members()[i].first, plain.members[i].first);
        ASSERT_EQ(value.members()[i].second, plain.members[i].second);
    }
    for (const std::string& key : keys) {
        const auto* member = plain.find(key);
        ASSERT_EQ(value[key], member ? Json(member->second) : Json()) << key;
    }
}

TEST(Json, FindsWhatAPlainSearchFindsThroughAnyChange) {
    std::vector<std::string> keys;
    for (int i = 0; i < 60; ++i) keys.push_back(fmt::format("egg{}", i));
    // A fixed seed repeats the same changes in each run, so a failing step can be reached again.
    Random dice(7);
    Json value = Json::object();
    PlainObject plain;
    for (int step = 0; step < 4000; ++step) {
        SCOPED_TRACE(step);
        const std::string& key = keys[dice.range(0, std::ssize(keys))];
        // Growing and shrinking in turn, so that the object often passes the size from which it is indexed.
        const bool isGrowing = step / 500 % 2 == 0;
        // Of the 20 outcomes, 12 set and 4 erase while growing; while shrinking it is 4 and 12.
        // The last four rename, copy or parse again in both phases.
        const int choice = dice.range(0, 20);
        if (choice < (isGrowing ? 12 : 4)) {
            value.set(key, step);
            if (auto* member = plain.find(key)) {
                member->second = step;
            } else {
                plain.members.emplace_back(key, step);
            }
        } else if (choice < 16) {
            // Erasing takes out every member with the key, since renaming may have left two.
            value.erase(key);
            std::erase_if(plain.members, [&](const auto& member) { return member.first == key; });
        } else if (choice < 18 && !plain.members.empty()) {
            // Renaming may leave two members with one key, as a template's numbering can.
            const int at = dice.range(0, std::ssize(plain.members));
            // Changes a key through the member list, not through set, so later lookups must not
            // rely on an index built before.
            value.editMembers()[at].first = plain.members[at].first = key;
            const int to = dice.range(0, std::ssize(plain.members));
            std::rotate(value.editMembers().begin(), value.editMembers().begin() + to, value.editMembers().end());
            std::ranges::rotate(plain.members, plain.members.begin() + to);
        } else if (choice < 19) {
            // A copy is changed apart from what it was copied from.
            Json copy = value;
            copy.set("only in the copy", 1);
            ASSERT_TRUE(value["only in the copy"].isNull());
            value = copy;
            value.erase("only in the copy");
        } else {
            // A key that renaming made stand twice is written twice, and read as one member.
            value = Json::parse(value.dump());
            // Folds repeated keys as the parser does: egg1 5, egg2 6, egg1 7 becomes egg1 7, egg2
            // 6.
            PlainObject read;
            for (const auto& [name, number] : plain.members) {
                if (auto* member = read.find(name)) {
                    member->second = number;
                } else {
                    read.members.emplace_back(name, number);
                }
            }
            plain = read;
        }
        expectSame(value, plain, keys);
    }
}

}  // namespace
}  // namespace platform

#include "platform/core/json.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Json, ReadsAnythingAsSomething) {
    const Json answer = Json::parse(R"({"n": "12", "f": 2.9, "big": 1e300, "list": [true], "word": "egg"})");
    EXPECT_EQ(answer["n"].asInt(), 12);
    EXPECT_EQ(answer["f"].asInt(), 2);
    EXPECT_EQ(answer["f"].asString(), "2.9");
    EXPECT_EQ(answer["big"].asInt(), 100'000'000);
    EXPECT_EQ(answer["word"].asInt(7), 7);
    EXPECT_TRUE(answer["list"][0].asBool());
    EXPECT_FALSE(answer["list"][1].asBool() || answer["list"][-1].asBool());
    EXPECT_EQ(answer["absent"][3]["deeper"].asString(), "");
}

TEST(Json, TextThatIsNotJsonIsNull) {
    for (const std::string& text : {std::string(), std::string("<html>"), std::string(R"({"a": 1)"),
                                    std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_TRUE(Json::parse(text).isNull());
    }
}

TEST(Json, WritesMembersInOrderAndEscapesOnlyWhatItMust) {
    const Json value = Json::object({{"z", "Việt \"\\\n\x01"}, {"a", Json::array({1, 0.1f, false, Json()})}});
    EXPECT_EQ(value.dump(), R"({"z":"Việt \"\\\n\u0001","a":[1,0.1,false,null]})");
    EXPECT_EQ(Json::parse(value.dump()), value);
}

}  // namespace
}  // namespace platform

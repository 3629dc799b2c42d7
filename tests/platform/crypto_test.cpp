/*
 * Holds the encoding, digest, sealing, random text, pattern and date helpers to known answers,
 * with no state shared between the tests. Readers are tried both ways: good text must come back as
 * it was written, and near misses must give an empty result, not a best guess. The sealed text is
 * rebuilt here from the base64 and HMAC helpers, so a fault in either of those fails its test as
 * well.
 */
#include <gmock/gmock.h>

#include "platform/core/date_time.h"
#include "platform/core/pattern.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/sealed_text.h"
#include "platform/crypto/secrets.h"

namespace platform {
namespace {

TEST(Base64, MatchesTheStandardVectors) {
    // The last key is built from characters, not from a literal, so that its zero byte does not
    // end the string. Bytes 00 ff split into the six-bit values 0, 15 and 60, which are A, P and
    // 8.
    for (const auto& [plain, encoded] : std::map<std::string, std::string>{{"", ""},
                                                                           {"f", "Zg=="},
                                                                           {"fo", "Zm8="},
                                                                           {"foo", "Zm9v"},
                                                                           {"foob", "Zm9vYg=="},
                                                                           {{'\0', '\xff'}, "AP8="}}) {
        EXPECT_EQ(base64Encode(plain), encoded);
        EXPECT_EQ(textOf(base64Decode(encoded).value()), plain);
    }
}

TEST(Base64, RefusesWhatItWouldNotHaveWritten) {
    // Zh== differs from Zg== just in bits that the padding discards (h is 33, g is 32), so taking
    // it would give one value two spellings.
    for (const char* text :
         {"Zg", "Zg=", "Z===", "====", "Zh==", "Zg==Zm9v", "Zm9\n", "    Zm9v", "Zm9v    ", "Zm-_"}) {
        EXPECT_FALSE(base64Decode(text)) << text;
    }
}

TEST(Digest, MatchesTheStandardVectors) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(hmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(SealedText, OpensOnlyUnderItsOwnKeyAndPurposeAndUnaltered) {
    const std::string sealed = sealText("key", "seat", R"({"a": 1})");
    // The MAC covers the purpose and a newline before the encoded payload, which ties the text to
    // its purpose.
    EXPECT_EQ(sealed, base64Encode(R"({"a": 1})") + '.' + hmacSha256Hex("key", "seat\n" + base64Encode(R"({"a": 1})")));
    EXPECT_EQ(openSealedText("key", "seat", sealed), R"({"a": 1})");

    const std::size_t dot = sealed.find('.');
    std::string otherPayload = sealed, upperMac = sealed;
    // Turns the second character from y to x, still base64, so the payload decodes and the MAC has
    // to give the change away.
    otherPayload[1] ^= 1;
    // Upper-case hex spells the same number, yet the MAC must match as text.
    for (std::size_t i = dot + 1; i < upperMac.size(); ++i) upperMac[i] = static_cast<char>(std::toupper(upperMac[i]));
    for (const auto& [key, purpose, text] :
         std::vector<std::tuple<std::string, std::string, std::string>>{{"kex", "seat", sealed},
                                                                        {"key", "egg", sealed},
                                                                        {"key", "seat", otherPayload},
                                                                        {"key", "seat", upperMac},
                                                                        {"key", "seat", sealed.substr(0, dot)},
                                                                        {"key", "seat", sealed + "."},
                                                                        {"key", "seat", ""}}) {
        EXPECT_EQ(openSealedText(key, purpose, text), std::nullopt) << key << " " << purpose << " " << text;
    }
}

TEST(Secrets, AreDrawnFromTheAlphabetAndComparedWhole) {
    const std::string code = secureRandomText(200, "XYZ");
    EXPECT_THAT(code, testing::MatchesRegex("[XYZ]{200}"));
    // Two draws would agree by chance once in 3^200 runs.
    EXPECT_NE(code, secureRandomText(200, "XYZ"));
    EXPECT_TRUE(constantTimeEquals(code, code));
    EXPECT_FALSE(constantTimeEquals("secret", "secreT"));
    // One text is a prefix of the other here, so the length has to count.
    EXPECT_FALSE(constantTimeEquals("secret", "secret+"));
}

TEST(Pattern, ReplacesEveryMatchInAnyCaseAndAlphabet) {
    const Pattern pattern = Pattern::compile("đá").value();
    EXPECT_EQ(pattern.replaceAll("Mưa ĐÁ, mưa đá", ""), "Mưa , mưa ");
    // The replacement is literal: $0 does not stand for the match.
    EXPECT_EQ(pattern.replaceAll("đá", "$0 is a long stone"), "$0 is a long stone");
    EXPECT_EQ(pattern.replaceAll("", "x"), "");
    // A byte that is not UTF-8 must not hide the match after it.
    EXPECT_TRUE(pattern.foundIn("\xff Đá"));
    EXPECT_FALSE(pattern.foundIn("da"));
    EXPECT_FALSE(Pattern::compile("(unclosed"));
}

TEST(DateTime, ReadsWhatItWritesAndNothingElse) {
    // The fraction is cut, not rounded: 07.900 stays 07.
    for (const char* text : {"2028-02-29 09:05:07", "2028-02-29T09:05:07.900Z"}) {
        EXPECT_EQ(formatDateTime(parseDateTime(text).value()), "2028-02-29 09:05:07");
    }
    for (const char* text : {"", "none", "2027-02-29 09:05:07", "2028-02-29", "2028-02-29 25:00:00",
                             "02/29/2028 09:05:07", "2028-02-29 09:05:07 PM"}) {
        EXPECT_FALSE(parseDateTime(text)) << text;
    }
}

}  // namespace
}  // namespace platform

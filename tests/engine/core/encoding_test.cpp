/*
 * Checks Base64, gzip, hashes, AES and CSV reading against known results. The decoders report
 * malformed input as nullopt, so a caller never receives a partial result in these cases.
 */
#include "engine/core/encoding.h"

#include <gmock/gmock.h>

#include "engine/core/crypto.h"
#include "engine/core/csv.h"

namespace {

using testing::ElementsAre;

TEST(Encoding, Base64IsStrict) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xfe", "+//+"}}) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    // In turn: padding missing, too much padding, data after the padding, and a space inside.
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Z g="}) EXPECT_EQ(DecodeBase64(bad), std::nullopt) << bad;
}

TEST(Encoding, GunzipRefusesCutAndOversizedStreams) {
    const std::string plain(100000, 'a');
    const std::string packed = Gzip(plain);
    EXPECT_EQ(Gunzip(packed), plain);
    // The limit is one byte below the unpacked size; the next check cuts the last byte of the gzip
    // trailer, after all the packed data.
    EXPECT_EQ(Gunzip(packed, plain.size() - 1), std::nullopt);
    EXPECT_EQ(Gunzip(packed.substr(0, packed.size() - 1)), std::nullopt);
}

TEST(Crypto, MatchesPublishedVectors) {
    EXPECT_EQ(EncodeHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THAT(EncodeHex(Sha256("abc")), testing::StartsWith("ba7816bf8f01cfea"));
    EXPECT_EQ(EncodeHex(Pbkdf2(Digest::Sha1, "password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");

    const std::string zeros(aesBlockSize, '\0');
    const std::string cipher = EncryptAes(zeros, zeros, zeros);
    EXPECT_THAT(EncodeHex(cipher), testing::StartsWith("66e94bd4ef8a2c3b884cfa59ca342b2e"));
    EXPECT_EQ(DecryptAes(cipher, zeros, zeros), zeros);
    // One byte less leaves an incomplete block.
    EXPECT_EQ(DecryptAes(cipher.substr(1), zeros, zeros), std::nullopt);
}

TEST(Csv, QuotedCellsHoldCommasQuotesAndLineBreaks) {
    // The line break inside quotes belongs to its cell and becomes a plain newline, the comma
    // before a line end opens an empty last cell, and a blank line counts as one empty cell.
    const std::vector<CsvLine> lines = ParseCsv("a,\"b,\"\"c\"\"\r\nd\",\r\n\n\"\",e");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0].cells, ElementsAre("a", "b,\"c\"\nd", ""));
    EXPECT_THAT(lines[1].cells, ElementsAre(""));
    EXPECT_THAT(lines[2].cells, ElementsAre("", "e"));
    // The number counts lines of text: the first record takes up two and the blank one is the
    // third.
    EXPECT_EQ(lines[2].number, 4);
}

} // namespace

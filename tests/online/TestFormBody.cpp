// The request bodies: every value percent-encoded in cp1251, so no value can add a field.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "UCp1251.h"
#include "UFormBody.h"

namespace dorvessa {
namespace {

// What a form parser makes of a body: name -> value, percent-decoded.
std::map<std::string, std::string> ParseForm(const std::string& body) {
  // Decodes like a form parser: "%XY" becomes the byte with hex value XY and "+" becomes a blank,
  // so "50%25%2B1" decodes to "50%+1". A '%' with fewer than two characters after it is kept as it
  // is.
  auto decode = [](const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '%' && i + 2 < s.size()) {
        out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        out += s[i] == '+' ? ' ' : s[i];
      }
    }
    return out;
  };
  std::map<std::string, std::string> fields;
  std::size_t start = 0;
  while (start <= body.size()) {
    // When no '&' is left, find gives npos and the min clamps it to the body's size. The last
    // piece is then taken, and start becomes size + 1, which ends the loop.
    const auto end = std::min(body.find('&', start), body.size());
    const std::string piece = body.substr(start, end - start);
    if (!piece.empty()) {
      const auto eq = piece.find('=');
      // A piece without '=' becomes a name with an empty value, since substr(0, npos) takes the
      // whole piece.
      fields[decode(piece.substr(0, eq))] =
          eq == std::string::npos ? "" : decode(piece.substr(eq + 1));
    }
    start = end + 1;
  }
  return fields;
}

// Letters, digits and "_.-~" pass unchanged. Every other byte becomes an uppercase %XX, and a
// blank becomes %20 rather than '+'.
TEST(FormBodyTest, ANameWithAmpersandOrEqualsCannotAddFields) {
  struct Case {
    std::string nick;
    std::string encoded;
  };
  const Case cases[] = {
      {"Ann&pw=x", "Ann%26pw%3Dx"},
      {"a=b", "a%3Db"},
      {"50%+1", "50%25%2B1"},
      {"two words", "two%20words"},
      {"line\r\nbreak", "line%0D%0Abreak"},
      {"$*~#", "%24%2A~%23"},
      {"Ann_(1).-~", "Ann_%281%29.-~"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nick);
    TFormBody body;
    body.Add("nick", c.nick).Add("label0", "0");
    EXPECT_EQ(body.Text(), "nick=" + c.encoded + "&label0=0");
    const auto fields = ParseForm(body.Text());
    // Exactly two fields show that an '&' or '=' inside the nick added no field of its own.
    EXPECT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields.at("nick"), c.nick);
  }
}

TEST(FormBodyTest, ValuesAreSentAsCp1251Bytes) {
  TFormBody body;
  // Each cp1251 byte is percent-encoded as it stands and is not turned back into UTF-8.
  body.Add("city", Cp1251FromUtf8("Москва"));
  EXPECT_EQ(body.Text(), "city=%CC%EE%F1%EA%E2%E0");
}

// Blank adds an empty piece, which doubles the separator. Verbatim appends its text with no '&'
// and no encoding.
TEST(FormBodyTest, BlankLinesAndTheVerbatimTail) {
  TFormBody list;
  list.Add("nick", "Ann").Blank().Add("pw", "x").Blank().Add("label0", "0");
  EXPECT_EQ(list.Text(), "nick=Ann&&pw=x&&label0=0");
  TFormBody post;
  post.Add("R10", "hi there").Verbatim("*");
  EXPECT_EQ(post.Text(), "R10=hi%20there*");
}

// Magnitudes below 0.00001 and infinity come out as "0". Other values use the shortest form that
// reads back the same, so 0.1 + 0.2 gives "0.3" and 12 gives "12".
TEST(FormBodyTest, RatingsAreSentInTheShortestFormWithAPoint) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : std::initializer_list<Case>{{0.000001, "0"},
                                                  {-0.000009, "0"},
                                                  {0.00001, "0.00001"},
                                                  {-0.000012345, "-0.000012345"},
                                                  {1.7, "1.7"},
                                                  {-4.8, "-4.8"},
                                                  {0.1 + 0.2, "0.3"},
                                                  {12, "12"},
                                                  {std::numeric_limits<double>::infinity(), "0"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatServiceReal(c.value), c.text);
  }
}

}  // namespace
}  // namespace dorvessa

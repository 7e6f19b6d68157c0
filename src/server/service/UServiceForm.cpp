/*
 * Parses a URL-encoded request body into named values and checks single values against the formats
 * the handlers accept. Parse splits the body into pairs, checks each name, percent-decodes each
 * value, and rejects the whole form on any bad or repeated name. HasExactly then lets a handler
 * recognise a request by its exact set of field names. The Is* checks and ParseInt/ParseReal
 * validate the individual values.
 */
#include "UServiceForm.h"

#include <cmath>

namespace dorvessa::service {

namespace {

// Returns -1 for any non-hex character, which the decoder treats as malformed.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A name must be 1 to 32 ASCII letters or digits.
bool IsFieldName(const QByteArray& name) {
  if (name.isEmpty() || name.size() > 32) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!ok) return false;
  }
  return true;
}

}  // namespace

// '+' becomes a blank and %XY becomes one byte, so "a%2Bb+c" decodes to "a+b c". Any other
// character is kept as is.
std::optional<QByteArray> PercentDecode(const QByteArray& text) {
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // Two characters must follow '%': a trailing "%4" or "%" makes the whole value malformed.
      if (i + 2 >= text.size()) return std::nullopt;
      const int hi = HexValue(text[i + 1]);
      const int lo = HexValue(text[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<TForm> TForm::Parse(const QByteArray& body) {
  TForm form;
  QByteArray text = body;
  // A field list may arrive with line ends after its fields.
  text.replace("\r\n", "&");
  text.replace('\n', '&');
  for (const QByteArray& pair : text.split('&')) {
    // Empty pieces are skipped, so "a=1&&b=2" and trailing line ends are accepted.
    if (pair.isEmpty()) continue;
    const qsizetype eq = pair.indexOf('=');
    // A pair needs a non-empty name before '='. Both "=x" and "x" reject the form. A value may be
    // empty, as in "a=".
    if (eq <= 0) return std::nullopt;
    const QByteArray name = pair.left(eq);
    if (!IsFieldName(name) || form.FValues.contains(name)) return std::nullopt;
    const auto value = PercentDecode(pair.mid(eq + 1));
    if (!value) return std::nullopt;
    form.FValues.insert(name, *value);
  }
  return form;
}

// True only when every required name is present and every present name is listed as either
// required or optional.
bool TForm::HasExactly(const QList<QByteArray>& required, const QList<QByteArray>& optional) const {
  for (const QByteArray& name : required)
    if (!FValues.contains(name)) return false;
  for (auto it = FValues.cbegin(); it != FValues.cend(); ++it)
    if (!required.contains(it.key()) && !optional.contains(it.key())) return false;
  return true;
}

bool IsNameChar(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
    case '!': case '(': case ')': case ',': case '-': case '.': case '@': case '_': return true;
    default: return false;
  }
}

// In windows-1251, the encoding the replies declare, 0xC0–0xFF are the Cyrillic letters and
// 0xA8/0xB8 are the two forms of Yo.
bool IsCyrillic(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0xC0 || u == 0xA8 || u == 0xB8;
}

namespace {
bool AllOf(const QByteArray& v, int minLength, int maxLength, bool cyrillic) {
  if (v.size() < minLength || v.size() > maxLength) return false;
  for (char c : v)
    if (!IsNameChar(c) && !(cyrillic && IsCyrillic(c))) return false;
  return true;
}
}  // namespace

bool IsNick(const QByteArray& v) { return AllOf(v, 2, 12, false); }
bool IsPassword(const QByteArray& v) { return AllOf(v, 4, 12, false); }
bool IsCity(const QByteArray& v) { return AllOf(v, 2, 15, true); }

// The '@' is searched from index 1 and must not be last, so "a@" and "@" fail.
bool IsEmail(const QByteArray& v) {
  if (!AllOf(v, 2, 30, false)) return false;
  const qsizetype at = v.indexOf('@', 1);
  return at > 0 && at < v.size() - 1;
}

// One digit from 1 to 6, a '-', then three digits, as in "3-045".
bool IsCountryCode(const QByteArray& v) {
  if (v.size() != 5 || v[0] < '1' || v[0] > '6' || v[1] != '-') return false;
  for (int i = 2; i < 5; ++i)
    if (v[i] < '0' || v[i] > '9') return false;
  return true;
}

// Rejects blanks and the signs that separate records or form fields, so a token can sit as one
// blank-separated word.
bool IsToken(const QByteArray& v, int maxLength) {
  if (v.isEmpty() || v.size() > maxLength) return false;
  for (char c : v) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return false;
    if (c == '$' || c == '*' || c == '~' || c == '&' || c == '=') return false;
  }
  return true;
}

// Unlike IsToken, an empty value and blanks are allowed.
bool IsText(const QByteArray& v, int maxLength) {
  if (v.size() > maxLength) return false;
  for (char c : v) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
    if (c == '$' || c == '*' || c == '~') return false;
  }
  return true;
}

// At most 9 digits keeps the magnitude at or below 999999999, well inside qint64. "-" alone, "+5"
// and "1.0" are rejected. "-0" gives 0.
std::optional<qint64> ParseInt(const QByteArray& v) {
  qsizetype i = 0;
  const bool negative = !v.isEmpty() && v[0] == '-';
  if (negative) i = 1;
  const qsizetype digits = v.size() - i;
  if (digits < 1 || digits > 9) return std::nullopt;
  qint64 n = 0;
  for (; i < v.size(); ++i) {
    if (v[i] < '0' || v[i] > '9') return std::nullopt;
    n = n * 10 + (v[i] - '0');
  }
  return negative ? -n : n;
}

// Either '.' or ',' may be the point, so "1,5" gives 1.5 and ".5" gives 0.5. A second point, or no
// digit at all as in "." or "-", is rejected.
std::optional<double> ParseReal(const QByteArray& v) {
  qsizetype i = 0;
  const bool negative = !v.isEmpty() && v[0] == '-';
  if (negative) i = 1;
  if (v.size() - i < 1 || v.size() > 24) return std::nullopt;
  double whole = 0, fraction = 0, scale = 1;
  bool point = false, digit = false;
  for (; i < v.size(); ++i) {
    const char c = v[i];
    if (c == '.' || c == ',') {
      if (point) return std::nullopt;
      point = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
      if (point) {
        scale /= 10;
        fraction += (c - '0') * scale;
      } else {
        whole = whole * 10 + (c - '0');
      }
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  const double value = whole + fraction;
  if (!std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace dorvessa::service

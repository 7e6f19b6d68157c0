/*
 * Builds POST bodies as an ordered list of pieces and encodes them only when Text is called. Add,
 * Blank and Verbatim append pieces and return the body, so calls chain. PercentEncode and
 * FormatServiceReal also serve callers that build values themselves.
 */
#include "UFormBody.h"

#include <charconv>
#include <cmath>

namespace dorvessa {

TFormPiece TFormPiece::Field(std::string_view name, std::string_view value) {
  return {TKind::Field, std::string(name), std::string(value)};
}

TFormPiece TFormPiece::Blank() {
  return {TKind::Blank, {}, {}};
}

TFormPiece TFormPiece::Verbatim(std::string_view text) {
  return {TKind::Verbatim, {}, std::string(text)};
}

TFormBody& TFormBody::Add(std::string_view name, std::string_view value) {
  FPieces.push_back(TFormPiece::Field(name, value));
  return *this;
}

TFormBody& TFormBody::Add(std::string_view name, long long value) {
  return Add(name, std::to_string(value));
}

TFormBody& TFormBody::Blank() {
  FPieces.push_back(TFormPiece::Blank());
  return *this;
}

TFormBody& TFormBody::Verbatim(std::string_view text) {
  FPieces.push_back(TFormPiece::Verbatim(text));
  return *this;
}

std::string TFormBody::Text() const {
  std::string out;
  bool first = true;
  for (const TFormPiece& piece : FPieces) {
    if (piece.Kind == TFormPiece::TKind::Verbatim) {
      out += piece.Value;
      continue;
    }
    // A Blank takes part in the "&" joining but adds no text: Field a, Blank, Field b gives
    // "a=1&&b=2". A Verbatim piece adds no "&" and does not count as the first piece.
    if (!first) out += '&';
    first = false;
    if (piece.Kind == TFormPiece::TKind::Field)
      out += PercentEncode(piece.Name) + '=' + PercentEncode(piece.Value);
  }
  return out;
}

std::string PercentEncode(std::string_view bytes) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                            (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' ||
                            b == '~';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      // Example: byte 0xC0, a cp1251 letter, becomes "%C0".
      out += Hex[b >> 4];
      out += Hex[b & 0x0F];
    }
  }
  return out;
}

std::string FormatServiceReal(double value) {
  // The 0.00001 cut keeps tiny values and negative zero from printing as "-0" or in a long fixed
  // form.
  if (!std::isfinite(value) || std::fabs(value) < 0.00001) return "0";
  // to_chars, unlike printf, ignores the locale: the separator is always ".".
  char text[64];
  auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
  std::string out(text, end.ptr);
  if (out.find('e') == std::string::npos) return out;
  // No exponent: "1e-05" would not read back as a number (its "e" becomes a separator).
  end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 19);
  out.assign(text, end.ptr);
  out.erase(out.find_last_not_of('0') + 1);
  return out;
}

}  // namespace dorvessa

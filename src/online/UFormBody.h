#pragma once
// The bodies of the service's POST requests, content type "application/x-www-form-urlencoded".
// Values are cp1251 bytes. Both body styles percent-encode every byte of a name or value
// outside the unreserved set (letters, digits, "-", ".", "_", "~"), so a value holding "&",
// "=", "%", "+" or a line break arrives as that one value and can never add a field.
//
// A raw body is the fields joined with "&". A field list is posted as the lines of an HTML
// form: the same, except that an empty line of the list gives an empty piece between two "&".
// A piece given as TFormPiece::Verbatim is written unencoded (the few fixed suffixes that
// belong to the written bodies, such as the "*" after the last value of a record post).

#include <string>
#include <string_view>
#include <vector>

namespace dorvessa {

struct TFormPiece {
  enum class TKind { Field, Blank, Verbatim };
  TKind Kind = TKind::Field;
  std::string Name;
  std::string Value;

  static TFormPiece Field(std::string_view name, std::string_view value);
  static TFormPiece Blank();
  // Appended to the previous piece as it is.
  static TFormPiece Verbatim(std::string_view text);
};

class TFormBody {
 public:
  TFormBody& Add(std::string_view name, std::string_view value);
  TFormBody& Add(std::string_view name, long long value);
  TFormBody& Blank();
  TFormBody& Verbatim(std::string_view text);
  const std::vector<TFormPiece>& Pieces() const { return FPieces; }
  // The encoded body.
  std::string Text() const;

 private:
  std::vector<TFormPiece> FPieces;
};

// Percent-encodes every byte outside the unreserved set ("%26" for "&", "%20" for a space).
std::string PercentEncode(std::string_view bytes);

// The rating as it is sent: shortest general form (15 significant digits) with "." as the
// decimal separator, never with an exponent; a magnitude below 0.00001, and anything not
// finite, gives "0".
std::string FormatServiceReal(double value);

}  // namespace dorvessa

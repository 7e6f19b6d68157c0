// The picture upload of the account's own picture.
#include <algorithm>

#include "UServiceClient.h"

namespace dorvessa {

namespace {

// Standard Base64 with '=' padding. For "ab": chunk = 0x616200, n = 2, so three letters "YWI"
// follow and one '=' closes, giving "YWI=".
std::string Base64(std::string_view bytes) {
  static constexpr char Alphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // The exact output size: four characters for each started group of three bytes.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const auto byte = [&](std::size_t k) { return uint32_t{static_cast<unsigned char>(bytes[k])}; };
    uint32_t chunk = byte(i) << 16;
    // The bytes left in this group, 1 to 3. Missing bytes stay zero in the chunk.
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    if (n > 1) chunk |= byte(i + 1) << 8;
    if (n > 2) chunk |= byte(i + 2);
    for (std::size_t k = 0; k < 4; ++k)
      out += k <= n ? Alphabet[(chunk >> (18 - 6 * k)) & 0x3F] : '=';
  }
  return out;
}

// A nick as the picture's file name: letters, digits and the nick's signs only, so it can
// never leave the picture folder.
bool IsFileNick(std::string_view nick) {
  // Only nicks of 1 to 12 characters are accepted.
  if (nick.empty() || nick.size() > 12) return false;
  for (const char c : nick) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!plain && std::string_view("!(),-.@_").find(c) == std::string_view::npos) return false;
  }
  // "." and ".." pass the character test, so they are refused here.
  return nick != "." && nick != "..";
}

}  // namespace

bool TServiceClient::PictureUpload(std::string_view nick, std::string_view pw,
                                   const std::string& jpeg) {
  // These checks refuse before any request is made, so the transport is never called for a bad
  // nick or picture.
  if (!IsFileNick(nick) || jpeg.empty() || jpeg.size() > MaxPictureBytes) return false;
  THttpRequest request;
  // The nick goes into the address unencoded, which is possible only because IsFileNick limits its
  // characters.
  request.Url = FAddresses.Pictures + std::string(nick) + ".jpg";
  request.Body = jpeg;
  request.ContentType = "image/jpeg";
  request.Authorization = "Basic " + Base64(std::string(nick) + ":" + std::string(pw));
  request.ReadTimeoutMs = FReadTimeoutMs;
  const THttpAnswer answer = FTransport.Exchange(request);
  // Success needs the answer's body to begin with "ok". Any other body counts as a refusal even
  // when the HTTP exchange succeeded.
  return answer.Ok && answer.Body.rfind("ok", 0) == 0;
}

}  // namespace dorvessa

// The transport of the catalogue and the requests of the account address.
#include "UServiceClient.h"

#include "UAnswerRecords.h"

namespace dorvessa {

namespace {

// Builds the field names of the game-record and rating requests by putting ServicePrefix in front
// of the bare name.
std::string Prefixed(std::string_view name) {
  return std::string(ServicePrefix) + std::string(name);
}

// The card's texts can never break the "~"-separated answer they come back in.
std::string CardText(std::string_view text) {
  // Each '$' and '~' becomes a space, so the text keeps its length.
  std::string out(text);
  for (char& c : out)
    if (c == '$' || c == '~') c = ' ';
  return out;
}

}  // namespace

// The read time-out is the shared FReadTimeoutMs, so after any records or statistics read the
// account requests also wait only 3000 ms. A transport failure gives nothing, and no parser is
// called.
std::optional<std::string> TServiceClient::Post(const std::string& url, const TFormBody& body) {
  THttpRequest request;
  request.Url = url;
  request.Body = body.Text();
  request.ReadTimeoutMs = FReadTimeoutMs;
  THttpAnswer answer = FTransport.Exchange(request);
  if (!answer.Ok) return std::nullopt;
  return std::move(answer.Body);
}

// Unlike Post, a GET always uses DefaultReadTimeoutMs and ignores the shared time-out. The answer
// is capped at maxBytes.
std::optional<std::string> TServiceClient::Get(const std::string& url, std::size_t maxBytes) {
  THttpRequest request;
  request.Url = url;
  request.Post = false;
  request.UserAgent = std::string(FetchUserAgent);
  request.ReadTimeoutMs = DefaultReadTimeoutMs;
  request.MaxAnswerBytes = maxBytes;
  THttpAnswer answer = FTransport.Exchange(request);
  if (!answer.Ok) return std::nullopt;
  return std::move(answer.Body);
}

int TServiceClient::AccountRegister(const TQelUser& u) {
  TFormBody body;
  body.Add("nick", u.Nick).Add("pw", u.Pw).Add("city", u.City).Add("country1", u.Country1);
  body.Add("country2", u.Country2).Add("sex", std::string(1, u.Sex)).Add("email", u.EMail);
  body.Add("dater", u.DateR).Add("R01", u.R01).Add("R02", u.R02).Add("R03", u.R03);
  body.Add("R04", u.R04).Add("R05", u.R05).Add("R06", u.R06);
  const auto answer = Post(FAddresses.Account, body);
  // No answer maps to 2, the same code as a refusal, so the caller cannot tell the two apart.
  return answer ? ReadRegisterAnswer(*answer) : 2;
}

// When an answer arrives, Nick and Pw are taken from the arguments whatever the parse gave. On
// transport failure the default answer comes back without them.
TAnswer<TQelUser> TServiceClient::AccountLogIn(std::string_view nick, std::string_view pw) {
  TFormBody body;
  body.Add("nick", nick).Blank().Add("pw", pw).Blank().Add("label0", "0");
  const auto answer = Post(FAddresses.Account, body);
  if (!answer) return {};
  TAnswer<TQelUser> user = ReadLogInAnswer(*answer);
  user.Value.Nick = std::string(nick);
  user.Value.Pw = std::string(pw);
  return user;
}

TAnswer<TInfo14> TServiceClient::AccountInfoRead(std::string_view nick) {
  TFormBody body;
  body.Add("nick", nick).Blank().Add("labelinforead", "0");
  const auto answer = Post(FAddresses.Account, body);
  return answer ? ReadInfoAnswer(*answer) : TAnswer<TInfo14>{};
}

// Every card text passes through CardText before encoding. True needs both an answer and
// ReadOkAnswer's acceptance.
bool TServiceClient::AccountInfoSave(std::string_view nick, std::string_view pw,
                                     const TInfo14& i) {
  TFormBody body;
  body.Add("nick", nick).Add("labelinfosave", "0");
  body.Add("namei", CardText(i.Name1)).Add("name2", CardText(i.Name2));
  body.Add("about", CardText(i.About)).Add("telephone", CardText(i.Telephone));
  body.Add("emailo", CardText(i.EMailO)).Add("website", CardText(i.WebSite));
  body.Add("skype", CardText(i.Skype)).Add("ok", CardText(i.OK)).Add("vk", CardText(i.VK));
  body.Add("telegram", CardText(i.Telegram)).Add("facebook", CardText(i.FaceBook));
  body.Add("twitter", CardText(i.Twitter)).Add("instagramm", CardText(i.Instagramm));
  body.Add("youtube", CardText(i.YouTube)).Add("pw", pw);
  const auto answer = Post(FAddresses.Account, body);
  return answer && ReadOkAnswer(*answer);
}

TAnswer<int32_t> TServiceClient::QelsRead(std::string_view nick) {
  TFormBody body;
  body.Add("nick", nick).Blank().Add("labelqelread", "0");
  const auto answer = Post(FAddresses.Account, body);
  return answer ? ReadQelsAnswer(*answer) : TAnswer<int32_t>{};
}

bool TServiceClient::QelsSave(std::string_view nick, std::string_view pw, int32_t amount) {
  TFormBody body;
  // The amount travels in the field "R04".
  body.Add("nick", nick).Add("labelqelsave", "0").Add("R04", amount).Add("pw", pw);
  const auto answer = Post(FAddresses.Account, body);
  return answer && ReadOkAnswer(*answer);
}

TAnswer<int32_t> TServiceClient::ClubCountRead() {
  TFormBody body;
  body.Add("label1", "0");
  const auto answer = Post(FAddresses.Account, body);
  // On failure the number is set to -1 explicitly, matching the convention for numbers.
  return answer ? ReadNumber(*answer) : TAnswer<int32_t>{false, -1};
}

TAnswer<TQelGame> TServiceClient::GameRecordRead(std::string_view nick, std::string_view pw) {
  TFormBody body;
  // Besides the credentials, the body carries only the prefixed "best" field at "0".
  // GameRecordSave sends the same field with the record's real value.
  body.Add("nick", nick).Blank().Add("pw", pw).Blank().Add(Prefixed("best"), "0");
  const auto answer = Post(FAddresses.Account, body);
  return answer ? ReadGameRecordAnswer(*answer) : TAnswer<TQelGame>{};
}

bool TServiceClient::GameRecordSave(std::string_view nick, std::string_view pw,
                                    const TQelGame& g) {
  TFormBody body;
  body.Add("nick", nick).Add("pw", pw);
  body.Add(Prefixed("kon"), g.Kon).Add(Prefixed("best"), g.Best);
  // The rating goes through FormatServiceReal, the same formatting RatingPlaceRead uses.
  body.Add(Prefixed("rating"), FormatServiceReal(g.Rating)).Add(Prefixed("ses"), g.Sessions);
  body.Add(Prefixed("konl"), g.KonL).Add(Prefixed("score"), g.Score);
  body.Add(Prefixed("R1"), g.R1).Add(Prefixed("R2"), g.R2);
  const auto answer = Post(FAddresses.Account, body);
  return answer && ReadOkAnswer(*answer);
}

TAnswer<int32_t> TServiceClient::RatingPlaceRead(double rating) {
  TFormBody body;
  // Only the rating is sent, with no account, so the place is that of the value itself.
  body.Add(Prefixed("rating"), FormatServiceReal(rating));
  const auto answer = Post(FAddresses.Account, body);
  return answer ? ReadNumber(*answer) : TAnswer<int32_t>{false, -1};
}

TAnswer<std::array<TQelTop10, 10>> TServiceClient::RatingTopTenRead() {
  TFormBody body;
  body.Add(Prefixed("kon"), "0");
  const auto answer = Post(FAddresses.Account, body);
  return answer ? ReadTopTenAnswer(*answer) : TAnswer<std::array<TQelTop10, 10>>{};
}

}  // namespace dorvessa

/*
 * Cuts whole messages from the front of a growing buffer. Take walks the buffer and asks
 * ClassifyFront how each front stands against the known forms. For a chat it asks ChatTextLength
 * where the text ends instead. Each cut piece is parsed once more by ParseNetMessage and returned
 * with its raw bytes, and the consumed bytes are erased only after the loop. Feed appends and then
 * takes without flushing, while FlushChat takes with flush so that an undecided chat ends at the
 * bytes held.
 */
#include "UNetSplitter.h"

#include "UNetForms.h"

namespace dorvessa {

namespace {

constexpr std::size_t ChatHead = 2;  // "s" and the seat digit

bool ChatStart(std::string_view b) {
  // A lone "s" still counts as a chat start, so Take waits for the seat digit; "s5" does not
  // count.
  return !b.empty() && b[0] == 's' && (b.size() < 2 || (b[1] >= '1' && b[1] <= '4'));
}

// Where the text of the chat at the front ends (its length), or npos while undecided.
std::size_t ChatTextLength(std::string_view b, bool flush) {
  // Take calls this only once b holds at least ChatHead bytes.
  const std::size_t avail = b.size() - ChatHead;
  const std::size_t limit = std::min<std::size_t>(avail, NetChatLimit);
  // Each text length p is tried in turn. With "s2hello" buffered and no flush, p runs to 5, finds
  // nothing more and waits.
  for (std::size_t p = 0; p <= limit; ++p) {
    const std::string_view rest = b.substr(ChatHead + p);
    if (rest.empty()) {
      // The chat is already full at NetChatLimit text bytes, or the connection went quiet, so it
      // ends here without seeing the next byte.
      if (p == static_cast<std::size_t>(NetChatLimit) || flush) return p;
      return std::string_view::npos;
    }
    std::size_t length = 0;
    const TNetPrefix front = ClassifyFront(rest, length);
    if (front == TNetPrefix::Complete) return p;
    // The bytes after the text could still turn into a message, so the decision is put off until
    // more bytes arrive or a flush.
    if (front == TNetPrefix::Partial && !flush) return std::string_view::npos;
  }
  return limit;
}

}  // namespace

TNetPrefix ClassifyFront(std::string_view b, std::size_t& length) {
  length = 0;
  if (b.empty()) return TNetPrefix::Partial;
  if (b[0] == 's') {
    if (!ChatStart(b)) return TNetPrefix::Never;
    if (b.size() < ChatHead) return TNetPrefix::Partial;
    length = ChatHead;
    return TNetPrefix::Complete;
  }
  bool partial = false;
  for (const TNetForm& f : NetForms()) {
    if (!FitsPattern(b, f.Pattern)) continue;
    if (b.size() < f.Pattern.size()) {
      partial = true;
    } else if (ParseNetMessage(b.substr(0, f.Pattern.size()))) {
      length = f.Pattern.size();
      return TNetPrefix::Complete;
    }
  }
  return partial ? TNetPrefix::Partial : TNetPrefix::Never;
}

std::vector<TNetSplitter::TPiece> TNetSplitter::Feed(std::string_view bytes) {
  if (FFailed) return {};
  FBuffer.append(bytes);
  return Take(false);
}

std::vector<TNetSplitter::TPiece> TNetSplitter::FlushChat() {
  if (FFailed) return {};
  return Take(true);
}

bool TNetSplitter::ChatPending() const {
  return !FFailed && ChatStart(FBuffer);
}

std::vector<TNetSplitter::TPiece> TNetSplitter::Take(bool flush) {
  std::vector<TPiece> out;
  std::size_t used = 0;
  // A split message breaks the loop and stays buffered. Messages cut before a failure are still
  // returned.
  while (used < FBuffer.size()) {
    const std::string_view b = std::string_view(FBuffer).substr(used);
    std::size_t length = 0;
    if (ChatStart(b)) {
      if (b.size() < ChatHead) break;
      const std::size_t text = ChatTextLength(b, flush);
      if (text == std::string_view::npos) break;
      length = ChatHead + text;
    } else {
      const TNetPrefix front = ClassifyFront(b, length);
      if (front == TNetPrefix::Never) {
        FFailed = true;
        break;
      }
      if (front == TNetPrefix::Partial) break;
    }
    std::string bytes(b.substr(0, length));
    std::optional<TNetMessage> m = ParseNetMessage(bytes);
    if (!m) {
      FFailed = true;
      break;
    }
    out.push_back({std::move(*m), std::move(bytes)});
    used += length;
  }
  FBuffer.erase(0, used);
  // This check runs after erasing, so only bytes that no whole message has consumed count toward
  // the limit.
  if (FBuffer.size() > NetBufferLimit) FFailed = true;
  if (FFailed) FBuffer.clear();
  return out;
}

}  // namespace dorvessa

#pragma once
// TNetSplitter: cuts whole messages out of one connection's byte stream. The stream has no
// framing, so messages are recognised by their known forms (UNetMessages): a message split
// across reads waits for its rest, several messages in one read all come out, in order.
//
// Chat has no length field and no terminator. Its text ends where, within its 15 bytes, the
// next bytes begin a complete message of another known form or a new chat ("s" and a seat
// digit); while they could still become one, the splitter waits. A connection that has gone
// quiet with a chat pending calls FlushChat, which ends the chat at the bytes received.
// Cutting the same stream into reads at any byte positions gives the same messages.
//
// A stream fails (the connection is a drop-out) when bytes arrive that can never begin a
// message, a message of a known form is invalid (a deal with a wrong deck), or more than
// NetBufferLimit bytes are buffered without a whole message. A failed splitter stays failed.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "UNetMessages.h"

namespace dorvessa {

inline constexpr std::size_t NetBufferLimit = 4096;

class TNetSplitter {
 public:
  struct TPiece {
    TNetMessage Message;
    std::string Bytes;  // exactly as received: what the host forwards
  };

  // Appends received bytes and returns every message that is now whole.
  std::vector<TPiece> Feed(std::string_view bytes);
  // Ends a pending chat at the bytes received so far (the connection went quiet).
  std::vector<TPiece> FlushChat();
  // A pending chat is waiting for its end (the caller should FlushChat after a short quiet).
  bool ChatPending() const;
  bool Failed() const { return FFailed; }
  std::size_t Buffered() const { return FBuffer.size(); }

 private:
  std::vector<TPiece> Take(bool flush);

  std::string FBuffer;
  bool FFailed = false;
};

// How the bytes at the front of a buffer stand against the known forms.
enum class TNetPrefix {
  Complete,  // a whole message of a non-chat form (length in `length`), or a chat start
  Partial,   // could still become one
  Never,     // can never begin a message
};
TNetPrefix ClassifyFront(std::string_view bytes, std::size_t& length);

}  // namespace dorvessa

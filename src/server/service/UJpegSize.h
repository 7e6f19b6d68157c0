#pragma once
// The size of a baseline or progressive JPEG, read from its first frame header. Nothing for
// anything that is not a complete JPEG stream (start and end markers, segments in bounds).

#include <optional>
#include <utility>

#include <QByteArray>

namespace dorvessa::service {

std::optional<std::pair<int, int>> JpegSize(const QByteArray& data);  // width, height

}  // namespace dorvessa::service

#pragma once
// The program's own resource archive, embedded into the executable by the CMake function
// dorvessa_embed_own_archive(target); only a target that called it can link this function.
// Open it with TResourceLibrary::OpenMemory(OwnArchiveBytes()); the bytes live for the whole
// process. A build without generated assets embeds an empty archive.

#include <cstdint>
#include <span>

namespace dorvessa {

std::span<const uint8_t> OwnArchiveBytes();

}  // namespace dorvessa

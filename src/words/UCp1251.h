#pragma once
// UCp1251: conversion between UTF-8 (the texts of the word tables and of the window) and the
// single-byte Windows-1251 code of the game's files and wire records (names, cities, the game's
// title in chat stamps). Both directions are total: a character that Windows-1251 cannot hold,
// a malformed UTF-8 sequence, and the one unassigned byte 0x98 become the replacement '?'.

#include <string>
#include <string_view>

namespace dorvessa {

std::string Cp1251FromUtf8(std::string_view utf8);
std::string Utf8FromCp1251(std::string_view bytes);

}  // namespace dorvessa

#pragma once
// The window's fonts: the written font names ("Comic Sans MS", "Courier New", "Fixedsys",
// "Arial") mapped to the free look-alikes installed with the program.
namespace dorvessa {
void InstallFontSubstitutes();
}  // namespace dorvessa

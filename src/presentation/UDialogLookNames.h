#pragma once
// The picture names of the dialogs' looks. A dialog is named by its word ("About", "Acc1",
// "Adv", "Chat", "Count", "EndG", "History", "Opt", "Pass", "Pw", "Radio", "ServerW", "Speed",
// "Stat", "Thank", "TopTen", "Tour", "Wait"); all pictures below come from the dialog graphics
// library (QelCGraph1.dll) except the caption bars and ribbons, which are the own archive's.
//
// Looks: purple (PurpleDesign) paints the background JPEG, the caption PNG and a 48x48
// animated icon; the grey looks (AuxDesign 1..3) paint the button face colour and a header:
// 1 concise: a caption picture; 2 aristocratic: a caption bar with the title written on it;
// 3 ribbons: a red ribbon with a caption picture over it.

#include <string>
#include <string_view>

namespace dorvessa {

enum class TDialogDesign { Purple, GreyConcise, GreyAristocratic, GreyRibbons };

// The look of the settings: purple when PurpleDesign is set, otherwise AuxDesign 1..3 (any
// other value is taken as 2, the look that needs nothing from the graphics library).
TDialogDesign DialogDesignOf(bool purpleDesign, int auxDesign);

inline constexpr std::string_view DialogGraphicsLibrary = "QelCGraph1.dll";

// "GForm" + dialog: the purple background (JPEG).
std::string PurpleBackgroundName(std::string_view dialog);
// "GForm" + dialog + language suffix: the caption picture (purple and grey concise looks).
std::string DialogCaptionName(std::string_view dialog, int language);
// The ribbon look's caption: "GForm" + dialog + "L" for the dialogs that have a ribbon
// caption (Chat, Count, Pw, Radio, ServerW, Stat, TopTen, Tour), else DialogCaptionName.
std::string RibbonCaptionName(std::string_view dialog, int language);
// "GIcon48" + icon ("Acc", "Adv", "COunt", "Chat", "History", "Opt", "Pass", "Speed", "Stat",
// "Thank", "Tour", "WT"): a strip of 48x48 frames side by side.
std::string IconStripName(std::string_view icon);
// "GCap" + width (150, 280, 300, 430, 550, 610) and "GLenta" + WxHHH (e.g. "GLenta280x090").
std::string CaptionBarName(int width);
std::string RibbonName(int width, int height);

}  // namespace dorvessa

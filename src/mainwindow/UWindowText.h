#pragma once
// Texts of the word tables as the window shows them: one row in the current language, the
// lines of a multi-line text, and a records message joined from its parts.
#include <QString>
#include "URecordWords.h"
#include "UWords.h"
namespace dorvessa {
QString Word(TWordRow row);
// LF CR line breaks become the single line feed Qt's labels expect.
QString WindowLines(const std::string& text);
// The word-table row a records message names.
TWordRow RecordsWordRow(TRecordsWord word);
QString RecordsMessageText(const TRecordsMessage& message);
}  // namespace dorvessa

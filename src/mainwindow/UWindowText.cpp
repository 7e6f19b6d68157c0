/*
 * Turns word-table texts into QStrings for the window. A records message is rebuilt by joining its
 * literal parts and word rows, then split into lines joined by single line feeds.
 */
#include "UWindowText.h"

#include <QStringList>

namespace dorvessa {

QString Word(TWordRow row) {
  return QString::fromStdString(Text(row));
}

QString WindowLines(const std::string& text) {
  QStringList lines;
  for (const std::string& line : SplitLines(text)) lines << QString::fromStdString(line);
  // Joined with '\n' only between lines, so no line break follows the last line.
  return lines.join(QLatin1Char('\n'));
}

TWordRow RecordsWordRow(TRecordsWord word) {
  const TRecordsWordRow row = WordRowOf(word);
  // Scans the tables up to Single for one whose name matches; an unknown table name yields a
  // default-constructed row.
  for (int t = 0; t <= static_cast<int>(TWordTable::Single); ++t) {
    const auto table = static_cast<TWordTable>(t);
    if (TableName(table) == row.Table) return {table, static_cast<uint16_t>(row.Index)};
  }
  return {};
}

QString RecordsMessageText(const TRecordsMessage& message) {
  std::string text;
  for (const TMessagePart& part : message.Parts) {
    text += part.IsWord ? Text(RecordsWordRow(part.Word)) : part.Literal;
  }
  return WindowLines(text);
}

}  // namespace dorvessa

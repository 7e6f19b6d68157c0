// The rows whose English (and Russian) texts the game's screens quote must hold exactly those
// texts, including the game's own spellings ("Can`t find the file"), and every text a screen
// shows must exist as a row. The expected texts below are copied from the screen descriptions,
// not from words.tsv, so a slip in the data shows here.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "UWords.h"
#include "UWordsRows.h"

namespace dorvessa {
namespace {

// One row, given by table and index, with the English and Russian texts it must hold.
struct TQuotedRow {
  TWordRow FRow;
  const char* FEnglish;
  const char* FRussian;  // empty where no Russian is quoted
};

// The rows of the main window, by table and index.
const std::vector<TQuotedRow> MainWindowRows{
    {{TWordTable::A3, 12}, "Exit to menu", "Выход в меню"},
    {{TWordTable::A3, 13},
     "You want to leave in the main menu?",
     "Вы хотите выйти в главное меню?"},
    {{TWordTable::A3, 14},
     "All datas for want of it will be lost!",
     "Все данные при этом будут утеряны!"},
    {{TWordTable::A3, 15}, "You want to leave from game?", "Вы хотите выйти из игры?"},
    {{TWordTable::A3, 18}, "Help", "Помощь"},
    {{TWordTable::A4, 19}, "General number of game:", "Общий номер кона:"},
    {{TWordTable::A4, 20}, "Number of round in a current cycle:", "Номер кона в текущем цикле:"},
    {{TWordTable::A4, 21}, "Number of round in a current session:", "Номер кона в текущей сессии:"},
    {{TWordTable::A4, 24}, "Games in cycle", "Конов в цикле"},
    {{TWordTable::A4, 28}, "Can`t find the file", "Не могу найти файл"},
    {{TWordTable::A4, 32}, "Error of disk writing!", "Ошибка записи на диск!"},
    {{TWordTable::A4, 33}, "Can`t create music file!", "Не могу создать музыкальный файл!"},
    {{TWordTable::A4, 36}, "has interrupted game!", "прервал игру!"},
    {{TWordTable::A4, 37},
     "Press OK for exit to the main menu...",
     "Нажмите OK для выхода в главное меню..."},
    {{TWordTable::A4, 38}, "Expectation of the server...", "Ожидание сервера..."},
    {{TWordTable::A4, 47}, "One of player", "Один из игроков"},
    {{TWordTable::A5, 24}, "Please, wait...", "Пожалуйста, подождите..."},
    {{TWordTable::A5, 25},
     "World Top Ten Tournament is temporarily unavailable!",
     "Турнир World Top Ten временно недоступен!"},
    {{TWordTable::A5, 26}, "Chat is temporarily unavailable!", "Чат временно недоступен!"},
    {{TWordTable::A5, 27},
     "Unable to write the result of the game!",
     "Не удалось записать результат игры!"},
    {{TWordTable::A5, 53}, "Statistics", "Статистика"},
    {{TWordTable::A5, 59},
     "Could not connect to server!",
     "Не удалось установить связь с сервером!"},
    {{TWordTable::A5, 60}, "Repeat?", "Повторить?"},
    {{TWordTable::A5, 61}, "There is a game on the rating!", "Идет игра на рейтинг!"},
    {{TWordTable::A6, 0}, "You are not logged in to your account!", "Вы не вошли в свой аккаунт!"},
    {{TWordTable::A6, 1}, "You are logged in to your account!", "Вы вошли в свой аккаунт!"},
    {{TWordTable::A6, 5}, "Login to account", "Войти в аккаунт"},
    {{TWordTable::A6, 29}, "Create an account", "Создать аккаунт"},
    {{TWordTable::B1, 19}, "Creating a GIF...", "Создаю GIF..."},
    {{TWordTable::B3, 4}, "Next game", "Следующий кон"},
    {{TWordTable::B3, 5}, "Current game", "Текущий кон"},
    {{TWordTable::B3, 6}, "Game", "Кон"},
    {{TWordTable::B3, 7}, "To Begin", "Начало Кона"},
    {{TWordTable::B11, 14}, "Take", "Взять"},
    {{TWordTable::B11, 15}, "No move", "Нет хода"},
    {{TWordTable::B12, 35}, "Qel Internet-Radio", "Qel Интернет-Радио"},
    {{TWordTable::B12, 36}, "Can`t find ", "Не могу найти "},
    {{TWordTable::B12, 55}, "Lost connection with the server!", "Пропала связь с сервером!"},
    {{TWordTable::B12, 56}, "Player", "Игрок"},
    {{TWordTable::B12, 57}, "interrupted the game!", "прервал игру!"},
    {{TWordTable::B12, 58}, "You won!", "Вы выиграли!"},
    {{TWordTable::B12, 59}, "You lose!", "Вы проиграли!"},
    {{TWordTable::B12, 60}, "Player", "У игрока"},
    {{TWordTable::B12, 61}, "time is up!", "закончилось время!"},
    {{TWordTable::B12, 62}, "Log in to your account!", "Войдите в свой аккаунт!"},
    {{TWordTable::B12, 63}, "Your time is up!", "Ваше время вышло!"},
    {{TWordTable::B13, 0}, "Take the place of", "Занять место"},
    {{TWordTable::B13, 5}, "Online-Tournament", "Online-Турнир"},
};

// Both languages must match exactly, including the game's own spellings such as the backquote in
// "Can`t".
TEST(WordsQuoted, MainWindowRowsHoldTheQuotedTexts) {
  for (const TQuotedRow& quoted : MainWindowRows) {
    // The trace names the row's table and index in every failure below it.
    SCOPED_TRACE(std::string(TableName(quoted.FRow.FTable)) + " " +
                 std::to_string(quoted.FRow.FIndex));
    // Stops at the first missing row, since checking its texts would only compare empty strings.
    ASSERT_TRUE(HasRow(quoted.FRow));
    EXPECT_EQ(Text(quoted.FRow, LanguageEnglish), quoted.FEnglish);
    // Every entry here quotes a Russian text, so each Russian cell is compared as well.
    EXPECT_EQ(Text(quoted.FRow, LanguageRussian), quoted.FRussian);
  }
}

// Card-face set names: WordsB1 rows 26..63, then WordsB2 rows 0..9, for sets 0..47. Decks
// drawn by this program whose artwork cannot show their original theme are named after
// their look ("Four Colours", "Jumbo Index", ...).
const std::vector<const char*> CardSetNames{"Classical-1",
                                            "Medieval-1",
                                            "Modern",
                                            "Ancient Egypt",
                                            "Baronesse",
                                            "Celtic",
                                            "Corona",
                                            "Crown",
                                            "English Pattern",
                                            "Frankfurt",
                                            "Historical costumes",
                                            "Zigzag",
                                            "Old Garden Roses",
                                            "Bright Silhouettes",
                                            "Royal",
                                            "High Contrast",
                                            "Jumbo Index",
                                            "Four Colours",
                                            "Large Print",
                                            "Classical-2",
                                            "Hearts",
                                            "Seasons",
                                            "Rhine Style",
                                            "Medieval-2",
                                            "Doods",
                                            "Rhine Style 2",
                                            "Epic",
                                            "USSR",
                                            "Plastic",
                                            "Skat - German suits",
                                            "Skat - Tournament suits",
                                            "Skat - French suits",
                                            "White palekh",
                                            "Pastel",
                                            "Princely",
                                            "For solitaires",
                                            "Satin",
                                            "Slavic",
                                            "Maya",
                                            "Bast",
                                            "French",
                                            "Spanish",
                                            "Night",
                                            "Four Colours, Large Print",
                                            "Art Deco",
                                            "Chinese",
                                            "Italian",
                                            "Czech"};

// Sets 0..37 are B1 rows 26..63, and sets 38..47 are B2 rows 0..9. For example, set 37 "Slavic" is
// B1 row 63 and set 38 "Maya" is B2 row 0.
TEST(WordsQuoted, CardSetNamesFollowTheSetIndex) {
  // The size is checked first so the split at 38 maps onto exactly 38 B1 rows and 10 B2 rows.
  ASSERT_EQ(CardSetNames.size(), 48u);
  for (size_t set = 0; set < CardSetNames.size(); ++set) {
    // uint16_t holds the row index; the largest value reached is 63, well inside its range.
    const TWordRow row = set < 38 ? TWordRow{TWordTable::B1, static_cast<uint16_t>(26 + set)}
                                  : TWordRow{TWordTable::B2, static_cast<uint16_t>(set - 38)};
    EXPECT_EQ(Text(row, LanguageEnglish), CardSetNames[set]) << "set " << set;
  }
}

// Back names reuse some face-set rows: B1 rows 26, 27 and 49 are face sets 0, 1 and 23. The other
// backs are B2 rows 10..19, listed out of row order.
TEST(WordsQuoted, CardBackNamesFollowTheBackIndex) {
  const std::vector<std::pair<TWordRow, const char*>> backs{
      {{TWordTable::B1, 26}, "Classical-1"}, {{TWordTable::B1, 27}, "Medieval-1"},
      {{TWordTable::B1, 49}, "Medieval-2"},  {{TWordTable::B2, 15}, "Carpet"},
      {{TWordTable::B2, 16}, "Cross"},       {{TWordTable::B2, 17}, "Chess"},
      {{TWordTable::B2, 18}, "Diamond"},     {{TWordTable::B2, 19}, "Knightly"},
      {{TWordTable::B2, 10}, "Animals"},     {{TWordTable::B2, 11}, "Flowers"},
      {{TWordTable::B2, 14}, "Places"},      {{TWordTable::B2, 12}, "Other"},
      {{TWordTable::B2, 13}, "Russian"}};
  // Only English is checked here, so translations of the back names are not compared.
  for (const auto& [row, english] : backs) EXPECT_EQ(Text(row, LanguageEnglish), english);
}

// The background pictures 1..10 and colours 0..6 by the names the options list them under.
TEST(WordsQuoted, BackgroundNamesFollowTheirIndex) {
  // Picture i is B2 row 23+i, so the pictures fill rows 23..32 and the colours continue at rows
  // 33..39. For example, "Ornament" is row 32 and "Violet" is row 39.
  const char* const pictures[] = {"Sun",  "Felt",   "Gradient", "Cloth", "Carpet",
                                  "Tree", "Casino", "Pattern",  "Silk",  "Ornament"};
  for (uint16_t i = 0; i < 10; ++i)
    EXPECT_EQ(Text({TWordTable::B2, static_cast<uint16_t>(23 + i)}, LanguageEnglish), pictures[i]);
  // The colours immediately follow the last picture row, so shifting either block breaks both
  // loops.
  const char* const colours[] = {"Green",      "Red",       "Orange", "Yellow",
                                 "Light-Blue", "Dark Blue", "Violet"};
  for (uint16_t i = 0; i < 7; ++i)
    EXPECT_EQ(Text({TWordTable::B2, static_cast<uint16_t>(33 + i)}, LanguageEnglish), colours[i]);
}

// The Tux artwork notice keeps its English words, as its licence asks, with a translation
// beside them in the other languages.
TEST(WordsQuoted, TuxNoticeKeepsTheEnglishBesideItsTranslation) {
  // Each language other than English must begin with the whole English notice and add more than 20
  // bytes after it, which rules out a bare copy or a token suffix.
  const std::string notice = Text(Words::AboutTuxArt, LanguageEnglish);
  for (int language = 1; language < LanguageCount; ++language) {
    const std::string text = Text(Words::AboutTuxArt, language);
    // starts_with compares bytes, so the English part must be kept exactly, blanks and punctuation
    // included.
    EXPECT_TRUE(text.starts_with(notice)) << language;
    EXPECT_GT(text.size(), notice.size() + 20) << language;
  }
}

// Texts the dialogs and screens show, quoted without a row index: each must be the English
// text of some row, exactly.
const std::vector<std::string> ShownTexts{
    "Figures has points",
    "To Begin",
    "Next game",
    "Exit to menu",
    "Game",
    "Take",
    "No move",
    "Top Ten",
    "Exit",
    "New Player",
    "Options",
    "History",
    "Mode",
    "Help",
    "Excuse!",
    "The file of the help is not translated to the English language.",
    "Always one",
    "Random",
    "Attention",
    "Ok",
    "No",
    "Yes",
    "Cancel",
    "Close",
    "Save",
    "Delete",
    "Send",
    "Refresh",
    "Dynamic IQ for Windows (percent)",
    "Games played with PC",
    "Best Windows Player: ",
    "Best Android Player: ",
    "The best player of games from under the account: ",
    "Qels",
    "Club members: ",
    ": NO CONNECT",
    "World Top 10",
    "Qel News!",
    "Qel Chat!",
    "Music",
    "Sound",
    "Gif-animation",
    "\"Fly\" cards",
    "Red mouse cursor",
    "New buttons",
    "Multiplayer",
    "Passport",
    "To change decks",
    "Modification",
    "Main",
    "Default",
    "Save games as GIFs",
    "Reading the list of radio stations",
    "Salute",
    "Buttons",
    "Cards",
    "Select a flight speed of cards:",
    "Can`t save options!",
    "Welcome!",
    "Enter Your name:",
    "Enter Your password:",
    "And once again for check...",
    "Enter IP of server:",
    "Enter Port of server:",
    "Number games:",
    "Server / Client",
    "Server create the game",
    "Client enters to game",
    "To receive the IP-addresses",
    "Mr.X",
    "Incorrect name!",
    "The passwords do not coincide!",
    "The incorrect password!",
    "Incorrect IP-address!",
    "Incorrect Port!",
    "Expectation of connection of other players...",
    "Expectation of game...",
    "The second player was connected...",
    "The third player was connected...",
    "The fourth player was connected...",
    "There are no accessible games",
    "Loop",
    "No Connect",
    "No Connect!",
    "Unknown",
    "Sign out",
    "Hide password",
    "Play global rating",
    "Add Qels to Your account",
    "Transfer Qels",
    "Refresh photo",
    "Update info",
    "Your account has been successfully created!",
    "The club already has a player with the same Nick!",
    "Could not create account!",
    "Login failed!",
    "Refill",
    "Add a comment when you pay, simply by inserting it from the clipboard!",
    "In case of payment, Qels will be credited to the account within 24 hours.",
    "User",
    "You do not have enough Qels to transfer!",
    "I can not make an empty transfer!",
    "Do you really want to transfer to a club member",
    "Transfer is successful!",
    "There is no club member with that nick!",
    "Copied to clipboard!",
    "The photo must be in jpg format 200x250 pixels in size!",
    "Failed to upload photo to server!",
    "Man",
    "Woman",
    "Number of starts",
    "Number of unique starts",
    "Likes",
    "Last Like",
    "Cycles played with PC",
    "Winning people (game with PC)",
    "Loss of people (game with PC)",
    "Games played Net",
    "Games played Online",
    "WORLD STATS",
    "I like this game!",
    "Nick",
    "Chat",
    "Qel Games Chat",
    "Last message at the bottom",
    "Open this window when a new message",
    "Unable to send a message!",
    "My Passport",
    "World Top Ten",
    "Your score",
    "Your place",
    "Number of games",
    "Score",
    "ACCOUNT. RATING. ALL GAMES",
    "ACCOUNT. SCORE. GAMES IN CYCLE",
    "WINDOWS. SCORE. GAMES IN CYCLE",
    "ANDROID. SCORE. GAMES IN CYCLE",
    "WINDOWS. ONLINE TOURNAMENT",
    "WINDOWS. LOCAL GAMES WITH PC",
    "WINDOWS. NET GAMES",
    "General score",
    "To change a name",
    "Speed",
    "About",
    "Radio",
    "Conventions",
    "Book",
    "The initial score:",
    "The current score:",
    "The general score:",
    "The initial rating:",
    "The current rating:",
    "Information about game",
    "Cann`t save history!",
    "History of games",
    "File I",
    "No History Files",
    "Time",
    "Date",
    "Player",
    "Games",
    "Result",
    "Rating",
    "Type",
    "Local",
    "Net",
    "Account",
    "Tourney",
    "The completion of game",
    "CONGRATULATIONS!!!",
    "Your result - the best!",
    "Result: ",
    "You become the Vice-President of the order!",
    "You become a Master of the Order!",
    "You become a Bachelor of the Order!",
    "Good result!",
    "You have hitted in top ten players!",
    "Our regrets...",
    "Your result keeps to wish best",
    "Place: ",
    "You have not hitted in ten best players...",
    "You get",
    "The incorrect file",
    "The file",
    "has incorrect attributes!",
    "The work of the program will be incorrect!",
    "Your name and/or the password were successfully changed!",
    "New name: ",
    " The members of club    Games    Score ",
    " The members of club    Games   Rating ",
    "World Online Tournament",
    "WORLD ONLINE TOURNAMENT",
    "This table is already occupied by a player with your IP!",
    "Server Off",
    "Server On",
    "Server",
    "On",
    "Off",
    "Server connection error!",
    "Table",
    "My results",
    "City",
    "Top 10",
    "Log off",
    "Free",
    "Rules",
    "Tournament Top Ten",
    "ONLINE TOP TEN",
    "Russian Federation"};

// English texts are gathered into a set, so a text held by several rows still counts once. The
// match is exact, so case, inner spacing and trailing blanks such as in "Best Windows Player: "
// must agree.
TEST(WordsQuoted, EveryShownTextIsARow) {
  std::set<std::string> english;
  // Only the English column is collected; a text present only in another language does not count.
  for (const TWordEntry& entry : AllRows()) english.insert(entry.FText[LanguageEnglish]);
  for (const std::string& text : ShownTexts)
    EXPECT_TRUE(english.count(text) == 1) << "no row with the English text \"" << text << "\"";
}

// The popup menu items are quoted in Russian.
TEST(WordsQuoted, PopupMenuRussianTextsAreRows) {
  // The same check as EveryShownTextIsARow, made against the Russian column.
  std::set<std::string> russian;
  for (const TWordEntry& entry : AllRows()) russian.insert(entry.FText[LanguageRussian]);
  // These are compared byte for byte, so "Счёт" with ё does not match a row spelled with е.
  for (const char* text : {"Общий Счёт", "Выход в меню", "Изменить имя", "Скорость", "Помощь",
                           "О программе", "Радио", "Чат", "Конвенции"})
    EXPECT_TRUE(russian.count(text) == 1) << "no row with the Russian text \"" << text << "\"";
}

}  // namespace
}  // namespace dorvessa

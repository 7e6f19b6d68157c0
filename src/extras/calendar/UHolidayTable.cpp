// UHolidayTable: the holidays the calendar knows, in the order their cards are shown on a day
// that has several. Names in English, Russian, German, French, Spanish, Chinese, Italian,
// Czech, Japanese, Korean.
#include <array>

#include "UHolidays.h"

namespace dorvessa {

namespace {

// Each entry is one line split by "#". The fields are: the date rule in the formats of
// UHolidayRules.h; a group code such as ALL, RUS or KAT; the picture name; the ten names in the
// languages listed above, in that order; and last, a comma-separated list of country codes or ALL.
// Example: "****4.5.11" is the fourth weekday 5, a Thursday, of November, with picture R_TURKEY0
// and country USA. The array size must equal the number of entries, 38 here.
constexpr std::array<std::string_view, 38> Entries = {
    "01.01.0000#ALL#R_NEWYEAR#New Year#Новый год#Neujahr#Nouvel An#Año Nuevo#元旦#Capodanno#Nový rok#元日#새해#ALL",
    "07.01.0000#PRA#R_PRAKRES#Christmas#Рождество Христово#Weihnachten#Noël#Navidad#圣诞节#Natale#Vánoce#クリスマス#성탄절#RUS,UKR,BLR,SRB,GEO",
    "14.01.0000#RUS#R_NEWYEAR#Old New Year#Старый Новый год#Altes Neujahr#Ancien Nouvel An#Año Nuevo viejo#旧历新年#Vecchio Capodanno#Starý Nový rok#旧正月#구정 새해#RUS,UKR,BLR",
    "20.01.0000#USA#R_USAFLAG#Inauguration Day#День инаугурации#Tag der Amtseinführung#Jour de l'investiture#Día de la Investidura#就职日#Giorno dell'insediamento#Den inaugurace#大統領就任式の日#대통령 취임일#USA",
    "****3.2.01#USA#R_USAFLAG#Martin Luther King Day#День Мартина Лютера Кинга#Martin-Luther-King-Tag#Jour de Martin Luther King#Día de Martin Luther King#马丁·路德·金纪念日#Giorno di Martin Luther King#Den Martina Luthera Kinga#キング牧師記念日#마틴 루서 킹 기념일#USA",
    "25.01.0000#RUS#R_RUSZNAN#Students' Day#Татьянин день#Tag der Studenten#Fête des étudiants#Día de los estudiantes#大学生节#Festa degli studenti#Den studentů#学生の日#대학생의 날#RUS",
    "14.02.0000#ALL#R_VALENTI#Valentine's Day#День святого Валентина#Valentinstag#Saint-Valentin#San Valentín#情人节#San Valentino#Den svatého Valentýna#バレンタインデー#밸런타인데이#ALL",
    "****3.2.02#USA#R_USAFLAG#Presidents' Day#День президентов#Presidents' Day#Jour des présidents#Día de los Presidentes#总统日#Giorno dei presidenti#Den prezidentů#大統領の日#대통령의 날#USA",
    "23.02.0000#RUS#R_RUSARMY#Defender of the Fatherland Day#День защитника Отечества#Tag des Vaterlandsverteidigers#Jour du défenseur de la patrie#Día del Defensor de la Patria#祖国保卫者日#Giorno del difensore della patria#Den obránců vlasti#祖国防衛者の日#조국 수호자의 날#RUS",
    "pasha.k-47#KAT#R_CARNIVL#Shrove Tuesday#Жирный вторник#Fastnacht#Mardi gras#Martes de Carnaval#忏悔星期二#Martedì grasso#Masopustní úterý#マルディグラ#참회 화요일#FRA,DEU,ITA,ESP,USA",
    "08.03.0000#ALL#R_WOMEN08#International Women's Day#Международный женский день#Internationaler Frauentag#Journée internationale des femmes#Día Internacional de la Mujer#国际妇女节#Giornata internazionale della donna#Mezinárodní den žen#国際女性デー#세계 여성의 날#ALL",
    "17.03.0000#ALL#R_PATRICK#St. Patrick's Day#День святого Патрика#St. Patrick's Day#Saint-Patrick#Día de San Patricio#圣帕特里克节#Festa di San Patrizio#Den svatého Patrika#聖パトリックの祝日#성 패트릭의 날#IRL,GBR,USA",
    "01.04.0000#ALL#R_APRIL01#April Fools' Day#День смеха#Aprilscherz#Poisson d'avril#Día de los Inocentes de abril#愚人节#Pesce d'aprile#Apríl#エイプリルフール#만우절#ALL",
    "12.04.1961#RUS#R_COSMOS0#Cosmonautics Day#День космонавтики#Tag der Kosmonautik#Journée de la cosmonautique#Día de la Cosmonáutica#航天日#Giornata della cosmonautica#Den kosmonautiky#宇宙飛行の日#우주 비행의 날#RUS",
    "pasha.k-07#KAT#R_KATPALM#Palm Sunday#Вербное воскресенье#Palmsonntag#Rameaux#Domingo de Ramos#棕枝主日#Domenica delle Palme#Květná neděle#枝の主日#종려 주일#ALL",
    "pasha.k-02#KAT#R_KATKRES#Good Friday#Страстная пятница#Karfreitag#Vendredi saint#Viernes Santo#耶稣受难日#Venerdì santo#Velký pátek#聖金曜日#성금요일#ALL",
    "pasha.k000#KAT#R_PASHA00#Easter#Пасха#Ostern#Pâques#Pascua#复活节#Pasqua#Velikonoce#復活祭#부활절#ALL",
    "pasha.k+01#KAT#R_PASHA00#Easter Monday#Пасхальный понедельник#Ostermontag#Lundi de Pâques#Lunes de Pascua#复活节星期一#Lunedì dell'Angelo#Velikonoční pondělí#イースターマンデー#부활절 월요일#DEU,FRA,ITA,CZE,GBR",
    "pasha.p-07#PRA#R_PRAPALM#Palm Sunday#Вербное воскресенье#Palmsonntag#Rameaux#Domingo de Ramos#棕枝主日#Domenica delle Palme#Květná neděle#聖枝祭#종려 주일#RUS,UKR,BLR,SRB,GEO",
    "pasha.p000#PRA#R_PASHA00#Easter#Пасха#Ostern#Pâques#Pascua#复活节#Pasqua#Velikonoce#復活大祭#부활절#RUS,UKR,BLR,SRB,GEO",
    "pasha.p+39#PRA#R_PRAKRES#Ascension#Вознесение Господне#Christi Himmelfahrt#Ascension#Ascensión#耶稣升天节#Ascensione#Nanebevstoupení Páně#昇天祭#예수 승천일#RUS,UKR,BLR,SRB,GEO",
    "pasha.p+49#PRA#R_TRINITY#Trinity Sunday#Троица#Pfingsten#Pentecôte#Pentecostés#圣灵降临节#Pentecoste#Letnice#五旬祭#성령 강림절#RUS,UKR,BLR,SRB,GEO",
    "01.05.0000#ALL#R_MAYDAY0#Labour Day#Праздник Весны и Труда#Tag der Arbeit#Fête du Travail#Día del Trabajo#劳动节#Festa dei lavoratori#Svátek práce#メーデー#노동절#ALL",
    "09.05.1945#RUS#R_VICTORY#Victory Day#День Победы#Tag des Sieges#Jour de la Victoire#Día de la Victoria#胜利日#Giorno della Vittoria#Den vítězství#戦勝記念日#전승 기념일#RUS,UKR,BLR",
    "****2.1.05#USA#R_MOTHERS#Mother's Day#День матери#Muttertag#Fête des mères#Día de la Madre#母亲节#Festa della mamma#Den matek#母の日#어머니의 날#USA,DEU,ITA,CZE,JPN",
    "****l.2.05#USA#R_USAFLAG#Memorial Day#День памяти#Memorial Day#Memorial Day#Día de los Caídos#阵亡将士纪念日#Memorial Day#Den obětí válek#戦没将兵追悼記念日#현충일#USA",
    "12.06.0000#RUS#R_RUSFLAG#Russia Day#День России#Tag Russlands#Jour de la Russie#Día de Rusia#俄罗斯日#Giornata della Russia#Den Ruska#ロシアの日#러시아의 날#RUS",
    "04.07.1776#USA#R_USAFLAG#Independence Day#День независимости#Unabhängigkeitstag#Fête de l'Indépendance#Día de la Independencia#独立日#Giorno dell'Indipendenza#Den nezávislosti#独立記念日#독립기념일#USA",
    "14.07.1789#FRA#R_FRAFLAG#Bastille Day#День взятия Бастилии#Französischer Nationalfeiertag#Fête nationale#Fiesta Nacional de Francia#法国国庆日#Festa nazionale francese#Den dobytí Bastily#パリ祭#프랑스 혁명 기념일#FRA",
    "****1.2.09#USA#R_USAFLAG#Labor Day#День труда#Labor Day#Fête du Travail américaine#Día del Trabajo#劳工节#Labor Day#Svátek práce#レイバー・デー#노동절#USA",
    "13.09.0000#ALL#R_PROGRAM#Programmer's Day#День программиста#Tag des Programmierers#Journée du programmeur#Día del Programador#程序员节#Giornata del programmatore#Den programátorů#プログラマーの日#프로그래머의 날#ALL",
    "03.10.1990#DEU#R_DEUFLAG#German Unity Day#День германского единства#Tag der Deutschen Einheit#Jour de l'unité allemande#Día de la Unidad Alemana#德国统一日#Giorno dell'unità tedesca#Den německé jednoty#ドイツ統一の日#독일 통일의 날#DEU",
    "12.10.0000#ISP#R_ISPFLAG#Spain's National Day#Национальный день Испании#Spanischer Nationalfeiertag#Fête nationale espagnole#Fiesta Nacional de España#西班牙国庆日#Festa nazionale spagnola#Státní svátek Španělska#スペイン建国記念日#스페인 국경일#ESP",
    "31.10.0000#ALL#R_HALLOWN#Halloween#Хэллоуин#Halloween#Halloween#Halloween#万圣节前夜#Halloween#Halloween#ハロウィン#핼러윈#ALL",
    "04.11.0000#RUS#R_RUSFLAG#Unity Day#День народного единства#Tag der Einheit des Volkes#Jour de l'unité nationale#Día de la Unidad Popular#民族团结日#Giorno dell'unità nazionale#Den národní jednoty#民族統一の日#국민 통합의 날#RUS",
    "05.11.1605#ENG#R_ENGFLAG#Guy Fawkes Night#Ночь Гая Фокса#Guy-Fawkes-Nacht#Nuit de Guy Fawkes#Noche de Guy Fawkes#盖伊·福克斯之夜#Notte di Guy Fawkes#Noc Guye Fawkese#ガイ・フォークス・ナイト#가이 포크스의 밤#GBR",
    "****4.5.11#USA#R_TURKEY0#Thanksgiving Day#День благодарения#Erntedankfest#Action de grâce#Día de Acción de Gracias#感恩节#Giorno del Ringraziamento#Díkůvzdání#感謝祭#추수감사절#USA",
    "25.12.0000#KAT#R_XMASTRE#Christmas#Рождество#Weihnachten#Noël#Navidad#圣诞节#Natale#Vánoce#クリスマス#성탄절#ALL",
};

}  // namespace

// Reads every entry again on each call, with ReadHoliday parsing the fields, and patches the one
// rule that depends on the year. The result keeps the order of Entries.
std::vector<THoliday> HolidayTable(int year) {
  std::vector<THoliday> table;
  // One THoliday is made per entry, so reserving Entries.size() avoids regrowth.
  table.reserve(Entries.size());
  for (std::string_view entry : Entries) {
    // The patch below finds its entry by the picture name R_PROGRAM, which only the Programmer's
    // Day entry uses. Renaming that picture in Entries means changing the test as well.
    THoliday h = ReadHoliday(entry);
    // Programmer's Day is the 256th day of the year.
    if (h.Picture == "R_PROGRAM" && IsLeapYear(year)) h.Rule = "12.09.0000";
    // Worked numbers: January to August have 243 days in a common year, so day 256 is 13.9, the
    // rule in Entries. A leap year adds one day before it, so day 256 becomes 12.9.
    table.push_back(std::move(h));
  }
  // Rules stay as text: Easter and weekday rules are not resolved here, and the year argument
  // affects only the Programmer's Day rule.
  return table;
}

}  // namespace dorvessa

/*
 * Builds the statistics form, the world table form and the result form from fixed sample figures,
 * with no service behind them. The shot name picks the form and its state. Each form is created
 * locally and handed to the caller's shoot function together with the inspection, so the image is
 * taken while the form still exists. The helpers in the anonymous namespace supply the totals, ten
 * table rows plus two around rows, and the passport settings.
 */
#include "UWorldShots.h"

#include "FServerRead.h"
#include "FServerWrite.h"
#include "FStat.h"
#include "USettings.h"

namespace dorvessa {

namespace {

TAnswer<TQelStat> SampleTotals() {
  TAnswer<TQelStat> t;
  t.Ok = true;
  t.Value.Stat1 = 128406;
  t.Value.Stat2 = 20931;
  t.Value.Stat3 = 1517;
  t.Value.Stat4 = "Lena_K";
  t.Value.StatX = {4003120, 96115, 1840277, 2051906, 71212, 15430};
  return t;
}

TWorldTableView SampleTable(int gid) {
  TWorldTableView v;
  v.TableOk = v.CountOk = v.AroundOk = true;
  // The account cycle table reports 341 entries and any other table 18274, so the two world table
  // shots show different counts.
  v.Count = gid == AccountCycleTableId ? 341 : 18274;
  const char* const nicks[] = {"Vasilisa", "Oleg_77", "Mariposa", "Tromso_Ann", "Kirill",
                               "Jean-Luc", "Hanako", "Petr.N", "Alvaro", "Min-jun"};
  const char* const cities[] = {"Yekaterinburg", "Kiev", "Sevilla", "Tromso", "Omsk",
                                "Lyon", "Osaka", "Brno", "Madrid", "Busan"};
  const char* const countries[] = {"1-035", "1-050", "1-044", "1-033", "1-035",
                                   "1-014", "2-021", "1-011", "1-044", "2-023"};
  for (int i = 0; i < 10; ++i) {
    TQelRecord& r = v.Rows[static_cast<std::size_t>(i)];
    r.Place = i + 1;
    r.Score = 212 - 13 * i;
    r.Nick = nicks[i];
    r.City = cities[i];
    r.Country = countries[i];
    r.R07 = i % 3 == 1 ? "W" : "M";
  }
  // Both around entries start as a copy of the fourth row (place 4, score 212 - 13 * 3 = 173, nick
  // Tromso_Ann, the same nick SamplePassport sets). The second copy is then moved to place 57 with
  // score 88.
  v.Around[0] = v.Rows[3];
  v.Around[1] = v.Rows[3];
  v.Around[1].Place = 57;
  v.Around[1].Score = 88;
  return v;
}

TSettings SamplePassport() {
  TSettings s;
  s.PassportNick = "Tromso_Ann";
  s.PassportCity = "Tromso";
  s.PassportCountry = "1-033";
  s.PassportSex = "W";
  return s;
}

}  // namespace

QImage RenderWorldShot(const std::string& name, const TDialogContext& context,
                       TShootFunction shoot, const TShotInspection& inspect) {
  if (name == "stat" || name == "stat-noconnect") {
    TSettings settings;
    settings.PollAnswered = false;
    TFStat form(nullptr, settings, {}, context);
    form.ShowTotals(name == "stat" ? SampleTotals() : TAnswer<TQelStat>{});
    return shoot(form, inspect);
  }
  if (name == "worldtop-desktop" || name == "worldtop-accounts" ||
      name == "worldtop-noconnect") {
    const bool away = name == "worldtop-noconnect";
    // With away set, the reader returns a default-built TWorldTableView for any table id;
    // otherwise it returns the sample for the id it is asked for.
    TFormServerRead form(
        [away](int gid) { return away ? TWorldTableView{} : SampleTable(gid); },
        name == "worldtop-accounts" ? AccountCycleTableId : DesktopTableId, context);
    return shoot(form, inspect);
  }
  if (name == "serverwrite" || name == "serverwrite-sent") {
    TSettings settings = SamplePassport();
    TFormServerWrite form(nullptr, settings, 137, {[] {}, [](const QString&) {}}, context);
    if (name == "serverwrite-sent") {
      // A sent result as the service answered it.
      form.ShowSentPlace(12);
    }
    return shoot(form, inspect);
  }
  // A name outside the three groups gets a null QImage and no form is built.
  return {};
}

}  // namespace dorvessa

/*
 * Builds the tournament lobby dialog and draws TTourLobbyView snapshots into it. LobbyView copies
 * a TTourLobby's state into a view. ShowLobby then rewrites each seat's caption and enabled state,
 * the six result labels, the server picture, the greeting and the command buttons, and stores
 * Closable. The window only re-emits seat, Refresh and Top 10 clicks as signals. Close goes
 * through reject, which together with closeEvent refuses to close while the last view shown was
 * not closable. Seats start disabled, reading the server-off text, until the first ShowLobby.
 */
#include "FTour4.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "TTourLobby.h"
#include "UDialogHeader.h"
#include "UDialogParts.h"
#include "UQelCardsButton.h"
#include "UWordsRows.h"

namespace dorvessa {

// The view holds values, so a later change in the lobby shows only after a new LobbyView and
// ShowLobby call.
TTourLobbyView LobbyView(const TTourLobby& lobby) {
  TTourLobbyView v;
  v.Seats = lobby.Seats();
  v.ServerOnline = lobby.ServerOnline();
  v.InfoOk = lobby.InfoRead();
  v.InfoText = lobby.Info().ServerInfoText;
  v.Player = lobby.Player();
  v.Place = lobby.OwnPlace();
  v.ButtonsEnabled = lobby.ButtonsEnabled();
  v.Closable = lobby.Closable();
  return v;
}

namespace {

QLabel* MakeText(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                 Qt::Alignment align = Qt::AlignLeft) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  SetTextColour(label, colour);
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

QString SeatCaption(const TSeatButton& b) {
  // Maps each caption kind to its text; a value outside the listed cases falls through to an empty
  // string.
  switch (b.Caption) {
    case TSeatCaption::ServerOff: return WordText(Words::ServerOff);
    case TSeatCaption::LogOff: return WordText(Words::LogOff);
    case TSeatCaption::Occupant:
      // An occupied seat reads nick, colon and score, for example "abc : 120".
      return QtFromCp1251(b.Nick) + QStringLiteral(" : ") + QString::number(b.Score);
    case TSeatCaption::TakeThePlace: return WordText(Words::TakeThePlaceOf);
    case TSeatCaption::Free: return WordText(Words::FreeSeat);
  }
  return {};
}

}  // namespace

TFTour4::TFTour4(const TDialogContext& context, QWidget* parent)
    : QDialog(parent), FContext(context) {
  setModal(true);
  setWindowTitle(WordText(Words::WorldOnlineTournamentName));
  FHeader = new TDialogHeader(FContext, {"Tour4", "Tour"}, this);
  FHeader->SetTitle(WordText(Words::WorldOnlineTournament));

  // The ten tables, one row each: the caption and the four seats a, b, c, d.
  QFrame* tables = MakeSheet(this);
  auto* grid = new QGridLayout(tables);
  grid->setContentsMargins(10, 8, 10, 8);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  const QFont captionFont = FContext.RoleFont(2, 18, true);
  const QFont seatFont = FContext.RoleFont(2, 16, true);
  const QString rules = WordText(Words::Rules) + QLatin1Char('\n') +
                        WordText(Words::FiguresHasPoints) + QStringLiteral(": ") +
                        WordText(Words::NoButton);
  // Tables and seats are numbered from 1. Table t takes grid row t-1; column 0 holds its caption
  // and columns 1 to TourPlaces hold its seats.
  for (int t = 1; t <= TourTables; ++t) {
    grid->addWidget(MakeText(tables, WordText(Words::TableWord) + QStringLiteral(" \u2116 ") +
                                         QString::number(t),
                             captionFont, ValueColour),
                    t - 1, 0);
    for (int k = 1; k <= TourPlaces; ++k) {
      auto* seat = new QPushButton(WordText(Words::ServerOff), tables);
      // Names each button from its table and seat letter, for example table 3, seat 2 becomes
      // "Seat3b".
      seat->setObjectName(QStringLiteral("Seat%1%2").arg(t).arg(QLatin1Char(static_cast<char>('a' + k - 1))));
      seat->setFont(seatFont);
      seat->setEnabled(false);
      seat->setToolTip(rules);
      seat->setMinimumWidth(128);
      // t and k are captured by value, so each button emits its own table and seat.
      connect(seat, &QPushButton::clicked, this, [this, t, k] { emit SeatClicked(t, k); });
      FSeats[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(k - 1)] = seat;
      grid->addWidget(seat, t - 1, k);
    }
  }

  // "My results", the server and the greeting.
  QFrame* results = MakeSheet(this);
  auto* side = new QVBoxLayout(results);
  side->setContentsMargins(12, 8, 12, 8);
  side->addWidget(MakeText(results, WordText(Words::MyResults), FContext.RoleFont(2, 28, true),
                           ValueColour, Qt::AlignHCenter));
  auto* figures = new QGridLayout;
  figures->setHorizontalSpacing(10);
  const QFont gridFont = FContext.RoleFont(2, 20);
  const TWordRow labels[6] = {Words::LabelNick, Words::YourScore, Words::YourPlace,
                              Words::Rating,    Words::Game,      Words::LabelCity};
  for (int row = 0; row < 6; ++row) {
    figures->addWidget(MakeText(results, WordText(labels[row]) + QLatin1Char(':'), gridFont,
                                LabelColour),
                       row, 0);
    FResults[static_cast<std::size_t>(row)] =
        MakeText(results, QString(), gridFont, ValueColour, Qt::AlignRight);
    figures->addWidget(FResults[static_cast<std::size_t>(row)], row, 1);
  }
  figures->setColumnStretch(1, 1);
  side->addLayout(figures);
  side->addSpacing(8);
  FServer = new QLabel(results);
  FServer->setAlignment(Qt::AlignHCenter);
  side->addWidget(FServer);
  FGreeting = MakeText(results, WordText(Words::NoConnect), FContext.RoleFont(2, 28, true),
                       ValueColour, Qt::AlignHCenter);
  FGreeting->setWordWrap(true);
  FGreeting->setMinimumWidth(260);
  side->addWidget(FGreeting);
  side->addStretch(1);

  const QFont commandFont = FContext.RoleFont(2, 24, true);
  // Captures commandFont by reference; it is only called while the constructor runs, when that
  // font still exists.
  auto command = [&](TWordRow row) {
    TQelCardsButton* b = MakeCommandButton(this, FContext);
    b->setText(WordText(row));
    b->setFont(commandFont);
    // Sizes each button to its text plus 36 pixels, so the longer captions of other languages
    // still fit.
    b->setMinimumWidth(QFontMetrics(commandFont).horizontalAdvance(b->text()) + 36);
    b->setMinimumHeight(QFontMetrics(commandFont).height() + 10);
    return b;
  };
  FRefresh = command(Words::Refresh);
  FRefresh->setToolTip(WordText(Words::NumberGames) + QStringLiteral(" 1"));
  FTopTen = command(Words::Top10);
  FClose = command(Words::CloseButton);
  connect(FRefresh, &QPushButton::clicked, this, [this] { emit RefreshClicked(); });
  connect(FTopTen, &QPushButton::clicked, this, [this] { emit TopTenClicked(); });
  // Close calls the overridden reject, so it is refused while the lobby is not closable.
  connect(FClose, &QPushButton::clicked, this, [this] { reject(); });

  auto* body = new QHBoxLayout;
  body->setSpacing(10);
  body->addWidget(tables);
  body->addWidget(results);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->setSpacing(8);
  column->addWidget(FHeader);
  column->addLayout(body);
  column->addLayout(CentredRow({FRefresh, FTopTen, FClose}));
  if (FContext.Look.PurpleDesign) UsePurpleTextColours(this);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* TFTour4::SeatButton(int table, int seat) const {
  // Expects table in 1..TourTables and seat in 1..TourPlaces; these are turned into 0-based array
  // indices.
  return FSeats[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(seat - 1)];
}

void TFTour4::ShowLobby(const TTourLobbyView& v) {
  for (int t = 1; t <= TourTables; ++t) {
    for (int k = 1; k <= TourPlaces; ++k) {
      const TSeatButton& b = v.Seats[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(k - 1)];
      QPushButton* seat = SeatButton(t, k);
      seat->setText(SeatCaption(b));
      seat->setEnabled(b.Enabled);
    }
  }
  const TQelClient& p = v.Player;
  FResults[0]->setText(QtFromCp1251(p.Nick));
  FResults[1]->setText(QString::number(p.Score));
  // The place is shown only when its answer is Ok; otherwise the no-connection text appears.
  FResults[2]->setText(v.Place.Ok ? QString::number(v.Place.Value) : WordText(Words::NoConnect));
  FResults[3]->setText(QString::number(p.Rating));
  FResults[4]->setText(QString::number(p.Kon));
  FResults[5]->setText(QtFromCp1251(p.City));
  const QImage server = FContext.Picture(v.ServerOnline ? "GTourOn" : "GTourOff");
  FServer->setPixmap(QPixmap::fromImage(server));
  FServer->setToolTip(WordText(Words::ServerWord) + QLatin1Char('\n') +
                      WordText(v.ServerOnline ? Words::OnWord : Words::OffWord));
  const QString greeting = v.InfoOk ? QtFromCp1251(v.InfoText) : WordText(Words::NoConnect);
  // The greeting's font shrinks as the text grows: over 54 characters gives 20, 40 to 54 gives 24,
  // and shorter gives 28. For example, a 45-character greeting is drawn at 24.
  const int base = greeting.size() > 54 ? 20 : greeting.size() > 39 ? 24 : 28;
  FGreeting->setFont(FContext.RoleFont(2, base, true));
  FGreeting->setText(greeting);
  FRefresh->setEnabled(v.ButtonsEnabled);
  FClose->setEnabled(v.ButtonsEnabled);
  FTopTen->setEnabled(v.ButtonsEnabled);
  // Remembers the last view's Closable; reject and closeEvent both check it.
  FClosable = v.Closable;
}

void TFTour4::reject() {
  // Escape and the Close button both come here; returning without calling the base class keeps the
  // dialog open.
  if (!FClosable) return;
  QDialog::reject();
}

void TFTour4::closeEvent(QCloseEvent* event) {
  if (!FClosable) {
    // Ignoring the event keeps the window open when the close box is used.
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace dorvessa
